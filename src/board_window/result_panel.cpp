/*
 * Paints the end-of-game panel from the lines resultLines gives, and keeps them as the label's
 * text as well. showResult stores those lines, the stars from starsEarned and, for several
 * players, one entry per player saying whether they lead. A paint draws a rounded panel and then
 * one of two layouts. For one player it is the lines with a row of stars. For several it is a
 * column per player, with a crown over each leader and the end line beneath. While held, nothing
 * is painted.
 */
#include "board_window/result_panel.h"

#include "board_window/player_marks.h"
#include "board_window/stars.h"
#include "widgets/full_width.h"

#include <QPainter>
#include <QPolygonF>

namespace numorika {
namespace {

const QColor kPanelColor(255, 255, 224);
const QColor kGold(255, 200, 0);
const QColor kWinnerColor(220, 0, 0);

// A crown in gold over area: a band with three points.
void paintCrown(QPainter& painter, const QRectF& area)
{
    const qreal w = area.width();
    const qreal h = area.height();
    const QPointF o = area.topLeft();
    const QPolygonF crown{o + QPointF(0, h),         o + QPointF(0, h * 0.2),    o + QPointF(w * 0.25, h * 0.55),
                          o + QPointF(w * 0.5, 0),   o + QPointF(w * 0.75, h * 0.55), o + QPointF(w, h * 0.2),
                          o + QPointF(w, h)};
    paintEdgedShape(painter, crown, kGold, std::max<qreal>(1, h / 14));
}

}  // namespace

// A first record earns one star, whatever else it beat. Otherwise there is a star each for time
// and turns, so 0 to 2, and none when no records were looked at.
int starsEarned(const std::optional<RecordsBeaten>& beaten)
{
    if (!beaten)
        return 0;
    return beaten->first ? 1 : int(beaten->time) + int(beaten->turns);
}

ResultPanel::ResultPanel(QWidget* parent) : Label(QString(), Alignment::Centred, parent) {}

void ResultPanel::showResult(const GameResult& result)
{
    lines_ = resultLines(result);
    setText(lines_.join('\n'));
    stars_ = starsEarned(result.beaten);
    players_.clear();
    // For one player players_ stays empty, which is how paintEvent chooses the one-player layout.
    if (result.turns.players() == 1)
        return;
    const std::vector<int> leaders = result.turns.leaders();
    for (int player = 0; player < result.turns.players(); ++player)
        players_.push_back({player, playerName(result.names, player), result.turns.pairsOf(player),
                            std::find(leaders.begin(), leaders.end(), player) != leaders.end()});
}

void ResultPanel::setHeld(bool held)
{
    held_ = held;
    update();
}

void ResultPanel::paintEvent(QPaintEvent*)
{
    // Held, the panel paints nothing, not even its background; setHeld repaints either way.
    if (held_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kPanelColor);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tall(0.05), tall(0.05));
    if (players_.empty())
        paintOnePlayer(painter);
    else
        paintPlayers(painter);
}

// The time, the turns, the stars earned and what they were for.
void ResultPanel::paintOnePlayer(QPainter& painter)
{
    const qreal w = width();
    paintLine(painter, lines_.value(0), QRectF(0, tall(0.04), w, tall(0.3)), tall(0.22));
    paintLine(painter, lines_.value(1), QRectF(0, tall(0.34), w, tall(0.22)), tall(0.14));
    const qreal radius = tall(0.09);
    for (int star = 0; star < stars_; ++star) {
        // The stars are centred on the panel's middle, 2.6 radii apart. With two stars, star 0 is
        // 1.3 radii left of the middle and star 1 is 1.3 radii right of it.
        const qreal across = w / 2 + (star - (stars_ - 1) / 2.0) * radius * 2.6;
        paintStar(painter, QPointF(across, tall(0.67)), radius, kGold);
    }
    paintLine(painter, lines_.value(2), QRectF(0, tall(0.77), w, tall(0.2)), tall(0.11));
}

// Each player in a column of their own, then who won.
void ResultPanel::paintPlayers(QPainter& painter)
{
    // Columns are placed by player number, so players_ must hold the players from 0 upward, as
    // showResult adds them.
    const qreal column = qreal(width()) / players_.size();
    for (const Player& player : players_)
        paintPlayer(painter, player, QRectF(player.player * column, 0, column, tall(0.84)));
    paintLine(painter, lines_.value(1), QRectF(0, tall(0.83), width(), tall(0.16)), tall(0.12), kWinnerColor);
}

void ResultPanel::paintPlayer(QPainter& painter, const Player& player, const QRectF& column)
{
    // A leader's face is half as large again, 0.42 against 0.28. It stands on the same bottom line
    // as the other faces and carries a crown just above it.
    const qreal side = player.leads ? tall(0.42) : tall(0.28);
    const qreal bottom = tall(0.6);
    const QRectF face(column.center().x() - side / 2, bottom - side, side, side);
    if (player.leads)
        paintCrown(painter, QRectF(face.center().x() - side * 0.35, face.top() - tall(0.06), side * 0.7, tall(0.14)));
    paintAnimalMark(painter, face, player.player);
    paintLine(painter, player.name, QRectF(column.left(), bottom, column.width(), tall(0.11)), tall(0.08));
    paintLine(painter, QStringLiteral("%1くみ").arg(fullWidthNumber(player.pairs)),
              QRectF(column.left(), tall(0.7), column.width(), tall(0.14)), tall(0.12));
}

void ResultPanel::paintLine(QPainter& painter, const QString& line, const QRectF& box, qreal pixels,
                            const QColor& color)
{
    // lines_.value gives an empty string past its end, so a missing line leaves its box blank.
    if (line.isEmpty())
        return;
    QFont letters = font();
    letters.setPixelSize(std::max(1, int(pixels)));
    const qreal wide = QFontMetricsF(letters).horizontalAdvance(line);
    const qreal room = box.width() * 0.94;
    if (wide > room)
        letters.setPixelSize(std::max(1, int(pixels * room / wide)));
    painter.setFont(letters);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, line);
}

}  // namespace numorika
