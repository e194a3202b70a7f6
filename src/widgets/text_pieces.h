// The pieces of a text field's one line a screen reader asks for: its
// characters, words, sentences and the line itself.
#pragma once

#include <QAccessible>
#include <QString>

namespace numorika {

class WordFinder;

// A piece of a text: its offsets, end excluded, and what it holds. A
// question without an answer gets an empty piece.
struct TextPiece {
    int start = -1;
    int end = -1;
    QString text;

    bool operator==(const TextPiece&) const = default;
};

// Which piece a question asks for: the one at an offset, or the one before
// or after it.
enum class PieceSide { Before, At, After };

// The piece of one line of text at, before or after offset, by boundary:
// characters as a reader sees them (a base letter with its marks is one),
// words as words finds them (each word runs up to the next, with the blanks
// and punctuation after it), sentences, and for lines and paragraphs the
// whole line. At the end of the text, the last piece is at the offset
// (nothing, for characters). Offsets outside the text, and an empty text,
// have no pieces. Always answers: nothing loops on the text's contents.
TextPiece pieceOfText(const QString& text, int offset, QAccessible::TextBoundaryType boundary, PieceSide side,
                      const WordFinder& words);

}  // namespace numorika
