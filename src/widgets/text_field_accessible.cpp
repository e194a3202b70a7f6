// What screen readers are told of the game's text fields, in place of what
// Qt 6.4 tells them: Qt's answer to "which word is at offset 0" loops
// forever when the text starts with Japanese (see pieceOfText).
#include "widgets/accessibility.h"

#include "widgets/text_pieces.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace numorika {
namespace {

// Set on a field while its text is set without a word to screen readers.
constexpr char kQuietCaret[] = "numorikaQuietCaret";
// The offset Qt's bridges send for the caret.
constexpr int kCaretOffset = -2;
// The offset AT-SPI sends for the end of the text.
constexpr int kEndOffset = -1;

class TextFieldAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    TextFieldAccessible(QLineEdit& field, WordsOfText words)
        : QAccessibleWidget(&field, QAccessible::EditableText), words_(words)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt's bridge tells screen readers of a caret's move only in a
        // field with a text interface.
        const bool quiet = field().property(kQuietCaret).toBool();
        if (quiet && (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface))
            return nullptr;
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field().isReadOnly();
        state.editable = !field().isReadOnly();
        state.passwordEdit = field().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        const QString said = QAccessibleWidget::text(t);
        return said.isEmpty() && t == QAccessible::Description ? field().placeholderText() : said;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // The text, as the field shows it: a password's letters stay hidden.
    QString text(int startOffset, int endOffset) const override
    {
        if (endOffset < 0)
            endOffset = characterCount();
        return startOffset < 0 || startOffset > endOffset ? QString() : shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return piece(offset, boundary, PieceSide::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return piece(offset, boundary, PieceSide::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return piece(offset, boundary, PieceSide::After, startOffset, endOffset);
    }

    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }

    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const bool selected = selectionIndex == 0 && field().hasSelectedText();
        *startOffset = selected ? field().selectionStart() : 0;
        *endOffset = selected ? field().selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }

    // Where the letter is drawn: measured from the caret, so that the text's
    // alignment and scrolling are as on screen.
    QRect characterRect(int offset) const override
    {
        const QString letters = shown();
        if (offset < 0 || offset >= letters.size())
            return {};
        const QFontMetrics metrics(field().font());
        const QRect caret = field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caret.center().x() + metrics.horizontalAdvance(letters.left(offset)) -
                         metrics.horizontalAdvance(letters.left(field().cursorPosition()));
        const QRect letter(left, caret.top(), metrics.horizontalAdvance(letters.mid(offset, 1)), caret.height());
        return {field().mapToGlobal(letter.topLeft()), letter.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field().cursorPositionAt(field().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }
    // The text has no attributes: one run over the whole of it. A screen
    // reader that reads a field run by run (Orca, for the language of each)
    // takes an empty run as the end of what it reads, and would leave the
    // last letter out.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Edits as typing does, and only where typing can: the window hears of
    // them as of typed text, and a field it keeps hidden for later stays as
    // it is.
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const bool typable = !field().isReadOnly() && field().isEnabled() && field().isVisible();
        if (!typable || startOffset < 0 || startOffset > endOffset || endOffset > characterCount())
            return;
        field().setSelection(startOffset, endOffset - startOffset);
        field().insert(text);
    }
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

private:
    QLineEdit& field() const { return *static_cast<QLineEdit*>(widget()); }
    QString shown() const { return field().displayText(); }

    QString piece(int offset, QAccessible::TextBoundaryType boundary, PieceSide side, int* startOffset,
                  int* endOffset) const
    {
        if (offset == kCaretOffset)
            offset = cursorPosition();
        else if (offset == kEndOffset)
            offset = characterCount();
        const TextPiece found = pieceOfText(shown(), offset, boundary, side, words_());
        *startOffset = found.start;
        *endOffset = found.end;
        return found.text;
    }

    WordsOfText words_;
};

WordsOfText fieldWords = nullptr;

QAccessibleInterface* textFieldInterface(const QString&, QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    return field && fieldWords ? new TextFieldAccessible(*field, fieldWords) : nullptr;
}

}  // namespace

void setTextQuietly(QLineEdit& field, const QString& text)
{
    field.setProperty(kQuietCaret, true);
    field.setText(text);
    field.setProperty(kQuietCaret, false);
}

void readTextFieldsByWords(WordsOfText words)
{
    fieldWords = words;
    QAccessible::removeFactory(textFieldInterface);
    QAccessible::installFactory(textFieldInterface);
}

}  // namespace numorika
