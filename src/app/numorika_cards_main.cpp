// numorika-cards: reads card-set files exactly as the game does and tells
// their authors what the game will make of them. See usage() below.

#include "cards/card_readings.h"
#include "cards/card_set_checks.h"
#include "cards/card_set_report.h"
#include "messages/card_set_messages.h"
#include "text_layout/card_picture_file.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace numorika;

// How each file went, worst last; the tool exits with the worst.
enum Status { Playable = 0, Refused = 1, WrongUse = 2, FillsNoCount = 3 };

// What the tool says, in one place.

QString usageText()
{
    // The exit numbers listed here must match the Status values: 0 Playable, 1 Refused, 2
    // WrongUse, 3 FillsNoCount.
    return QStringLiteral("つかいかた: numorika-cards FILE...\n"
              "            numorika-cards --json FILE\n"
              "            numorika-cards --version\n"
              "\n"
              "カードの ファイルを ゲームと おなじように よんで、だいめい、ペア、あそべる まいすう、\n"
              "ちゅういする ところを しめします。--json は おなじ ことを JSON で だします。\n"
              "\n"
              "おわりの ばんごう:\n"
              "  0  どの ファイルも あそべます\n"
              "  1  カードに できない ファイルが あります（ゲームも よみません）\n"
              "  2  つかいかたが ちがいます\n"
              "  3  よめますが、どの まいすうでも あそべない ファイルが あります\n");
}

QString refusedHeading() { return QStringLiteral("カードに できません。"); }
QString titleLabel() { return QStringLiteral("だいめい: "); }
QString noneText() { return QStringLiteral("（なし）"); }
QString encodingLabel() { return QStringLiteral("もじ: "); }
QString pairsLabel() { return QStringLiteral("ペア: "); }
QString countsLabel() { return QStringLiteral("あそべる まいすう:"); }
QString warningLabel() { return QStringLiteral("ちゅうい: "); }
QString readingsLabel() { return QStringLiteral("ふりがな: "); }

