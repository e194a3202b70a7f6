// The result of a game as a child reads it from across the room, once the
// last pair is found: for one player the time and the turns in big letters,
// and a star for each record beaten; for several each one's animal and
// pairs, the winner's animal largest and crowned, and who won. Its text is
// the result's lines, and a screen reader is given them by name, as any
// label.
#pragma once

#include "board_window/game_result.h"
#include "widgets/controls.h"

#include <QString>

#include <vector>

namespace numorika {

// The stars a one-player game earns: one for each record beaten, one for
// the first game of its set and count.
int starsEarned(const std::optional<RecordsBeaten>& beaten);

class ResultPanel final : public Label {
public:
    explicit ResultPanel(QWidget* parent);
    void showResult(const GameResult& result);
    // Held, it draws nothing, for the celebration to be seen through it;
    // a screen reader finds it all the same.
    void setHeld(bool held);
    bool isHeld() const { return held_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Player {
        int player;
        QString name;
        int pairs;
        bool leads;
    };
    void paintOnePlayer(QPainter& painter);
    void paintPlayers(QPainter& painter);
    void paintPlayer(QPainter& painter, const Player& player, const QRectF& column);
    // A line centred in box, at pixels or smaller if it is too wide.
    void paintLine(QPainter& painter, const QString& line, const QRectF& box, qreal pixels,
                   const QColor& color = Qt::black);
    // A share of the panel's height.
    qreal tall(double share) const { return share * height(); }

    QStringList lines_;
    std::vector<Player> players_;
    int stars_ = 0;
    bool held_ = false;
};

}  // namespace numorika
