// The about window: how the game is played, in a few sentences, and again
// in short kana lines with the keys, one list item a line.
#pragma once

#include "widgets/game_window.h"

namespace numorika {

class AboutWindow final : public GameWindow {
    Q_OBJECT
public:
    AboutWindow();

protected:
    // A click on the window itself, not on a label, closes it.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // So does Esc, as in any small window.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace numorika
