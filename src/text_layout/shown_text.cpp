#include "text_layout/shown_text.h"

#include "cards/card_readings.h"
#include "text_layout/bounded_memo.h"

namespace numorika {
namespace {

// Far more than the faces of a set and the captions of a window.
constexpr qsizetype kTextsKept = 512;

// Line breaks inside a text become line breaks of the layout.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QChar('\n'), QChar::LineSeparator);
    text.replace(QChar('\r'), QChar::LineSeparator);
    return text;
}

// The text taken apart: converted to letters once, and each piece back once.
ShownText parsed(const QString& text)
{
    ShownText shown;
    for (const LettersWithReading& piece : readingsOf(text.toStdU32String())) {
        const QString base = QString::fromStdU32String(piece.base);
        const QString letters = withLineSeparators(base);
        if (piece.reading.empty()) {
            shown.asRead += base;
        } else {
            const QString kana = QString::fromStdU32String(piece.reading);
            shown.readings.push_back({shown.letters.size(), shown.letters.size() + letters.size(), kana});
            shown.asRead += kana;
        }
        shown.letters += letters;
    }
    return shown;
}

}  // namespace

ShownText shownText(const QString& text)
{
    // Most texts have no readings: they need no taking apart.
    if (!text.contains(QChar(u'《')))
        return {withLineSeparators(text), {}, text};
    static BoundedMemo<QString, ShownText> known(kTextsKept);
    return known.get(text, [&] { return parsed(text); });
}

QString textAsRead(const QString& text)
{
    return shownText(text).asRead;
}

}  // namespace numorika
