/*
 * Gives the card-set reader's refusals and warnings as Japanese sentences, each passed through
 * Qt's translation in the "CardSetMessages" context so that an installed translator can replace
 * them. refusalReasons starts with the reader's reason. For errors where reading stopped before
 * the set's end, it then adds the count of items read, a delimiter hint, and a line naming any
 * lookalike delimiter. warningText gives one sentence for each warning kind and counts the item
 * from 1.
 */
#include "qt/card_set_messages.h"

#include <QCoreApplication>

namespace numorika {
namespace {

QString tr(const char* text)
{
    // QCoreApplication::translate returns the source text unchanged when no translator supplies
    // one.
    return QCoreApplication::translate("CardSetMessages", text);
}

QString shown(const std::string& item)
{
    return QString::fromStdString(withInvisiblesShown(item));
}

// Items are counted from 1 for the author, as they stand in the file.
QString place(const CardSetWarning& warning)
{
    return QString::number(warning.item + 1);
}

}  // namespace

QString refusalReason(CardSetError error)
{
    switch (error) {
    case CardSetError::CannotOpen: return tr("ファイルがひらけませんでした。");
    case CardSetError::NotText: return tr("よめないもじがあります。");
    case CardSetError::MissingDelimiter: return tr("さいごのことばのあとに「、」がありません。");
    case CardSetError::OddEndMarker: return tr("「end」のまえのカードが、ペアになっていません。");
    case CardSetError::NoEndMarker: return tr("さいごに「end、だいめい、」がありません。");
    }
    return {};
}

namespace {

QString lookalikeText(LookalikeDelimiter lookalike)
{
    switch (lookalike) {
    case LookalikeDelimiter::LineBreak: return tr("「、」の かわりに かいぎょうで ことばを くぎって いる ところが あります。");
    case LookalikeDelimiter::MiddleDot: return tr("「、」の かわりに「・」で ことばを くぎって いる ところが あります。");
    case LookalikeDelimiter::FullStop: return tr("「、」の かわりに「。」で ことばを くぎって いる ところが あります。");
    case LookalikeDelimiter::Blank: return tr("「、」の かわりに くうはくで ことばを くぎって いる ところが あります。");
    }
    return {};
}

}  // namespace

QStringList refusalReasons(const CardSetReading& reading)
{
    QStringList lines{refusalReason(reading.error)};
    // These three errors mean reading stopped before the set's end, so the items read and the
    // delimiter help are worth adding.
    const bool endedEarly = reading.error == CardSetError::MissingDelimiter ||
                            reading.error == CardSetError::NoEndMarker || reading.error == CardSetError::OddEndMarker;
    if (!endedEarly)
        return lines;
    lines << tr("よめた ことばは %1こ です。").arg(reading.found.itemsRead);
    const auto lookalike = lookalikeDelimiter(reading);
    // For OddEndMarker the delimiters were found, so the hint is added only if a lookalike was
    // also seen; for the other two errors it is always added.
    if (reading.error != CardSetError::OddEndMarker || lookalike)
        lines << tr("ことばと ことばの あいだは「、」「，」「,」の どれかで くぎります。");
    // The lookalike line comes last, after the general delimiter hint.
    if (lookalike)
        lines << lookalikeText(*lookalike);
    return lines;
}

QString warningText(const CardSetWarning& warning)
{
    using Kind = CardSetWarning::Kind;
    switch (warning.kind) {
    case Kind::TooManyPairs:
        // %1 is the item counted from 1, and %2 is that item's text with its invisibles shown.
        return tr("1つの セットは 15ペア（30まい）までです。%1ばんめの「%2」で よむのを やめました。")
            .arg(place(warning), shown(warning.text));
    case Kind::TooFewPairs:
        return tr("８まいで あそぶには、ペアが あと %1こ いります。").arg(warning.pairsMissing);
    case Kind::TextAfterTitle:
        return tr("だいめいの あとの もじは よまれません。");
    case Kind::AlsoReadsAsUtf8:
        return tr("cp932 として よみましたが、UTF-8 としても よめます。UTF-8 の ファイルなら、"
                  "さいしょに BOM（バイトオーダーマーク）を つけると、UTF-8 として よまれます。");
    }
    return {};
}

}  // namespace numorika