// toStdString gives UTF-8, so the Japanese labels reach the terminal as UTF-8 bytes.
std::string out(const QString& text)
{
    return text.toStdString();
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QJsonArray jsonTexts(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

// How the file is laid out, then the checks of its cards, as the card-set
// editor makes them (the pairs a set too small for any game lacks are told
// by the first), and its pictures that cannot be shown.
QStringList warningTexts(const CardSetReading& reading, const std::vector<CardSetWarning>& warnings,
                         const std::filesystem::path& setFolder)
{
    // A refused file still has what the reader found, so its cards are checked too.
    const CardSetFile& cards = reading.cards ? *reading.cards : reading.found;
    QStringList texts;
    for (const CardSetWarning& warning : warnings)
        texts << warningText(warning);
    // TooFewPairs is left out because the layout warnings already report it.
    for (const SetProblem& problem : checkCardSet(pairedSet(cards))) {
        // The refusal already says that only "end" ends a set.
        const bool toldInRefusal = !reading.cards && problem.kind == ProblemKind::LooksLikeEndMarker &&
                                   reading.error == CardSetError::NoEndMarker;
        if (problem.kind != ProblemKind::TooFewPairs && !toldInRefusal)
            texts << problemWithPlace(problem);
    }
    // Pictures are looked up relative to the set's own folder.
    for (const SetProblem& problem : checkPictures(pairedSet(cards), pictureCheck(setFolder)))
        texts << problemWithPlace(problem);
    return texts;
}

// The readings over an item's letters, each as [letters, reading].
QJsonArray jsonReadings(const std::string& item)
{
    QJsonArray readings;
    // Pieces without a reading are dropped, so a card without readings gives an empty array.
    for (const TextWithReading& piece : readingsOf(item))
        if (!piece.reading.empty())
            readings.append(QJsonArray{qs(piece.base), qs(piece.reading)});
    return readings;
}

// A card as a terminal can show it: each reading in brackets after its
// letters, 猫（ねこ）.
std::string withReadingsInBrackets(const std::string& item)
{
    std::string shown;
    // For pieces 猫 with reading ねこ and が with none, shown becomes 猫（ねこ）が before invisible
    // characters are marked.
    for (const TextWithReading& piece : readingsOf(item))
        shown += piece.reading.empty() ? piece.base : piece.base + "（" + piece.reading + "）";
    return withInvisiblesShown(shown);
}

void printJson(const CardSetFile& cards, const QStringList& warnings, const QStringList& refusal)
{
    QJsonArray items;
    QJsonArray readings;
    // readings[i] belongs to items[i]: both arrays are filled in the same loop over every item
    // read.
    for (int i = 0; i < cards.itemsRead; ++i) {
        items.append(qs(cards.items[i]));
        readings.append(jsonReadings(cards.items[i]));
    }
    QJsonArray playable;
    for (int count : playableCounts(cards.titleIndex))
        playable.append(count);

    QJsonObject report;
    report["encoding"] = encodingName(cards.encoding);
    report["items"] = items;
    report["readings"] = readings;
    // The title is JSON null when the set has none, not an empty string.
    report["title"] = cards.title ? QJsonValue(qs(*cards.title)) : QJsonValue(QJsonValue::Null);
    report["title_index"] = cards.titleIndex;
    report["playable"] = playable;
    report["warnings"] = jsonTexts(warnings);
    if (!refusal.isEmpty())
        report["refused"] = jsonTexts(refusal);
    std::cout << QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

void printReport(const std::string& path, const CardSetFile& cards, const QStringList& warnings)
{
    // With a title at titleIndex 9, the cards are the 8 items before it, shown as 4 pairs; without
    // a title, every item read is a card.
    const int cardItems = cards.title ? cards.titleIndex - 1 : cards.itemsRead;
    std::cout << path << "\n";
    std::cout << "  " << out(titleLabel()) << (cards.title ? withInvisiblesShown(*cards.title) : out(noneText())) << "\n";
    std::cout << "  " << out(encodingLabel()) << encodingName(cards.encoding) << "\n";
    std::cout << "  " << out(pairsLabel()) << cardItems / 2 << "\n";
    std::cout << "  " << out(countsLabel());
    for (int count : playableCounts(cards.titleIndex))
        std::cout << " " << count;
    // The none marker is printed when titleIndex is below the smallest card count, so the line
    // does not end bare.
    std::cout << (cards.titleIndex < kCardCounts.front() ? " " + out(noneText()) : "") << "\n";
    // i + 1 < cardItems stops before an odd last item, which has no partner; pairs are numbered
    // from 1.
    for (int i = 0; i + 1 < cardItems; i += 2) {
        std::cout << "  " << i / 2 + 1 << ". 「" << withInvisiblesShown(cards.items[i]) << "」「"
                  << withInvisiblesShown(cards.items[i + 1]) << "」\n";
        // The readings line appears only when one of the two cards has readings.
        if (hasReadings(cards.items[i]) || hasReadings(cards.items[i + 1]))
            std::cout << "     " << out(readingsLabel()) << "「" << withReadingsInBrackets(cards.items[i]) << "」「"
                      << withReadingsInBrackets(cards.items[i + 1]) << "」\n";
    }
    for (const QString& warning : warnings)
        std::cout << "  " << out(warningLabel() + warning) << "\n";
}

// Why the file is no card set, and the traps in what the reader found.
void printRefusal(const std::string& path, const QStringList& reasons, const QStringList& warnings)
{
    // Refusals go to stderr, so stdout holds only reports of sets that can be read.
    std::cerr << path << ": " << out(refusedHeading()) << "\n";
    for (const QString& reason : reasons)
        std::cerr << "  " << out(reason) << "\n";
    for (const QString& warning : warnings)
        std::cerr << "  " << out(warningLabel() + warning) << "\n";
}

Status report(const std::string& path, bool json)
{
    const CardSetReading reading = readCardSetFile(path);
    const CardSetFile& cards = reading.cards ? *reading.cards : reading.found;
    FileByteSource source(path);
    std::error_code noFolder;
    // The warnings need the file's bytes as well; when it cannot be opened again, only the checks
    // of its cards are given. If the path cannot be made absolute, the picture folder is empty.
    const QStringList warnings =
        warningTexts(reading, source.isOpen() ? cardSetWarnings(cards, source) : std::vector<CardSetWarning>{},
                     std::filesystem::absolute(path, noFolder).parent_path());
    const QStringList refusal = reading.cards ? QStringList() : refusalReasons(reading);
    // JSON is printed for refused files too, with a "refused" key that is absent otherwise.
    if (json)
        printJson(cards, warnings, refusal);
    else if (reading.cards)
        printReport(path, cards, warnings);
    else
        printRefusal(path, refusal, warnings);
    if (!reading.cards)
        return Refused;
    // A file that is read but fills no card count exits as FillsNoCount.
    return playableCounts(cards.titleIndex).empty() ? FillsNoCount : Playable;
}

// Refused files count worst, then files that fill no count.
int severity(Status status)
{
    // The ranking differs from the enum values: Refused (1) outranks FillsNoCount (3). For a
    // refused file followed by one that fills no count, the tool exits with 1.
    switch (status) {
    case Playable: return 0;
    case FillsNoCount: return 1;
    case Refused: return 2;
    case WrongUse: return 3;
    }
    return 0;
}

// Returns the status so that main can return it as the exit code: 0 with help on stdout, 2 with a
// mistake on stderr.
int usage(std::ostream& stream, Status status)
{
    stream << out(usageText());
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    // Pictures are drawn to be checked, SVG's letters too, which needs Qt
    // Gui; the tool shows no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMORIKA_VERSION));
    QCommandLineParser parser;
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addOption(jsonOption);
    // parse rather than process, so an unknown option exits with 2 and this tool's usage instead
    // of Qt's own exit.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << out(parser.errorText()) << "\n";
        return usage(std::cerr, WrongUse);
    }
    if (parser.isSet(helpOption))
        return usage(std::cout, Playable);
    if (parser.isSet(versionOption)) {
        std::cout << "numorika-cards " << NUMORIKA_VERSION << "\n";
        return Playable;
    }
    const bool json = parser.isSet(jsonOption);
    const QStringList files = parser.positionalArguments();
    // --json takes exactly one file, so that stdout holds a single JSON document.
    if (files.isEmpty() || (json && files.size() != 1))
        return usage(std::cerr, WrongUse);

    Status worst = Playable;
    for (const QString& file : files) {
        // encodeName gives the bytes the file system expects, so names outside ASCII open as
        // typed.
        const Status status = report(QFile::encodeName(file).toStdString(), json);
        if (severity(status) > severity(worst))
            worst = status;
    }
    return worst;
}
