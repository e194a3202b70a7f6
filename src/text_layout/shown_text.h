// A card's text taken apart once: the letters it shows, the readings written
// over some of them (｜漢字《かんじ》, 漢字《かんじ》), and the words it says.
#pragma once

#include <QList>
#include <QString>

namespace numorika {

// A text as a card shows it. Offsets count UTF-16 code units of letters.
struct ShownText {
    struct Reading {
        qsizetype begin = 0;
        qsizetype end = 0;
        QString kana;
    };
    // The letters, line breaks turned into line breaks of a layout.
    QString letters;
    // Which letters each reading stands over, in the order of the text; a
    // QList, so that a text looked up again is handed over without a copy.
    QList<Reading> readings;
    // The text as it is read aloud: each reading in place of the letters it
    // stands over, the line breaks as written.
    QString asRead;
};

// The text's letters, its readings taken out, and the text as it is read.
// A text is taken apart once: a face is drawn, fitted and named again and
// again, and the answer for a text seen before is the one kept.
ShownText shownText(const QString& text);

// A card's text as it is read aloud, so that a voice reads the kanji as the
// card means them.
QString textAsRead(const QString& text);

}  // namespace numorika
