// The card-set tool, run as authors run it.
#include "temp_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <sys/wait.h>

namespace numorika {
namespace {

// What one run of the tool left: the exit status, -1 until the run has ended, and all it wrote to
// standard output and standard error.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool through the shell with each argument in single quotes. Standard output comes
// through the pipe, and standard error goes to stderr.txt in dir, which is read after the tool
// exits. Each run overwrites that file, so runs sharing a dir each see only their own errors.
ToolRun runTool(const std::vector<std::string>& args, const testing::TempDir& dir)
{
    std::string command = NUMORIKA_CARDS_PATH;
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    const auto errPath = dir.path() / "stderr.txt";
    command += " 2>'" + errPath.string() + "'";

    ToolRun run;
    // Reading until fread returns 0 drains the pipe before pclose waits for the tool to exit.
    // WEXITSTATUS takes the exit code from the wait status.
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    run.status = WEXITSTATUS(pclose(pipe));
    std::ifstream err(errPath);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

// Runs the tool with --json on file and expects status 0, printing standard error otherwise.
// Output that is not a JSON object parses to an empty object, so the field checks after it fail.
QJsonObject jsonReport(const std::filesystem::path& file, const testing::TempDir& dir)
{
    const ToolRun run = runTool({"--json", file.string()}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// A value that is not an array gives an empty list, and an item that is not a string becomes an
// empty string.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

TEST(NumorikaCardsJson, EightCardsEndAndTitle)
{
    testing::TempDir dir;
    // Ten items split by ASCII commas, written in code page 932: eight cards, the end marker at
    // index 8 and the title at index 9, so only 8 is playable.
    const QJsonObject report = jsonReport(dir.writeCp932("set.txt", "あ,ア,い,イ,う,ウ,え,エ,end,かな,\n"), dir);
    EXPECT_EQ(report["encoding"].toString(), "cp932");
    EXPECT_EQ(strings(report["items"]), QStringList({"あ", "ア", "い", "イ", "う", "ウ", "え", "エ", "end", "かな"}));
    EXPECT_EQ(report["title"].toString(), "かな");
    EXPECT_EQ(report["title_index"].toInt(), 9);
    EXPECT_EQ(report["playable"].toArray(), QJsonArray({8}));
    EXPECT_TRUE(report["warnings"].toArray().isEmpty());
}

TEST(NumorikaCardsJson, WarnsOfLineBreaksAndUnrecognisedEndMarkers)
{
    testing::TempDir dir;
    // Warnings count items from one. The third item starts with a line break, the sixth is an end
    // marker in a pair's second place, and the ninth is an end marker after a line break, which is
    // not taken as one. So there is no title, and title_index is 0.
    std::string text = "いぬ、犬、\r\nねこ、猫、とり、end、うま、馬、\r\nend、どうぶつ、";
    // Pads the set with 24 one-letter items.
    for (int i = 0; i < 24; ++i)
        text += "x、";
    const QJsonObject report = jsonReport(dir.write("utf8.txt", text), dir);
    EXPECT_EQ(report["encoding"].toString(), "utf-8");
    EXPECT_TRUE(report["title"].isNull());
    EXPECT_EQ(report["title_index"].toInt(), 0);
    EXPECT_TRUE(report["playable"].toArray().isEmpty());
    EXPECT_EQ(strings(report["items"]).size(), 32);
    const QString warnings = strings(report["warnings"]).join("\n");
    EXPECT_TRUE(warnings.contains("3ばんめの「␍␊ねこ」")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("6ばんめの「end」は ペアの 2まいめ")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("9ばんめの「␍␊end」は、くうはく")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("「end」が ないので")) << warnings.toStdString();
}

TEST(NumorikaCardsJson, WarnsOfTextAfterTheTitleButNotOfAFinalLineBreak)
{
    testing::TempDir dir;
    const std::string set = "a,b,c,d,e,f,g,h,end,t,";
    // A line break after the title's delimiter draws no warning. Any text after it draws that
    // single warning.
    EXPECT_TRUE(jsonReport(dir.write("clean.txt", set + "\r\n"), dir)["warnings"].toArray().isEmpty());
    EXPECT_EQ(strings(jsonReport(dir.write("extra.txt", set + "\r\nおまけ"), dir)["warnings"]),
              QStringList({"だいめいの あとの もじは よまれません。"}));
}

// The same checks as the card-set editor's, each after the pair it is in.
TEST(NumorikaCardsJson, WarnsOfWhatTheCardSetEditorChecks)
{
    testing::TempDir dir;
    // Split by the full-width delimiter: pair 2's right card is the capitalised marker, pair 3's
    // right card is empty, and pair 4's left card repeats pair 1's.
    const QJsonObject report =
        jsonReport(dir.write("set.txt", "いぬ、犬、ねこ、End、とり、、いぬ、dog、end、どうぶつ、"), dir);
    EXPECT_EQ(strings(report["warnings"]),
              QStringList({"2ばんめの ペア: 「End」は おわりの しるし「end」に にて いますが、ふつうの カードに なります。",
                           "3ばんめの ペア: みぎの カードに なにも かいて ありません。",
                           "4ばんめの ペア: 1ばんめの ペアにも「いぬ」が あります。ちがう ペアの カードは、おなじ "
                           "もじでも そろいません。"}));
}

TEST(NumorikaCards, RefusedFileGivesStatusOneAndOneLineOnStandardError)
{
    testing::TempDir dir;
    // The last item has no delimiter after it, so the file is refused.
    const ToolRun run = runTool({dir.write("bad.txt", "a,b,c").string()}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Counting newlines checks that the reason takes exactly one line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_NE(run.err.find("「、」がありません"), std::string::npos) << run.err;
}

TEST(BundledCardSets, EveryOnePassesWithoutWarningAndTogetherTheyCoverEveryCount)
{
    // One scratch folder serves every run, and each run's stderr file replaces the last.
    testing::TempDir scratch;
    std::set<int> cardItemCounts;
    for (const auto& entry : std::filesystem::directory_iterator(NUMORIKA_DATA_DIR "/crdir")) {
        SCOPED_TRACE(entry.path().filename().string());
        const QJsonObject report = jsonReport(entry.path(), scratch);
        EXPECT_EQ(report["encoding"].toString(), "cp932");
        EXPECT_FALSE(report["title"].toString().isEmpty());
        EXPECT_EQ(strings(report["warnings"]), QStringList());
        // title_index minus one is the number of card items before the end marker: 9 for a set of
        // 8 cards gives 8.
        cardItemCounts.insert(report["title_index"].toInt() - 1);
    }
    for (int count : {8, 10, 12, 16, 30})
        EXPECT_TRUE(cardItemCounts.contains(count)) << "no set of exactly " << count << " card items";
}

}  // namespace
}  // namespace numorika
