// What the card-set editor says, in one place: its captions, the names
// screen readers read, and its status lines.
#pragma once

#include "cards/card_set_draft.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

namespace numorika {

class EditorTexts {
public:
    static QString windowCaption();
    static QString heading();
    static QString setTitleCaption();
    static QString firstCardsCaption();
    static QString secondCardsCaption();
    static QString problemsCaption();
    // A card field's name for screen readers: which pair, which side
    // (「3くみめ　ひだり」), in kana and ASCII digits, as espeak-ng reads them.
    static QString cardName(int pair, int side);
    static QString addPairCaption();
    static QString removePairCaption();
    static QString moveUpCaption();
    static QString moveDownCaption();
    static QString undoCaption();
    static QString redoCaption();
    static QString openCaption();
    static QString exampleCaption();
    static QString saveCaption();
    static QString saveAsCaption();
    static QString playCaption();
    static QString closeCaption();
    static QString readingsCaption();
    static QString previewCaption();
    static QString previewName(int side, const QString& spoken);
    static QString countsCaption();
    static QString countName(const QString& caption, bool fills);
    // The keys that do what a button does, as the desktop writes them.
    static QString keysText(const QKeySequence& keys);

    // The line under the counts: what the game will do with the set, which
    // is what saving it will do.
    static QString summary(int pairs, const QStringList& playableCounts);
    static QString notSavableSummary();

    static QString newSetName();
    static QString windowTitle(const QString& name, bool isExample);
    static QString suggestedFileName(const QString& title);

    static QString newFileStatus(const QString& name);
    static QString openedStatus(const QString& name);
    static QString exampleStatus(const QString& title);
    static QString cannotOpenStatus(const QString& name);
    // The one line at the top about a file the game refuses, or holds more
    // pairs than it plays: what was wrong and what the editor made of it.
    // A file of no words at all has nothing to mend.
    static QString repairedNotice(const QString& name, const CardSetReading& refused, bool hasWords);
    // The line at the top about a file the editor could not read whole.
    static QString notReadWholeNotice(const QString& name, NotReadWhole why);
    static QString tooManyPairsNotice(const QString& name, int pairs);
    static QString notSavedStatus();
    static QString saveOutcome(const SaveOutcome& outcome);
    static QString saveAsOffer();
    static QString tooManyPairsQuestion(int pairs);
    static QString longTitleWarning();
    static QString readingsProposedStatus(const QString& card);
    static QString noReadingsToProposeStatus(const QString& card);
    static QString noCardForReadingsStatus();
    static QString pairRemovedStatus(int pair, const QString& first, const QString& second);
    // What the window shows, as a screen reader's Japanese voice can read
    // it: full-width digits, which it passes over in silence, in ASCII.
    static QString asHeard(const QString& shown);
};

}  // namespace numorika
