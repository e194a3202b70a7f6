// What the game sets up once: before its first window only what that
// window needs, the rest once it is on screen.
#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace numorika {

// The game's own fontconfig set-up in its data folder, when it can stand
// in for the system's (see font_config.h). Right after the application is
// made, before any font is looked up.
void useGameFonts();

// What the first window needs: font substitutes, the Japanese locale and
// the program's name.
void setUpFirstWindow();

// Qt's own dialogs in Japanese.
void loadQtTranslations(QApplication& app);

// Both at once, for programs that need no quick start.
void setUpApplication(QApplication& app);

// Loads the board window's fonts ahead of it, so that the board opens without
// waiting for them. Meant for the title window's idle time.
void warmBoardFonts();

// Runs work once, from the event loop, after window has first been painted.
void afterFirstFrame(QWidget& window, std::function<void()> work);

// Has the system's request that the game end (a logout, Ctrl+C in its
// terminal) handled as the game's own 「おわり」, from the event loop: what
// was won is written and the settings kept, and a card set with unsaved
// changes is asked about first.
void endAsTheSystemAsks(QApplication& app);

}  // namespace numorika
