// What the game, the card-set editor and numorika-cards tell a card set's
// author, in one place: why a file is no card set, and the traps a set has
// fallen into.
#pragma once

#include "cards/card_set_checks.h"
#include "cards/card_set_repair.h"
#include "cards/card_set_report.h"

#include <QString>
#include <QStringList>

namespace numorika {

// Why the reader refused a file, in one sentence.
QString refusalReason(CardSetError error);

// Why the editor could not read a file whole, in one sentence.
QString notReadWholeReason(NotReadWhole why);

// Why the reader refused a file, what it found, and what to do: a line
// each, what to mend first.
QStringList refusalReasons(const CardSetReading& reading);

// Why the reader refused a file in one line: what stood where a delimiter
// or the end marker was meant first, as that is what to mend, then the
// reason; or that the file is empty.
QString refusalInOneLine(const CardSetReading& reading);

// Why a game cannot be played with what reading a file gave, in a line:
// why the file is no card set, or why the set fills no card count. Empty
// when a game can be played with it.
QString unplayableReason(const CardSetReading& reading);

// Why a set of more pairs than the game reads plays no count, and where to
// mend it.
QString tooManyPairsToPlayText();

// What the game calls its card-set editor, wherever it names it.
QString editorName();

// A warning about a set, in one or two sentences.
QString warningText(const CardSetWarning& warning);

// "ひだり" for side 0 of a pair, "みぎ" for side 1.
QString cardSideName(int side);

// What is wrong, in one or two sentences.
QString problemText(const SetProblem& problem);

// The problem's text after where it is: "3ばんめの ペア: ...".
QString problemWithPlace(const SetProblem& problem);

}  // namespace numorika
