// The about window: how the game is played, in a few sentences.
#pragma once

#include "platform/qt_window.h"

namespace numorika {

class Label;

class Form3 final : public GameWindow {
    Q_OBJECT
public:
    Form3();

    // A click on the window itself, not on a label, closes it.
    void Form_Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Label* Label1;
    Label* Label2;
    Label* Label3;
};

}  // namespace numorika
