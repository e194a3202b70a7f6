// What a screen reader reads of a text field: the characters, words,
// sentences and line at, before and after each offset, asked of the
// accessible interface the game gives every QLineEdit, with Japanese, mixed
// and empty text.
#include "widgets/text_pieces.h"
#include "window_test_support.h"
#include "words/word_finder.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace numorika {

void PrintTo(const TextPiece& piece, std::ostream* out)
{
    *out << piece.start << ".." << piece.end << " '" << piece.text.toStdString() << "'";
}

namespace {

using Boundary = QAccessible::TextBoundaryType;
using testing::GameRig;
using testing::control;

const QString kFruitsName = "くだもの の なまえ";  // the title that hung the editor
const QString kMixed = "ねこ cat、2ひき。いぬ dog！ ＡＢ";

// A dictionary that knows the words it is given, at their places.
class KnownWords final : public WordFinder {
public:
    explicit KnownWords(std::vector<Word> words = {}) : words_(std::move(words)) {}
    std::vector<Word> words(std::u16string_view) const override { return words_; }

private:
    std::vector<Word> words_;
};

struct PieceCase {
    QString text;
    std::vector<Word> words;
    Boundary boundary;
    int offset;
    PieceSide side;
    TextPiece expected;
};

void PrintTo(const PieceCase& c, std::ostream* out)
{
    *out << "'" << c.text.toStdString() << "' boundary " << int(c.boundary) << " offset " << c.offset << " side "
         << int(c.side);
}

class TextPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(TextPieces, AreTheCharacterWordSentenceOrLineAskedFor)
{
    const PieceCase& c = GetParam();
    EXPECT_EQ(pieceOfText(c.text, c.offset, c.boundary, c.side, KnownWords(c.words)), c.expected);
}

constexpr auto Char = QAccessible::CharBoundary;
constexpr auto Word_ = QAccessible::WordBoundary;
constexpr auto Sentence = QAccessible::SentenceBoundary;
constexpr auto Line = QAccessible::LineBoundary;
constexpr auto Before = PieceSide::Before;
constexpr auto At = PieceSide::At;
constexpr auto After = PieceSide::After;
// Words at the places given, as begin and end.
std::vector<Word> wordsAt(std::initializer_list<std::pair<std::size_t, std::size_t>> places)
{
    std::vector<Word> words;
    for (const auto& [begin, end] : places)
        words.push_back(Word{begin, end, false, false, {}});
    return words;
}
const std::vector<Word> kEatingFruits = wordsAt({{0, 4}, {4, 5}, {5, 8}});  // くだもの を たべる
const std::vector<Word> kDogAndCat = wordsAt({{0, 2}, {2, 3}, {3, 5}, {5, 6}});  // ねこ 、 いぬ 。

INSTANTIATE_TEST_SUITE_P(
    TextField, TextPieces,
    ::testing::Values(
        // Without a dictionary's words, words run from blank to blank, each
        // with the blank after it.
        PieceCase{kFruitsName, {}, Word_, 0, At, {0, 5, "くだもの "}},
        PieceCase{kFruitsName, {}, Word_, 4, At, {0, 5, "くだもの "}},
        PieceCase{kFruitsName, {}, Word_, 5, At, {5, 7, "の "}},
        PieceCase{kFruitsName, {}, Word_, 10, At, {7, 10, "なまえ"}},
        PieceCase{kFruitsName, {}, Word_, 0, Before, {}},
        PieceCase{kFruitsName, {}, Word_, 6, Before, {0, 5, "くだもの "}},
        PieceCase{kFruitsName, {}, Word_, 10, Before, {5, 7, "の "}},
        PieceCase{kFruitsName, {}, Word_, 0, After, {5, 7, "の "}},
        PieceCase{kFruitsName, {}, Word_, 7, After, {}},
        PieceCase{kFruitsName, {}, Word_, 10, After, {}},
        // The dictionary's words, where no blank parts them; punctuation
        // stays with the word before it.
        PieceCase{"くだものをたべる", kEatingFruits, Word_, 0, At, {0, 4, "くだもの"}},
        PieceCase{"くだものをたべる", kEatingFruits, Word_, 4, At, {4, 5, "を"}},
        PieceCase{"くだものをたべる", kEatingFruits, Word_, 4, After, {5, 8, "たべる"}},
        PieceCase{"くだものをたべる", kEatingFruits, Word_, 8, Before, {4, 5, "を"}},
        PieceCase{"ねこ、いぬ。", kDogAndCat, Word_, 2, At, {0, 3, "ねこ、"}},
        PieceCase{"ねこ、いぬ。", kDogAndCat, Word_, 5, At, {3, 6, "いぬ。"}},
        PieceCase{"、ねこ", wordsAt({{0, 1}, {1, 3}}), Word_, 0, At, {0, 1, "、"}},
        // Characters: a letter with its combining mark is one, and so is a
        // letter outside the basic plane; at the end there is none.
        PieceCase{kFruitsName, {}, Char, 0, At, {0, 1, "く"}},
        PieceCase{kFruitsName, {}, Char, 9, At, {9, 10, "え"}},
        PieceCase{kFruitsName, {}, Char, 10, At, {}},
        PieceCase{kFruitsName, {}, Char, 10, Before, {9, 10, "え"}},
        PieceCase{kFruitsName, {}, Char, 0, Before, {}},
        PieceCase{kFruitsName, {}, Char, 9, After, {}},
        PieceCase{kFruitsName, {}, Char, 3, After, {4, 5, " "}},
        PieceCase{"か\u3099𠮷", {}, Char, 1, At, {0, 2, "か\u3099"}},
        PieceCase{"か\u3099𠮷", {}, Char, 0, After, {2, 4, "𠮷"}},
        PieceCase{"か\u3099𠮷", {}, Char, 3, At, {2, 4, "𠮷"}},
        // Sentences end at 「。」 and 「！」, with the blanks after them.
        PieceCase{kMixed, {}, Sentence, 0, At, {0, 11, "ねこ cat、2ひき。"}},
        PieceCase{kMixed, {}, Sentence, 11, At, {11, 19, "いぬ dog！ "}},
        PieceCase{kMixed, {}, Sentence, 12, After, {19, 21, "ＡＢ"}},
        PieceCase{kMixed, {}, Sentence, 21, At, {19, 21, "ＡＢ"}},
        PieceCase{kMixed, {}, Sentence, 19, Before, {11, 19, "いぬ dog！ "}},
        PieceCase{kFruitsName, {}, Sentence, 0, At, {0, 10, kFruitsName}},
        // A field's line is all of it.
        PieceCase{kMixed, {}, Line, 7, At, {0, 21, kMixed}},
        PieceCase{kMixed, {}, Line, 21, At, {0, 21, kMixed}},
        PieceCase{kMixed, {}, Line, 0, Before, {}},
        PieceCase{kMixed, {}, Line, 0, After, {}},
        PieceCase{kMixed, {}, QAccessible::ParagraphBoundary, 3, At, {0, 21, kMixed}},
        // Nothing in an empty text, nor outside the text.
        PieceCase{"", {}, Char, 0, At, {}},
        PieceCase{"", {}, Word_, 0, At, {}},
        PieceCase{"", {}, Line, 0, At, {}},
        PieceCase{kFruitsName, {}, Word_, 11, At, {}},
        PieceCase{kFruitsName, {}, Word_, -1, Before, {}},
        PieceCase{kFruitsName, {}, Line, -5, At, {}}));

// The field's interface, as a screen reader gets it.
QAccessibleTextInterface* textOf(QLineEdit& field)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
    return iface ? iface->textInterface() : nullptr;
}

