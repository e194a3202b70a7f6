// What screen readers are told of the game's controls beyond what Qt tells
// them by itself.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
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

// Lets a screen reader say field, and its text whole and once, when Tab
// brings the keyboard to it. Qt selects a field's text on Tab before it
// tells that the field has the focus: Orca then takes the field for the
// focus without a word (an empty field says nothing), or reads the
// selection and then the field again. Entered by Tab, the field keeps its
// caret and selects nothing, as when it is clicked.
void keepTextUnselectedOnTab(QLineEdit& field);

// Sets field's text without telling screen readers that its caret moved.
// Orca takes a focused field whose caret moves for the focus without a
// word, and says nothing when the focus then comes: a field given new text
// just before it takes the focus (the row a pair was added at) would be
// reached in silence.
void setTextQuietly(QLineEdit& field, const QString& text);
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
