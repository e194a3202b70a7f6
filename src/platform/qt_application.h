// What the game sets up once, before its first window.
#pragma once

class QApplication;

namespace numorika {

// Font substitutes, and Qt's own dialogs in Japanese.
void setUpApplication(QApplication& app);

}  // namespace numorika