TextPiece ask(QLineEdit& field, int offset, Boundary boundary, PieceSide side)
{
    QAccessibleTextInterface* text = textOf(field);
    TextPiece piece;
    switch (side) {
    case PieceSide::Before:
        piece.text = text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case PieceSide::At:
        piece.text = text->textAtOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case PieceSide::After:
        piece.text = text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
        break;
    }
    if (piece.text.isEmpty())
        piece.start = piece.end = -1;
    return piece;
}

const Boundary kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::LineBoundary, QAccessible::ParagraphBoundary};

// Every question at every offset, and a little outside, answers with a
// piece of the field's text that holds the offset; the pieces before and
// after are its neighbours, and the pieces lie end to end over the text.
TEST(TextFieldReading, EveryQuestionAtEveryOffsetAnswersWithNeighbouringPiecesOfTheText)
{
    QLineEdit field;
    for (const QString& text : {kFruitsName, kMixed, QString("漢字とカタカナ、ＡＢＣ。"), QString()}) {
        field.setText(text);
        const int length = int(text.size());
        for (Boundary boundary : kBoundaries) {
            SCOPED_TRACE(text.toStdString() + " boundary " + std::to_string(int(boundary)));
            int covered = 0;
            for (int offset = -3; offset <= length + 2; ++offset) {
                const TextPiece at = ask(field, offset, boundary, PieceSide::At);
                const TextPiece before = ask(field, offset, boundary, PieceSide::Before);
                const TextPiece after = ask(field, offset, boundary, PieceSide::After);
                if (offset < -2 || offset > length || length == 0) {  // -1 and -2 are the end and the caret
                    EXPECT_EQ(at, TextPiece()) << offset;
                    EXPECT_EQ(before, TextPiece()) << offset;
                    EXPECT_EQ(after, TextPiece()) << offset;
                    continue;
                }
                if (offset < 0)
                    continue;
                if (offset < length || boundary != QAccessible::CharBoundary) {
                    ASSERT_NE(at, TextPiece()) << offset;
                    EXPECT_EQ(at.text, text.mid(at.start, at.end - at.start)) << offset;
                    EXPECT_TRUE(at.start <= offset && (offset < at.end || at.end == length)) << offset;
                    if (at.start == covered) {
                        covered = at.end;
                    }
                }
                if (before != TextPiece()) {
                    EXPECT_EQ(before.text, text.mid(before.start, before.end - before.start)) << offset;
                    EXPECT_EQ(before.end, at == TextPiece() ? length : at.start) << offset;
                }
                if (after != TextPiece()) {
                    EXPECT_EQ(after.text, text.mid(after.start, after.end - after.start)) << offset;
                    EXPECT_EQ(after.start, at.end) << offset;
                } else if (at != TextPiece()) {
                    EXPECT_EQ(at.end, length) << offset;
                }
            }
            EXPECT_EQ(covered, length);
        }
    }
}

