// What screen readers are told of the game's controls beyond what Qt tells
// them by itself.
#pragma once

#include <QString>

class QLabel;
class QListView;
class QWidget;

namespace numorika {

class WordFinder;

// Lets screen readers read label as `name`, with the number it shows as its
// value (AT-SPI's Value), which a reader may ask for at any time.
void readAsNumber(QLabel& label, const QString& name);
// Tells screen readers that the number on label has changed.
void announceNumber(QLabel& label);

// Lets screen readers see only the controls of window that are shown: a
// control hidden on it, as a card taken from the board, leaves the tree they
// read.
void readShownControlsOnly(QWidget& window);

// Lets screen readers read label as an alert: they say its text when it
// appears.
void readAsAlert(QLabel& label);
// Lets screen readers read label as a notification: Orca says its name
// each time it is shown.
void readAsNotification(QLabel& label);

// Lets screen readers read widget as a status bar. Orca says a notification
// inside one without the role's name before it.
void readAsStatusBar(QWidget& widget);

// Has a screen reader told of the list's current line each time its window
// comes forward with the list holding the keys. Orca passes over the line
// Qt tells of as the list takes the keys when its window is not yet known
// to be active, and says only "a list of 13 items".
void tellCurrentLineWhenWindowComesForward(QListView& list);

// Where the words of a text are found; asked only when a screen reader asks
// for a word, so that nothing loads its dictionary before then.
using WordsOfText = const WordFinder& (*)();

// Lets screen readers read every text field (QLineEdit) the game shows by
// characters, words (as words() finds them), sentences and its line, in
// place of Qt's own answers, which can loop forever on Japanese text. For
// fields made from now on.
void readTextFieldsByWords(WordsOfText words);

}  // namespace numorika
