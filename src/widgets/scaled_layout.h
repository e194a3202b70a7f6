// A window drawn at any size from its designed one: every control keeps its
// designed place and letter size times one factor, the same across and down,
// and the designed area lies in the middle of the window with even margins.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace numorika {

class ScaledLayout {
public:
    explicit ScaledLayout(QSize designed);

    // Fits the designed area into a window of size `window`.
    void fit(QSize window);
    qreal factor() const { return factor_; }

    // Where a rectangle of the designed area lies in the window now. Its
    // edges are scaled, not its size, so that controls side by side keep
    // their gaps.
    QRect place(const QRect& designed) const;
    // A font of the designed area at the window's size now.
    QFont font(const QFont& designed) const;

    // Keeps control at the place it has now and at font, scaled, from now on.
    template <typename Control>
    Control* add(Control* control, const QFont& font)
    {
        addControl(control, font);
        return control;
    }
    // Places and letters every control added, at the window's size now.
    void apply() const;

private:
    struct Control {
        QWidget* widget;
        QRect place;
        QFont font;
    };

    void addControl(QWidget* control, const QFont& font);

    QSize designed_;
    qreal factor_ = 1;
    QPointF origin_;
    std::vector<Control> controls_;
};

}  // namespace numorika