// The question that hung the game: the word at the start of a Japanese
// title. The caret's offset and the end's are asked for too.
TEST(TextFieldReading, TheWordsOfAJapaneseTitleFromItsStartTheCaretAndItsEnd)
{
    QLineEdit field(kFruitsName);
    EXPECT_EQ(ask(field, 0, QAccessible::WordBoundary, PieceSide::At), (TextPiece{0, 5, "くだもの "}));
    field.setCursorPosition(6);
    EXPECT_EQ(ask(field, -2, QAccessible::WordBoundary, PieceSide::At), (TextPiece{5, 7, "の "}));
    EXPECT_EQ(ask(field, -1, QAccessible::WordBoundary, PieceSide::At), (TextPiece{7, 10, "なまえ"}));
}

// The players' names on the title window are read as any field is.
TEST(TextFieldReading, APlayersNameIsReadByItsWords)
{
    GameRig rig;
    auto* name = control<QLineEdit>(&rig.title, "nameEdit0");
    name->setText("はな ちゃん");
    EXPECT_EQ(ask(*name, 0, QAccessible::WordBoundary, PieceSide::At), (TextPiece{0, 3, "はな "}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(name)->role(), QAccessible::EditableText);
}

// A screen reader's edits are typed: the window hears of them, and they
// stay inside the text.
TEST(TextFieldReading, EditsThroughTheInterfaceAreTypedAndStayInTheText)
{
    QLineEdit field("ねこ");
    field.show();
    QSignalSpy typed(&field, &QLineEdit::textEdited);
    QAccessibleEditableTextInterface* edit = QAccessible::queryAccessibleInterface(&field)->editableTextInterface();
    edit->insertText(2, "と いぬ");
    EXPECT_EQ(field.text(), "ねこと いぬ");
    edit->replaceText(0, 2, "うさぎ");
    EXPECT_EQ(field.text(), "うさぎと いぬ");
    edit->deleteText(3, 4);
    EXPECT_EQ(field.text(), "うさぎ いぬ");
    EXPECT_EQ(typed.count(), 3);

    edit->replaceText(5, 9, "x");
    edit->insertText(-1, "x");
    EXPECT_EQ(field.text(), "うさぎ いぬ");
    field.setEnabled(false);
    edit->insertText(0, "x");
    field.setEnabled(true);
    field.hide();
    edit->insertText(0, "x");
    field.show();
    field.setReadOnly(true);
    edit->insertText(0, "x");
    EXPECT_EQ(field.text(), "うさぎ いぬ");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&field)->state().readOnly);
}

// A screen reader that reads a field run of attributes by run, as Orca
// does for the language of each, gets every letter: the runs, asked from the
// start at the end of the last, lie end to end over the whole text (an empty
// run left りんご read as 「りん」).
TEST(TextFieldReading, AttributeRunsCoverTheWholeText)
{
    QLineEdit field;
    QAccessibleTextInterface* text = textOf(field);
    for (const QString& shown : {QString("りんご"), QString("a"), kMixed}) {
        field.setText(shown);
        QString read;
        for (int offset = 0; offset < shown.size();) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            ASSERT_LE(start, offset) << shown.toStdString();
            ASSERT_GT(end, offset) << shown.toStdString();
            read += shown.mid(offset, end - offset);
            offset = end;
        }
        EXPECT_EQ(read, shown);
    }
}

// Each letter's place on screen, and back from a place to the letter.
TEST(TextFieldReading, EachLettersPlaceLeadsBackToIt)
{
    QLineEdit field(kFruitsName);
    field.resize(300, 30);
    field.show();
    QAccessibleTextInterface* text = textOf(field);
    const QRect fieldOnScreen(field.mapToGlobal(QPoint(0, 0)), field.size());
    int previousLeft = fieldOnScreen.left() - 1;
    for (int offset = 0; offset < kFruitsName.size(); ++offset) {
        const QRect letter = text->characterRect(offset);
        EXPECT_TRUE(fieldOnScreen.contains(letter.center())) << offset;
        EXPECT_GT(letter.left(), previousLeft) << offset;
        previousLeft = letter.left();
        EXPECT_EQ(text->offsetAtPoint(letter.center() - QPoint(letter.width() / 4, 0)), offset) << offset;
    }
    EXPECT_EQ(text->characterRect(int(kFruitsName.size())), QRect());
}

}  // namespace
}  // namespace numorika
