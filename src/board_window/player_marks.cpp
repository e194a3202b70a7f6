/*
 * Gives each player index a colour, an animal and a name, and draws the animal's face with the
 * two. The colour and the animal both come from the index taken modulo the number of players, so a
 * player's mark is the same wherever it is drawn. paintAnimalMark draws into the largest square
 * centred in its area. PlayerMark paints that face alone. PairPile paints it beside the name,
 * above a fanned row of cards, one per pair found, and frames the whole in the player's colour
 * while it is their turn.
 */
#include "board_window/player_marks.h"

#include "widgets/full_width.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace numorika {
namespace {

// Told apart by people who see colours differently too (Okabe and Ito).
const std::array<QColor, kMostPlayers> kPlayerColors = {
    QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 158, 115), QColor(204, 121, 167)};

// The index is cast straight to Animal, so player 0 is the dog and player 1 the cat, in the order
// of the colours.
enum class Animal { Dog, Cat, Rabbit, Bear };

// The largest square in area, centred.
QRectF squareIn(const QRectF& area)
{
    // An area 100 wide and 60 tall gives a square with a side of 60, from x 20 to x 80, filling
    // the area's height.
    const qreal side = std::min(area.width(), area.height());
    return QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

void paintEars(QPainter& painter, Animal animal, const QRectF& head)
{
    // r is half the head's width. Each ear is placed from the head's centre and mirrored by side,
    // -1 on the left and +1 on the right.
    const qreal r = head.width() / 2;
    const QPointF c = head.center();
    for (int side : {-1, 1}) {
        switch (animal) {
        case Animal::Dog:  // hanging down beside the head
            painter.drawEllipse(QRectF(c.x() + side * r * 0.95 - r * 0.3, c.y() - r * 0.9, r * 0.6, r * 1.2));
            break;
        case Animal::Cat: {
            QPainterPath ear;
            ear.moveTo(c.x() + side * r * 0.95, c.y() - r * 0.2);
            ear.lineTo(c.x() + side * r * 0.8, c.y() - r * 1.45);
            ear.lineTo(c.x() + side * r * 0.15, c.y() - r * 0.85);
            ear.closeSubpath();
            painter.drawPath(ear);
            break;
        }
        case Animal::Rabbit:
            // The rabbit's ears top out 1.9 r above the centre. With the head at 0.36 of the box
            // and r at 0.3 of it, that is 0.66 - 0.57 = 0.09 of the side: still inside the box.
            painter.drawEllipse(QRectF(c.x() + side * r * 0.4 - r * 0.2, c.y() - r * 1.9, r * 0.4, r * 1.3));
            break;
        case Animal::Bear:
            painter.drawEllipse(QRectF(c.x() + side * r * 0.75 - r * 0.3, c.y() - r * 1.05, r * 0.6, r * 0.6));
            break;
        }
    }
}

}  // namespace

QColor playerColor(int player)
{
    // A player past the end of the table wraps round to its start.
    return kPlayerColors[std::size_t(player) % kPlayerColors.size()];
}

QString animalName(int player)
{
    switch (Animal(player % kMostPlayers)) {
    case Animal::Dog: return QStringLiteral("いぬさん");
    case Animal::Cat: return QStringLiteral("ねこさん");
    case Animal::Rabbit: return QStringLiteral("うさぎさん");
    case Animal::Bear: return QStringLiteral("くまさん");
    }
    return {};
}

QString playerName(const std::array<std::string, kMostPlayers>& names, int player)
{
    // player must be from 0 to kMostPlayers - 1, as names is indexed without a check. Trimming
    // first means a name of spaces alone counts as none.
    const QString typed = QString::fromStdString(names[std::size_t(player)]).trimmed();
    return typed.isEmpty() ? animalName(player) : typed;
}

void paintAnimalMark(QPainter& painter, const QRectF& area, int player)
{
    const QRectF box = squareIn(area);
    const qreal side = box.width();
    // The head low in the box, so that long ears fit above it.
    const QRectF head(box.left() + side * 0.2, box.top() + side * 0.36, side * 0.6, side * 0.6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One pen and brush serve the ears and the head alike. The ears go first so the head covers
    // where they join it. The outline is a twenty-fourth of the side, and never under one pixel.
    painter.setPen(QPen(Qt::black, std::max(1.0, side / 24)));
    painter.setBrush(playerColor(player));
    paintEars(painter, Animal(player % kMostPlayers), head);
    painter.drawEllipse(head);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal eye = side * 0.07;
    const QPointF c = head.center();
    for (int sideOfFace : {-1, 1})
        painter.drawEllipse(QPointF(c.x() + sideOfFace * side * 0.12, c.y() - side * 0.04), eye / 2, eye / 2);
    // The nose, wider than tall, sits 0.08 of the side below the head's centre; the eyes above are
    // 0.04 above it.
    painter.drawEllipse(QPointF(c.x(), c.y() + side * 0.08), eye * 0.7, eye * 0.5);
    painter.restore();
}

PlayerMark::PlayerMark(int player, QWidget* parent) : QWidget(parent), player_(player) {}

void PlayerMark::setPlayer(int player)
{
    // An unchanged player asks for no repaint.
    if (player == player_)
        return;
    player_ = player;
    update();
}

void PlayerMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintAnimalMark(painter, rect(), player_);
}

PairPile::PairPile(int player, QWidget* parent) : QWidget(parent), player_(player) {}

void PairPile::showPairs(const QString& name, int pairs, bool playing)
{
    name_ = name;
    pairs_ = pairs;
    playing_ = playing;
    // ASCII digits: a screen reader's Japanese voice reads no full-width ones.
    setAccessibleName(QStringLiteral("%1　%2くみ").arg(name, QString::number(pairs)));
    update();
}

// The face at the left, the name over the pile, each pair one card a
// little further along.
void PairPile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel inset leaves room for the outer half of the 4-pixel frame, which would otherwise
    // be clipped at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (playing_) {
        painter.setPen(QPen(playerColor(player_), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area, 6, 6);
    }
    // The face takes at most 55% of the height and 35% of the width. The name fills the rest of
    // that top strip, and the cards the height below it. An area 200 × 100 gives a face of 55,
    // cards 33 tall and 23.1 wide.
    const qreal markSide = std::min(area.height() * 0.55, area.width() * 0.35);
    paintAnimalMark(painter, QRectF(area.left() + 4, area.top() + 4, markSide, markSide), player_);

    const QRectF nameArea(area.left() + markSide + 8, area.top() + 4, area.width() - markSide - 12, markSide);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, name_);

    const qreal cardHeight = area.height() - markSide - 12;
    const qreal cardWidth = cardHeight * 0.7;
    // Cards step along by 0.4 of a card's width, less when the pile would pass the right edge.
    // With cards 20 wide in an area 100 wide, 10 pairs step min(8, 72 / 9) = 8, and 20 pairs step
    // 72 / 19 ≈ 3.8. With one pair or none there is no step.
    const qreal step = pairs_ > 1 ? std::min(cardWidth * 0.4, (area.width() - 8 - cardWidth) / (pairs_ - 1)) : 0;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(playerColor(player_));
    for (int pair = 0; pair < pairs_; ++pair)
        painter.drawRoundedRect(QRectF(area.left() + 4 + pair * step, area.bottom() - cardHeight - 4, cardWidth, cardHeight),
                                3, 3);
    // The count is written at the right end of the cards' row, over the pile once it reaches that
    // far.
    painter.drawText(QRectF(area.left(), area.bottom() - cardHeight - 4, area.width() - 4, cardHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1くみ").arg(fullWidthNumber(pairs_)));
}

}  // namespace numorika
