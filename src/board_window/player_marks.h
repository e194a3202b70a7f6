// How players who take turns are told apart without reading: each has a
// colour and an animal, drawn as a face, and a name of their own or their
// animal's.
#pragma once

#include "board/turns.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <string>

class QPainter;

namespace numorika {

QColor playerColor(int player);
// The animal's name, for a player who typed none: 「いぬさん」...
QString animalName(int player);
// The name typed for player, or the animal's.
QString playerName(const std::array<std::string, kMostPlayers>& names, int player);

// Draws player's animal face in their colour, as large as fits in area.
void paintAnimalMark(QPainter& painter, const QRectF& area, int player);

// A player's animal face, alone.
class PlayerMark final : public QWidget {
public:
    PlayerMark(int player, QWidget* parent);
    void setPlayer(int player);
    int player() const { return player_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int player_;
};

// The pairs a player has found, as a pile of cards in their colour under
// their face, and their number: 「いぬさん　３くみ」 to a screen reader.
class PairPile final : public QWidget {
public:
    PairPile(int player, QWidget* parent);
    // playing: it is this player's turn, which the pile's frame shows.
    void showPairs(const QString& name, int pairs, bool playing);
    int pairs() const { return pairs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int player_;
    QString name_;
    int pairs_ = 0;
    bool playing_ = false;
};

}  // namespace numorika
