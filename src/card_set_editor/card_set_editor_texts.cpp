/*
 * Builds every Japanese string the card-set editor shows or has read aloud, as static functions
 * that hold no state; the window decides which one to use and when. Save results are worded by the
 * unnamed-namespace helpers, which saveOutcome picks by the outcome's result, adding the encoding
 * used, the problems that stopped the save, or why writing failed. Pair numbers in names are
 * counted from one and written in ASCII digits, while summary writes full-width digits for the
 * screen, and asHeard turns those back into ASCII for speech.
 */
#include "card_set_editor/card_set_editor_texts.h"

#include "messages/card_set_messages.h"
#include "widgets/full_width.h"

namespace numorika {
namespace {

// What a teacher calls the encoding.
QString encodingShown(TextEncoding encoding)
{
    // Both UTF-16 byte orders share one name; leaving the switch also covers any value that is
    // none of the listed encodings.
    switch (encoding) {
    case TextEncoding::Cp932: return QStringLiteral("シフトJIS");
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: break;
    }
    return QStringLiteral("UTF-16");
}

QString savedStatus(const SaveOutcome& outcome)
{
    // Every saved line names the encoding the file was written in.
    const QString saved = QStringLiteral("ほぞんしました（%1）。").arg(encodingShown(outcome.encoding));
    // Shift JIS needs no explanation; any other encoding is explained, either as the one the file
    // already had or as needed for characters Shift JIS lacks.
    if (outcome.encoding == TextEncoding::Cp932)
        return saved;
    if (outcome.keptFileEncoding)
        return saved + QStringLiteral("もとの ファイルと おなじ かきかたです。");
    return saved + QStringLiteral("シフトJISに ない もじが あるからです。");
}

QString refusedStatus(const std::vector<SetProblem>& stoppingProblems)
{
    // A first line saying it cannot save, then one line per problem with its place, so two
    // problems give three lines.
    QStringList lines{QStringLiteral("ほぞんできません。")};
    for (const SetProblem& problem : stoppingProblems)
        lines << problemWithPlace(problem);
    return lines.join(QChar('\n'));
}

QString whyNotWritten(SaveOutcome::Failure failure)
{
    // Other, and any value not listed, fall through to the general line below.
    switch (failure) {
    case SaveOutcome::Failure::NotWritable: return QStringLiteral("ここには かきこめません。");
    case SaveOutcome::Failure::DiskFull: return QStringLiteral("もう かきこめる ばしょが ありません。");
    case SaveOutcome::Failure::NoSuchFolder: return QStringLiteral("その フォルダは ありません。");
    case SaveOutcome::Failure::Other: break;
    }
    return QStringLiteral("ファイルに かけませんでした。");
}

QString failedStatus(const SaveOutcome& outcome)
{
    const QString failed = QStringLiteral("ほぞんできませんでした。%1").arg(whyNotWritten(outcome.failure));
    // The line that the old file is untouched is added only when a file was there to keep.
    if (!outcome.fileWasThere)
        return failed;
    return failed + QChar('\n') + QStringLiteral("もとの ファイルは そのままです。");
}

}  // namespace

// The window caption and the heading are both just the editor's name.
QString EditorTexts::windowCaption() { return editorName(); }
QString EditorTexts::heading() { return editorName(); }
QString EditorTexts::setTitleCaption() { return QStringLiteral("だいめい"); }
QString EditorTexts::firstCardsCaption() { return QStringLiteral("ひだりの カード"); }
QString EditorTexts::secondCardsCaption() { return QStringLiteral("みぎの カード"); }
QString EditorTexts::problemsCaption() { return QStringLiteral("ちゅうい"); }

QString EditorTexts::cardName(int pair, int side)
{
    // pair is counted from zero, so index 2 is written 3くみめ.
    return QStringLiteral("%1くみめ　%2").arg(QString::number(pair + 1), cardSideName(side));
}

QString EditorTexts::addPairCaption() { return QStringLiteral("ペアを ふやす"); }
QString EditorTexts::removePairCaption() { return QStringLiteral("ペアを けす"); }
QString EditorTexts::moveUpCaption() { return QStringLiteral("うえへ"); }
QString EditorTexts::moveDownCaption() { return QStringLiteral("したへ"); }
QString EditorTexts::undoCaption() { return QStringLiteral("もとに もどす"); }
QString EditorTexts::redoCaption() { return QStringLiteral("やりなおす"); }
QString EditorTexts::openCaption() { return QStringLiteral("ひらく"); }
QString EditorTexts::exampleCaption() { return QStringLiteral("おてほん"); }
QString EditorTexts::saveCaption() { return QStringLiteral("ほぞん"); }
QString EditorTexts::saveAsCaption() { return QStringLiteral("べつの なまえで ほぞん"); }
QString EditorTexts::playCaption() { return QStringLiteral("あそぶ"); }
QString EditorTexts::closeCaption() { return QStringLiteral("とじる"); }
QString EditorTexts::countsCaption() { return QStringLiteral("あそべる まいすう"); }
QString EditorTexts::readingsCaption() { return QStringLiteral("ふりがな"); }
QString EditorTexts::previewCaption() { return QStringLiteral("カードの みほん"); }

QString EditorTexts::previewName(int side, const QString& spoken)
{
    return QStringLiteral("%1の カードの みほん　%2").arg(cardSideName(side), spoken);
}

QString EditorTexts::readingsProposedStatus(const QString& card)
{
    return QStringLiteral("「%1」に ふりがなを つけました。ちがう ところは カードの《》の なかを なおして ください。")
        .arg(card);
}

QString EditorTexts::noReadingsToProposeStatus(const QString& card)
{
    return QStringLiteral("「%1」には ふりがなを つける かんじが ありません。").arg(card);
}

QString EditorTexts::pairRemovedStatus(int pair, const QString& first, const QString& second)
{
    QString cards;
    // Empty cards are left out, so a pair with one card names only that card, and an empty pair
    // names none.
    for (const QString& card : {first, second})
        if (!card.isEmpty())
            cards += QStringLiteral("「%1」").arg(card);
    return QStringLiteral("%1くみめの ペア%2を けしました。").arg(QString::number(pair + 1), cards);
}

QString EditorTexts::asHeard(const QString& shown)
{
    QString heard = shown;
    // Only the ten full-width digits change, by their distance from full-width zero: ５ is U+FF15,
    // less U+FF10 gives 5, added to '0' gives '5'. Every other character is kept.
    for (QChar& letter : heard)
        if (letter >= u'０' && letter <= u'９')
            letter = QChar(letter.unicode() - u'０' + u'0');
    return heard;
}

QString EditorTexts::noCardForReadingsStatus()
{
    return QStringLiteral("ふりがなを つける カードを えらんで ください。");
}

QString EditorTexts::countName(const QString& caption, bool fills)
{
    // The caption followed by whether that count can be played or lacks pairs.
    return fills ? QStringLiteral("%1: あそべます").arg(caption) : QStringLiteral("%1: ペアが たりません").arg(caption);
}

QString EditorTexts::keysText(const QKeySequence& keys)
{
    // NativeText writes the keys the way the platform shows them in its own menus.
    return keys.toString(QKeySequence::NativeText);
}

QString EditorTexts::summary(int pairs, const QStringList& playableCounts)
{
    // The pair count in full-width digits, then the playable counts joined by the Japanese comma,
    // then that the game takes pairs from the top down.
    return QStringLiteral("ペアが %1くみ: %2で あそべます。ゲームは うえの ペアから じゅんに つかいます。")
        .arg(fullWidthNumber(pairs), playableCounts.join(QStringLiteral("、")));
}

QString EditorTexts::notSavableSummary()
{
    return QStringLiteral("あかい ところを なおすと、ほぞんできます。");
}

QString EditorTexts::newSetName() { return QStringLiteral("あたらしい カード"); }

QString EditorTexts::windowTitle(const QString& name, bool isExample)
{
    // The example mark goes after the name; [*] is where Qt shows the modified mark once the
    // window is flagged as modified.
    const QString shownName = isExample ? QStringLiteral("%1（おてほん）").arg(name) : name;
    return QStringLiteral("%1[*] - %2").arg(shownName, editorName());
}

QString EditorTexts::suggestedFileName(const QString& title)
{
    // An empty title falls back to a default name; the window replaces slashes in the title before
    // calling this.
    return (title.isEmpty() ? QStringLiteral("カード") : title) + QStringLiteral(".txt");
}

QString EditorTexts::newFileStatus(const QString& name)
{
    return QStringLiteral("「%1」は まだ ありません。ほぞんすると できます。").arg(name);
}

QString EditorTexts::openedStatus(const QString& name) { return QStringLiteral("「%1」を ひらきました。").arg(name); }

QString EditorTexts::exampleStatus(const QString& title)
{
    return QStringLiteral("おてほんの「%1」です。ほぞんすると、あたらしい ファイルに なります。").arg(title);
}

QString EditorTexts::cannotOpenStatus(const QString& name)
{
    // Reuses the general reason for a file that cannot be opened.
    return QStringLiteral("「%1」は ひらけませんでした。%2").arg(name, refusalReason(CardSetError::CannotOpen));
}

QString EditorTexts::repairedNotice(const QString& name, const CardSetReading& refused, bool hasWords)
{
    const QString refusal = QStringLiteral("「%1」は ゲームで よめません（%2）。").arg(name, refusalInOneLine(refused));
    // A file with no words gets only the refusal; otherwise it adds that the words read were laid
    // out and can be mended and saved.
    if (!hasWords)
        return refusal;
    return refusal + QStringLiteral("よめた ことばを ならべました。なおして ほぞんすると、つかえます。");
}

QString EditorTexts::notReadWholeNotice(const QString& name, NotReadWhole why)
{
    return QStringLiteral("「%1」は ぜんぶは よめません。%2よめた ところを みるだけで、かえられません。"
                          "この ファイルには ほぞんしません（「べつの なまえで ほぞん」は できます）。")
        .arg(name, notReadWholeReason(why));
}

QString EditorTexts::tooManyPairsNotice(const QString& name, int pairs)
{
    // The limit shown is kMaxPairs, the most the game plays.
    return QStringLiteral("「%1」には ペアが %2くみ あります。ゲームで つかうのは %3くみまでです。")
        .arg(name, QString::number(pairs), QString::number(kMaxPairs));
}

QString EditorTexts::notSavedStatus() { return QStringLiteral("ほぞんしませんでした。"); }

QString EditorTexts::saveOutcome(const SaveOutcome& outcome)
{
    // Failed, and any value not listed, go to failedStatus; NotWrittenOver always ends with the
    // offer to save under another name.
    switch (outcome.result) {
    case SaveOutcome::Result::Saved: return savedStatus(outcome);
    case SaveOutcome::Result::Refused: return refusedStatus(outcome.stoppingProblems);
    case SaveOutcome::Result::NotWrittenOver:
        return QStringLiteral("ぜんぶは よめなかった ファイルなので、うわがき しません。") + saveAsOffer();
    case SaveOutcome::Result::Failed: break;
    }
    return failedStatus(outcome);
}

QString EditorTexts::saveAsOffer()
{
    return QStringLiteral("「べつの なまえで ほぞん」で、ほかの ばしょに ほぞんできます。");
}

QString EditorTexts::tooManyPairsQuestion(int pairs)
{
    return QStringLiteral("ペアが %1くみ あります。ゲームで つかうのは %2くみまでなので、このままでは あそべません。"
              "このまま ほぞんしますか？")
        .arg(QString::number(pairs), QString::number(kMaxPairs));
}

QString EditorTexts::longTitleWarning()
{
    return QStringLiteral("だいめいが ながすぎて、ゲームの ボタンに はいりきりません。");
}

}  // namespace numorika
