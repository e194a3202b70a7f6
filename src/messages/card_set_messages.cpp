/*
 * Turns the card-set reader's results into the Japanese sentences shown to a set's author.
 * refusalReasons and refusalInOneLine both start from whatIsWrong. whatIsWrong puts whatever stood
 * where a delimiter or end marker was meant ahead of the reader's own reason, or gives a single
 * "empty file" line instead. warningText and problemText give one sentence for each warning or
 * problem kind, quoting the item with its invisibles shown and counting items and pairs from 1.
 * problemWithPlace puts the title or pair in front, and unplayableReason prefers a refusal over a
 * set-size warning.
 */
#include "messages/card_set_messages.h"


namespace numorika {
namespace {

// Invisible characters in an item are made visible before it is quoted, so a stray blank or line
// break can be seen in the message.
QString shown(const std::string& item)
{
    return QString::fromStdString(withInvisiblesShown(item));
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Items are counted from 1 for the author, as they stand in the file.
QString place(const CardSetWarning& warning)
{
    // The reader's item index starts at 0, so item 0 is shown as "1".
    return QString::number(warning.item + 1);
}

}  // namespace

QString refusalReason(CardSetError error)
{
    // Every enumerator returns from its case; the empty text after the switch is reached only for
    // a value outside those listed.
    switch (error) {
    case CardSetError::CannotOpen: return QStringLiteral("ファイルがひらけませんでした。");
    case CardSetError::NotText: return QStringLiteral("よめないもじがあります。");
    case CardSetError::NoConverter: return QStringLiteral("このパソコンでは、この ファイルの もじを よめません。");
    case CardSetError::MissingDelimiter: return QStringLiteral("さいごのことばのあとに「、」がありません。");
    case CardSetError::OddEndMarker: return QStringLiteral("「end」のまえのカードが、ペアになっていません。");
    case CardSetError::NoEndMarker: return QStringLiteral("さいごに「end、だいめい、」がありません。");
    }
    return {};
}

QString notReadWholeReason(NotReadWhole why)
{
    switch (why) {
    // The two reasons the editor shares with the reader reuse the reader's sentences, so both say
    // the same thing.
    case NotReadWhole::NotText: return refusalReason(CardSetError::NotText);
    case NotReadWhole::NoConverter: return refusalReason(CardSetError::NoConverter);
    case NotReadWhole::TooManyPairs:
        return QStringLiteral("ペアが %1くみより おおい ファイルは、ぜんぶは ひらけません。").arg(kMostPairsEdited);
    case NotReadWhole::TooLarge:
        // The byte limit is shown in whole megabytes; integer division rounds down, so a limit of
        // 3 * 1024 * 1024 + 1 bytes would read "3MB".
        return QStringLiteral("%1MBより おおきい ファイルは ひらけません。").arg(kMostFileBytesEdited / (1024 * 1024));
    }
    return {};
}

namespace {

QString lookalikeText(LookalikeDelimiter lookalike)
{
    switch (lookalike) {
    case LookalikeDelimiter::LineBreak: return QStringLiteral("「、」の かわりに かいぎょうで ことばを くぎって いる ところが あります。");
    case LookalikeDelimiter::MiddleDot: return QStringLiteral("「、」の かわりに「・」で ことばを くぎって いる ところが あります。");
    case LookalikeDelimiter::FullStop: return QStringLiteral("「、」の かわりに「。」で ことばを くぎって いる ところが あります。");
    case LookalikeDelimiter::Blank: return QStringLiteral("「、」の かわりに くうはくで ことばを くぎって いる ところが あります。");
    }
    return {};
}

// Nothing but blanks and line breaks, if anything.
bool isEmptyFile(const CardSetReading& reading)
{
    // Only these two errors mean the reader reached the end of the file mid-set. With no whole
    // item read and a tail that is empty once trimmed, the file held only blanks and line breaks.
    // For example, "  \n" gives NoEndMarker with itemsRead 0, and its tail trims to "".
    const bool endedEarly = reading.error == CardSetError::NoEndMarker || reading.error == CardSetError::MissingDelimiter;
    return endedEarly && reading.found.itemsRead == 0 && withoutBlanksAtEnds(reading.unfinishedItem).empty();
}

// The first word the reader found that a person may have meant to end the
// set with, where the reader found none.
std::optional<std::string> endMarkerLookalike(const CardSetReading& reading)
{
    // A lookalike is worth naming only when no end marker was found.
    if (reading.error != CardSetError::NoEndMarker)
        return std::nullopt;
    const CardSetFile& found = reading.found;
    // Whole items are searched in file order before the unfinished tail, so the earliest lookalike
    // is the one reported.
    for (int i = 0; i < found.itemsRead; ++i)
        if (looksLikeEndMarker(found.items[i]))
            return found.items[i];
    if (looksLikeEndMarker(reading.unfinishedItem))
        return reading.unfinishedItem;
    return std::nullopt;
}

// What is wrong, the thing to mend first: what stands where 「、」 or "end"
// was meant, then the reader's reason.
QStringList whatIsWrong(const CardSetReading& reading)
{
    // An empty file gets this one line alone, with no lookalike and no reader reason.
    if (isEmptyFile(reading))
        return {QStringLiteral("ファイルに なにも かいて ありません。")};
    QStringList lines;
    if (const auto lookalike = reading.lookalike)
        lines << lookalikeText(*lookalike);
    if (const auto endLike = endMarkerLookalike(reading))
        lines << problemText({.kind = ProblemKind::LooksLikeEndMarker, .place = ProblemPlace::Pair, .item = *endLike});
    // Requires reading.error to be set; both callers return early when it is not.
    return lines << refusalReason(*reading.error);
}

}  // namespace

QStringList refusalReasons(const CardSetReading& reading)
{
    // A reading without an error has nothing to refuse, so the list is empty.
    if (!reading.error)
        return {};
    QStringList lines = whatIsWrong(reading);
    // The count of items read and the delimiter hint are added only for errors endsBeforeItsSet
    // accepts, and never for an empty file, whose single line says all.
    if (!endsBeforeItsSet(*reading.error) || isEmptyFile(reading))
        return lines;
    lines << QStringLiteral("よめた ことばは %1こ です。").arg(reading.found.itemsRead);
    // For OddEndMarker the delimiters were found, so the hint is added only if a lookalike
    // delimiter was also seen; for every other error it is always added.
    if (reading.error != CardSetError::OddEndMarker || reading.lookalike)
        lines << QStringLiteral("ことばと ことばの あいだは「、」「，」「,」の どれかで くぎります。");
    return lines;
}

QString refusalInOneLine(const CardSetReading& reading)
{
    if (!reading.error)
        return {};
    // Joined with no separator, because each sentence already ends in 「。」.
    return whatIsWrong(reading).join(QString());
}

namespace {

QString atMostFifteenPairsText()
{
    // The card count is derived as twice kMaxPairs, so the two numbers in the sentence always
    // agree.
    return QStringLiteral("1つの セットは %1ペア（%2まい）までです。").arg(kMaxPairs).arg(2 * kMaxPairs);
}

}  // namespace

QString tooManyPairsToPlayText()
{
    // The editor is named through editorName, so this message uses the same name as everywhere
    // else.
    return atMostFifteenPairsText() + QStringLiteral("「%1」で ペアを へらすと、あそべます。").arg(editorName());
}

QString editorName()
{
    return QStringLiteral("カードをつくる");
}

QString warningText(const CardSetWarning& warning)
{
    using Kind = CardSetWarning::Kind;
    switch (warning.kind) {
    case Kind::TooManyPairs:
        return atMostFifteenPairsText() +
               QStringLiteral("%1ばんめの「%2」で よむのを やめました。").arg(place(warning), shown(warning.text));
    case Kind::TooFewPairs:
        return QStringLiteral("８まいで あそぶには、ペアが あと %1こ いります。").arg(warning.pairsMissing);
    case Kind::TextAfterTitle:
        return QStringLiteral("だいめいの あとの もじは よまれません。");
    case Kind::AlsoReadsAsUtf8:
        return QStringLiteral("cp932 として よみましたが、UTF-8 としても よめます。UTF-8 の ファイルなら、"
                  "さいしょに BOM（バイトオーダーマーク）を つけると、UTF-8 として よまれます。");
    }
    return {};
}

QString unplayableReason(const CardSetReading& reading)
{
    // A refusal wins over any size warning. reading.cards is dereferenced only when there is no
    // error, so it must hold a value whenever error is empty.
    if (reading.error)
        return refusalInOneLine(reading);
    // A warning from setSizeWarning means the set fills no card count; without one the set is
    // playable and the text is empty.
    if (const auto warning = setSizeWarning(*reading.cards))
        return warningText(*warning);
    return {};
}

QString cardSideName(int side)
{
    // Any side other than 0 is named みぎ.
    return side == 0 ? QStringLiteral("ひだり") : QStringLiteral("みぎ");
}

namespace {

QString delimiterText(const SetProblem& problem)
{
    const QString item = shown(problem.item);
    // Only the first character is quoted, so characters must not be empty for a DelimiterInItem
    // problem.
    const QString delimiter = qs(problem.characters.front());
    if (problem.place == ProblemPlace::Title)
        return QStringLiteral("「%1」の「%2」は くぎりの しるしなので、だいめいに つかえません。").arg(item, delimiter);
    return QStringLiteral("「%1」の「%2」は くぎりの しるしなので、カードに つかえません。").arg(item, delimiter);
}

QString notInCodePage932Text(const SetProblem& problem)
{
    QString characters;
    // Each character gets its own brackets, so two characters a and b read 「a」「b」.
    for (const std::string& character : problem.characters)
        characters += QStringLiteral("「%1」").arg(qs(character));
    return QStringLiteral("%1は シフトJISに ない もじなので、UTF-8の ファイルに しか かけません。").arg(characters);
}

}  // namespace

QString problemText(const SetProblem& problem)
{
    switch (problem.kind) {
    case ProblemKind::EmptyItem:
        return QStringLiteral("%1の カードに なにも かいて ありません。").arg(cardSideName(problem.side));
    case ProblemKind::DelimiterInItem:
        return delimiterText(problem);
    case ProblemKind::UnreadableCharacter:
        return QStringLiteral("よめない もじ（NUL）が はいって います。");
    case ProblemKind::EndMarkerItem:
        return QStringLiteral("「%1」は おわりの しるしなので、カードに つかえません。").arg(shown(problem.item));
    case ProblemKind::LooksLikeEndMarker:
        return QStringLiteral("「%1」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。")
            .arg(shown(problem.item));
    case ProblemKind::BlanksAtEdges:
        return QStringLiteral("「%1」の はじめか おわりに、くうはくや かいぎょうが あります。カードにも でます。")
            .arg(shown(problem.item));
    case ProblemKind::NotInCodePage932:
        return notInCodePage932Text(problem);
    case ProblemKind::UnclosedReading:
        return QStringLiteral("「%1」の「《」を とじる「》」が ありません。ふりがなに ならず、そのまま でます。")
            .arg(shown(problem.item));
    case ProblemKind::SharedCard:
        return QStringLiteral("%1ばんめの ペアにも「%2」が あります。ちがう ペアの カードは、おなじ もじでも そろいません。")
            .arg(QString::number(problem.otherPair + 1), shown(problem.item));
    case ProblemKind::EmptyTitle:
        return QStringLiteral("だいめいが ありません。");
    case ProblemKind::TooFewPairs:
        return QStringLiteral("ペアが %1くみ ないと、どの まいすうでも あそべません。").arg(kFewestPairs);
    case ProblemKind::TooManyPairs:
        return atMostFifteenPairsText() +
               QStringLiteral("いまの ままでは ゲームが「end」を みつけられず、どの まいすうでも あそべません。");
    case ProblemKind::PairNotPlayed:
        return QStringLiteral("%1くみめより あとの ペアは、ゲームで つかいません。").arg(kMaxPairs);
    case ProblemKind::PictureMissing:
        return QStringLiteral("「%1」の えの ファイルが ありません。カードには なまえが でます。").arg(shown(problem.item));
    case ProblemKind::PictureUnreadable:
        return QStringLiteral("「%1」は よめない えか、おおきすぎる えです。カードには なまえが でます。")
            .arg(shown(problem.item));
    case ProblemKind::PictureOutsideFolder:
        return QStringLiteral("「%1」は カードの ファイルの フォルダの そとに あります。カードには なまえが でます。")
            .arg(shown(problem.item));
    }
    return {};
}

QString problemWithPlace(const SetProblem& problem)
{
    // WholeSet problems break out of the switch and get the bare text with no place in front.
    switch (problem.place) {
    case ProblemPlace::Title:
        return QStringLiteral("だいめい: %1").arg(problemText(problem));
    case ProblemPlace::Pair:
        // pair counts from 0, so pair 0 reads "1ばんめの ペア".
        return QStringLiteral("%1ばんめの ペア: %2").arg(QString::number(problem.pair + 1), problemText(problem));
    case ProblemPlace::WholeSet:
        break;
    }
    return problemText(problem);
}

}  // namespace numorika
