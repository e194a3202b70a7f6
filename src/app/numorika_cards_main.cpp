// numorika-cards: reads card-set files exactly as the game does and tells
// their authors what the game will make of them.
//
//   numorika-cards FILE...      a report for each file
//   numorika-cards --json FILE  one JSON object, for tools

#include "cards/card_set_checks.h"
#include "cards/card_set_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace numorika;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QJsonArray jsonStrings(const std::vector<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(qs(text));
    return array;
}

void printJson(const CardSetFile& cards, const std::vector<std::string>& warnings)
{
    QJsonArray items;
    for (int i = 0; i < cards.itemsRead; ++i)
        items.append(qs(cards.items[i]));
    QJsonArray playable;
    for (int count : playableCounts(cards.titleIndex))
        playable.append(count);

    QJsonObject report;
    report["encoding"] = encodingName(cards.encoding);
    report["items"] = items;
    report["title"] = cards.title ? QJsonValue(qs(*cards.title)) : QJsonValue(QJsonValue::Null);
    report["title_index"] = cards.titleIndex;
    report["playable"] = playable;
    report["warnings"] = jsonStrings(warnings);
    std::cout << QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

void printReport(const std::string& path, const CardSetFile& cards, const std::vector<std::string>& warnings)
{
    const int cardItems = cards.title ? cards.titleIndex - 1 : cards.itemsRead;
    std::cout << path << "\n";
    std::cout << "  だいめい: " << (cards.title ? withInvisiblesShown(*cards.title) : "（なし）") << "\n";
    std::cout << "  もじ: " << encodingName(cards.encoding) << "\n";
    std::cout << "  ペア: " << cardItems / 2 << "\n";
    std::cout << "  あそべる まいすう:";
    for (int count : playableCounts(cards.titleIndex))
        std::cout << " " << count;
    std::cout << (cards.titleIndex < kCardCounts.front() ? " （なし）\n" : "\n");
    for (int i = 0; i + 1 < cardItems; i += 2)
        std::cout << "  " << i / 2 + 1 << ". 「" << withInvisiblesShown(cards.items[i]) << "」「"
                  << withInvisiblesShown(cards.items[i + 1]) << "」\n";
    for (const std::string& warning : warnings)
        std::cout << "  ちゅうい: " << warning << "\n";
}

int usage()
{
    std::cerr << "usage: numorika-cards FILE...\n       numorika-cards --json FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool json = !args.empty() && args.front() == "--json";
    if (json)
        args.erase(args.begin());
    if (args.empty() || (json && args.size() != 1))
        return usage();

    int status = 0;
    for (const std::string& path : args) {
        const CardSetReading reading = readCardSetFile(path);
        if (!reading.cards) {
            std::cerr << path << ": カードに できません: " << describe(reading.error) << "\n";
            status = 1;
            continue;
        }
        std::vector<std::string> warnings = cardSetWarnings(*reading.cards, path);
        // The checks the card-set editor makes, too.
        for (const SetProblem& problem : checkCardSet(pairedSet(*reading.cards)))
            warnings.push_back(describeWithPlace(problem));
        if (json)
            printJson(*reading.cards, warnings);
        else
            printReport(path, *reading.cards, warnings);
    }
    return status;
}
