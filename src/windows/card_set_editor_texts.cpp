/*
 * Gives every text the card-set editor shows: captions, titles, statuses, notices and questions,
 * each passed through EditorTexts::tr so that it can be translated, most filled in with arg. A
 * save's outcome is told by saveOutcome, which chooses one of three helpers by its result. Pair
 * counts are written with QString::number, except in summary, which uses fullWidthNumber.
 */
#include "windows/card_set_editor_texts.h"

#include "messages/card_set_messages.h"
#include "widgets/full_width.h"

namespace numorika {
namespace {

QString savedStatus(TextEncoding encoding)
{
    // Shift JIS is the usual case; any other encoding is reported as UTF-8, with the reason: some
    // letters have no Shift JIS form.
    if (encoding == TextEncoding::Cp932)
        return EditorTexts::tr("ほぞんしました（シフトJIS）。");
    return EditorTexts::tr("ほぞんしました（UTF-8）。シフトJISに ない もじが あるからです。");
}

QString refusedStatus(const std::vector<SetProblem>& stoppingProblems)
{
    // The refusal on the first line, then one line per problem that stops the save; with no
    // problems, only the first line.
    QStringList lines{EditorTexts::tr("ほぞんできません。")};
    for (const SetProblem& problem : stoppingProblems)
        lines << problemWithPlace(problem);
    return lines.join(QChar('\n'));
}

QString whyNotWritten(SaveOutcome::Failure failure)
{
    switch (failure) {
    case SaveOutcome::Failure::NotWritable: return EditorTexts::tr("ここには かきこめません。");
    case SaveOutcome::Failure::DiskFull: return EditorTexts::tr("もう かきこめる ばしょが ありません。");
    case SaveOutcome::Failure::NoSuchFolder: return EditorTexts::tr("その フォルダは ありません。");
    // Other, and any value outside these cases, get the general message below.
    case SaveOutcome::Failure::Other: break;
    }
    return EditorTexts::tr("ファイルに かけませんでした。");
}

QString failedStatus(const SaveOutcome& outcome)
{
    const QString failed = EditorTexts::tr("ほぞんできませんでした。%1").arg(whyNotWritten(outcome.failure));
    // The line saying the old file is untouched is added only when a file was already there.
    if (!outcome.fileWasThere)
        return failed;
    return failed + QChar('\n') + EditorTexts::tr("もとの ファイルは そのままです。");
}

}  // namespace

QString EditorTexts::windowCaption() { return tr("カードをつくる"); }
QString EditorTexts::heading() { return tr("カードをつくる"); }
QString EditorTexts::setTitleCaption() { return tr("だいめい"); }
QString EditorTexts::firstCardsCaption() { return tr("ひだりの カード"); }
QString EditorTexts::secondCardsCaption() { return tr("みぎの カード"); }
QString EditorTexts::problemsCaption() { return tr("ちゅうい"); }

QString EditorTexts::cardName(int pair, int side)
{
    // pair counts from zero but is shown from one: pair 0 is named as the first pair.
    return tr("%1ばんめの ペアの %2の カード").arg(QString::number(pair + 1), cardSideName(side));
}

QString EditorTexts::addPairCaption() { return tr("ペアを ふやす"); }
QString EditorTexts::removePairCaption() { return tr("ペアを けす"); }
QString EditorTexts::moveUpCaption() { return tr("うえへ"); }
QString EditorTexts::moveDownCaption() { return tr("したへ"); }
QString EditorTexts::undoCaption() { return tr("もとに もどす"); }
QString EditorTexts::redoCaption() { return tr("やりなおす"); }
QString EditorTexts::openCaption() { return tr("ひらく"); }
QString EditorTexts::exampleCaption() { return tr("おてほん"); }
QString EditorTexts::saveCaption() { return tr("ほぞん"); }
QString EditorTexts::saveAsCaption() { return tr("べつの なまえで ほぞん"); }
QString EditorTexts::playCaption() { return tr("あそぶ"); }
QString EditorTexts::closeCaption() { return tr("とじる"); }
QString EditorTexts::countsCaption() { return tr("あそべる まいすう"); }

QString EditorTexts::countName(const QString& caption, bool fills)
{
    // fills chooses between "playable" and "not enough pairs" after the count's caption.
    return fills ? tr("%1: あそべます").arg(caption) : tr("%1: ペアが たりません").arg(caption);
}

QString EditorTexts::keysText(const QKeySequence& keys)
{
    // The keys as the platform writes them, as in its menus.
    return keys.toString(QKeySequence::NativeText);
}

QString EditorTexts::summary(int pairs, const QStringList& playableCounts)
{
    // The playable counts are joined with the Japanese comma, itself translatable.
    return tr("ペアが %1くみ: %2で あそべます。ゲームは うえの ペアから じゅんに つかいます。")
        .arg(fullWidthNumber(pairs), playableCounts.join(tr("、")));
}

QString EditorTexts::notSavableSummary()
{
    return tr("あかい ところを なおすと、ほぞんできます。");
}

QString EditorTexts::newSetName() { return tr("あたらしい カード"); }

QString EditorTexts::windowTitle(const QString& name, bool isExample)
{
    // "[*]" is where Qt shows the window's unsaved-changes mark.
    return isExample ? tr("%1（おてほん）[*] - カードをつくる").arg(name) : tr("%1[*] - カードをつくる").arg(name);
}

QString EditorTexts::suggestedFileName(const QString& title)
{
    // An empty title gives a default name; ".txt" is added in every case.
    return (title.isEmpty() ? tr("カード") : title) + QStringLiteral(".txt");
}

QString EditorTexts::newFileStatus(const QString& name)
{
    return tr("「%1」は まだ ありません。ほぞんすると できます。").arg(name);
}

QString EditorTexts::openedStatus(const QString& name) { return tr("「%1」を ひらきました。").arg(name); }

QString EditorTexts::exampleStatus(const QString& title)
{
    return tr("おてほんの「%1」です。ほぞんすると、あたらしい ファイルに なります。").arg(title);
}

QString EditorTexts::cannotOpenStatus(const QString& name)
{
    // The reason is the same one given when a card set cannot be opened
    // (CardSetError::CannotOpen).
    return tr("「%1」は ひらけませんでした。%2").arg(name, refusalReason(CardSetError::CannotOpen));
}

QString EditorTexts::repairedNotice(const QString& name, const CardSetReading& refused)
{
    return tr("「%1」は ゲームで よめません（%2）。よめた ことばを ならべました。なおして ほぞんすると、つかえます。")
        .arg(name, refusalInOneLine(refused));
}

QString EditorTexts::tooManyPairsNotice(const QString& name, int pairs)
{
    // kMaxPairs is the most pairs the game uses.
    return tr("「%1」には ペアが %2くみ あります。ゲームで つかうのは %3くみまでです。")
        .arg(name, QString::number(pairs), QString::number(kMaxPairs));
}

QString EditorTexts::notSavedStatus() { return tr("ほぞんしませんでした。"); }

QString EditorTexts::saveOutcome(const SaveOutcome& outcome)
{
    switch (outcome.result) {
    case SaveOutcome::Result::Saved: return savedStatus(outcome.encoding);
    case SaveOutcome::Result::Refused: return refusedStatus(outcome.stoppingProblems);
    case SaveOutcome::Result::Failed: break;
    }
    // A result outside the cases is told as a failure.
    return failedStatus(outcome);
}

QString EditorTexts::saveAsOffer()
{
    return tr("「べつの なまえで ほぞん」で、ほかの ばしょに ほぞんできます。");
}

QString EditorTexts::tooManyPairsQuestion(int pairs)
{
    // The two literals join into one string before tr, so a translator sees the whole question at
    // once.
    return tr("ペアが %1くみ あります。ゲームで つかうのは %2くみまでなので、このままでは あそべません。"
              "このまま ほぞんしますか？")
        .arg(QString::number(pairs), QString::number(kMaxPairs));
}

QString EditorTexts::longTitleWarning()
{
    // Takes no title: it is shown whenever the title is judged too long for the game's button.
    return tr("だいめいが ながすぎて、ゲームの ボタンに はいりきりません。");
}

}  // namespace numorika
