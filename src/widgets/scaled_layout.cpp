/*
 * Scales controls from a designed area to the window: fit sets one factor and a centring origin,
 * add records each control's designed geometry and font, and apply places them all.
 */
#include "widgets/scaled_layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace numorika {

ScaledLayout::ScaledLayout(QSize designed) : designed_(designed)
{
}

void ScaledLayout::fit(QSize window)
{
    // The smaller ratio keeps the whole area inside: designed 400x300 in 800x450 gives 1.5,
    // leaving 200 pixels across, 100 per side.
    factor_ = std::min(qreal(window.width()) / designed_.width(), qreal(window.height()) / designed_.height());
    origin_ = QPointF(window.width() - designed_.width() * factor_, window.height() - designed_.height() * factor_) / 2;
}

QRect ScaledLayout::place(const QRect& designed) const
{
    const auto x = [this](int designedX) { return int(std::lround(origin_.x() + designedX * factor_)); };
    const auto y = [this](int designedY) { return int(std::lround(origin_.y() + designedY * factor_)); };
    const int left = x(designed.left());
    const int top = y(designed.top());
    return QRect(left, top, x(designed.left() + designed.width()) - left, y(designed.top() + designed.height()) - top);
}

QFont ScaledLayout::font(const QFont& designed) const
{
    QFont scaled = designed;
    scaled.setPointSizeF(designed.pointSizeF() * factor_);
    return scaled;
}

void ScaledLayout::addControl(QWidget* control, const QFont& font)
{
    // Records the control's current geometry as its designed place, so it must be positioned in
    // design coordinates before it is added.
    controls_.push_back({control, control->geometry(), font});
    control->setFont(this->font(font));
}

void ScaledLayout::apply() const
{
    for (const Control& control : controls_) {
        control.widget->setGeometry(place(control.place));
        control.widget->setFont(font(control.font));
    }
}

}  // namespace numorika
