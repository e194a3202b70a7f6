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

// The outcome of one run of the tool: its exit status, its standard output and its standard error.
// The status starts at -1 until runTool sets it.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Builds a shell command from the tool's path and each argument in single quotes. Standard error
// goes to stderr.txt in dir and standard output is read through the pipe. Each call overwrites
// that file, so err holds only the latest run's messages.
ToolRun runTool(const std::vector<std::string>& args, const testing::TempDir& dir)
{
    std::string command = NUMORIKA_CARDS_PATH;
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    const auto errPath = dir.path() / "stderr.txt";
    command += " 2>'" + errPath.string() + "'";

    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    // Reads until fread returns 0, which happens at the end of the tool's output. Reading all of
    // it before pclose keeps the tool from blocking on a full pipe.
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    // pclose waits for the tool and returns a wait status. WEXITSTATUS takes the exit code, 0 to
    // 255, from it.
    run.status = WEXITSTATUS(pclose(pipe));
    // The file is read only after pclose, so the tool has finished writing it.
    std::ifstream err(errPath);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

// Runs the tool with --json on one file and expects the given exit status, printing standard error
// if it differs. If the output is not a JSON object, the result is an empty object, so the
// caller's field checks fail instead of crashing.
QJsonObject jsonReport(const std::filesystem::path& file, const testing::TempDir& dir, int status = 0)
{
    const ToolRun run = runTool({"--json", file.string()}, dir);
    EXPECT_EQ(run.status, status) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// Turns a JSON array into strings. Items that are not strings become empty strings, and a value
// that is not an array gives an empty list.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// "end" and the title stay in items. title_index 9 is the title's position counted from 0, and 8
// is the one playable card count.
TEST(NumorikaCardsJson, EightCardsEndAndTitle)
{
    testing::TempDir dir;
    const QJsonObject report = jsonReport(dir.writeCp932("set.txt", "あ,ア,い,イ,う,ウ,え,エ,end,かな,\n"), dir);
    EXPECT_EQ(report["encoding"].toString(), "cp932");
    EXPECT_EQ(strings(report["items"]), QStringList({"あ", "ア", "い", "イ", "う", "ウ", "え", "エ", "end", "かな"}));
    EXPECT_EQ(report["title"].toString(), "かな");
    EXPECT_EQ(report["title_index"].toInt(), 9);
    EXPECT_EQ(report["playable"].toArray(), QJsonArray({8}));
    EXPECT_TRUE(report["warnings"].toArray().isEmpty());
}

// Items trace as いぬ 0, 犬 1, ␍␊ねこ 2, 猫 3, とり 4, end 5, うま 6, 馬 7, ␍␊end 8 and どうぶつ 9. The line
// breaks stay inside the items they start, and none of the ends counts as a marker, so there is no
// title.
TEST(NumorikaCardsJson, WarnsOfLineBreaksAndUnrecognisedEndMarkers)
{
    testing::TempDir dir;
    std::string text = "いぬ、犬、\r\nねこ、猫、とり、end、うま、馬、\r\nend、どうぶつ、";
    // The 24 extra items push the set past 30 cards. Reading stops at item 32, the 22nd "x".
    for (int i = 0; i < 24; ++i)
        text += "x、";
    // Exit status 3 is a set that is read but cannot be played.
    const QJsonObject report = jsonReport(dir.write("utf8.txt", text), dir, 3);
    EXPECT_EQ(report["encoding"].toString(), "utf-8");
    EXPECT_TRUE(report["title"].isNull());
    EXPECT_EQ(report["title_index"].toInt(), 0);
    EXPECT_TRUE(report["playable"].toArray().isEmpty());
    EXPECT_EQ(strings(report["items"]).size(), 32);
    const QString warnings = strings(report["warnings"]).join("\n");
    EXPECT_TRUE(warnings.contains("2ばんめの ペア: 「␍␊ねこ」の はじめか おわりに")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("3ばんめの ペア: 「end」は おわりの しるしなので")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("5ばんめの ペア: 「␍␊end」は ふつうの カードに なります")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("15ペア（30まい）までです。32ばんめの「x」で よむのを やめました。"))
        << warnings.toStdString();
}

// The same set twice: a line break after the title's comma passes without a warning, but text
// after that line break gets one.
TEST(NumorikaCardsJson, WarnsOfTextAfterTheTitleButNotOfAFinalLineBreak)
{
    testing::TempDir dir;
    const std::string set = "a,b,c,d,e,f,g,h,end,t,";
    EXPECT_TRUE(jsonReport(dir.write("clean.txt", set + "\r\n"), dir)["warnings"].toArray().isEmpty());
    EXPECT_EQ(strings(jsonReport(dir.write("extra.txt", set + "\r\nおまけ"), dir)["warnings"]),
              QStringList({"だいめいの あとの もじは よまれません。"}));
}

// The same checks as the card-set editor's, each after the pair it is in.
TEST(NumorikaCardsJson, WarnsOfWhatTheCardSetEditorChecks)
{
    testing::TempDir dir;
    // Pairs trace as (いぬ, 犬), (ねこ, End), (とり, empty) and (いぬ, dog). Pairs 2, 3 and 4 each get one
    // warning, and "end" then ends the set before どうぶつ.
    const QJsonObject report =
        jsonReport(dir.write("set.txt", "いぬ、犬、ねこ、End、とり、、いぬ、dog、end、どうぶつ、"), dir);
    EXPECT_EQ(strings(report["warnings"]),
              QStringList({"2ばんめの ペア: 「End」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。",
                           "3ばんめの ペア: みぎの カードに なにも かいて ありません。",
                           "4ばんめの ペア: 1ばんめの ペアにも「いぬ」が あります。ちがう ペアの カードは、おなじ "
                           "もじでも そろいません。"}));
}

TEST(NumorikaCardsJson, WarnsOfPicturesThatCannotBeShownWithTheirPair)
{
    testing::TempDir dir;
    dir.folder("e");
    // A readable SVG in a subfolder, named by a path relative to the set's folder, so the first
    // pair gets no warning.
    dir.write("e/いぬ.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='5' height='5'/></svg>");
    dir.write("ねこ.png", "no picture");
    dir.write("outside.png", "");
    const QJsonObject report = jsonReport(
        dir.write("set.txt", "e/いぬ.svg、いぬ、ねこ.png、ねこ、とり、とり.jpg、../outside.png、うま、end、え、"), dir);
    EXPECT_EQ(strings(report["warnings"]),
              QStringList({"2ばんめの ペア: 「ねこ.png」は よめない えか、おおきすぎる えです。カードには なまえが でます。",
                           "3ばんめの ペア: 「とり.jpg」の えの ファイルが ありません。カードには なまえが でます。",
                           "4ばんめの ペア: 「../outside.png」は カードの ファイルの フォルダの そとに あります。"
                           "カードには なまえが でます。"}));
}

TEST(NumorikaCardsJson, WarnsOfACp932SetThatAlsoReadsAsUtf8AndTellsOfTheByteOrderMark)
{
    testing::TempDir dir;
    // In code page 932; in UTF-8 it reads as "Ⱥ,Ⱥ,ż,ż,Ƹ,Ƹ,ϸ,ϸ,end,t,".
    const std::string katakana = *encodeCp932("ﾈｺ,ﾈｺ,ﾅｼ,ﾅｼ,ﾆｸ,ﾆｸ,ﾏｸ,ﾏｸ,end,t,\r\n");
    const QJsonObject cp932 = jsonReport(dir.write("cp932.txt", katakana), dir);
    EXPECT_EQ(cp932["encoding"].toString(), "cp932");
    const QStringList warnings = strings(cp932["warnings"]);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("UTF-8 としても よめます")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("BOM")) << warnings[0].toStdString();

    // EF BB BF is the UTF-8 byte-order mark. With it, the same bytes are read as UTF-8, and the
    // warning that they could also be UTF-8 is not given.
    const QJsonObject utf8 = jsonReport(dir.write("utf8.txt", "\xEF\xBB\xBF" + katakana), dir);
    EXPECT_EQ(utf8["encoding"].toString(), "utf-8");
    EXPECT_EQ(strings(utf8["items"]).first(), "Ⱥ");
    EXPECT_FALSE(strings(utf8["warnings"]).join("").contains("UTF-8 としても"));
}

// Windows Notepad's "Unicode": UTF-16 after its byte-order mark, in either
// byte order, read as the game reads it.
TEST(NumorikaCardsJson, ReadsUtf16WithItsByteOrderMarkInEitherByteOrder)
{
    testing::TempDir dir;
    const std::string set = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、\r\n";
    // Both byte orders go through the same file name, and each pass rewrites the file before the
    // tool reads it.
    for (const auto& [encoding, name] :
         {std::pair{TextEncoding::Utf16Le, "utf-16le"}, std::pair{TextEncoding::Utf16Be, "utf-16be"}}) {
        SCOPED_TRACE(name);
        const auto file = dir.write("notepad.txt", std::string(byteOrderMark(encoding)) + *encodeText(set, encoding));
        const QJsonObject report = jsonReport(file, dir);
        EXPECT_EQ(report["encoding"].toString(), name);
        EXPECT_EQ(strings(report["items"]).first(), "いぬ");
        EXPECT_EQ(report["title"].toString(), "どうぶつ");
        EXPECT_EQ(report["playable"].toArray(), QJsonArray({8}));
        EXPECT_TRUE(report["warnings"].toArray().isEmpty());
    }
}

// Only "end" and "ｅｎｄ" end a set: what looks like them is a card.
TEST(NumorikaCardsJson, WarnsOfWhatLooksLikeTheEndMarkerButIsNot)
{
    testing::TempDir dir;
    // Each lookalike stands second in a pair after a and b, so the one warning is on pair 2. The
    // real "end" after f still ends a set of 8 cards, and the run exits with status 0.
    for (const std::string marker : {"END", "End", " end", "ｅｎｄ　", "ＥＮＤ"}) {
        const QJsonObject report = jsonReport(dir.write("set.txt", "a,b," + marker + ",t,c,d,e,f,end,x,"), dir);
        const QStringList warnings = strings(report["warnings"]);
        ASSERT_EQ(warnings.size(), 1) << marker;
        EXPECT_TRUE(warnings[0].startsWith("2ばんめの ペア: 「")) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].endsWith("おわりの しるしは「end」か「ｅｎｄ」だけです。")) << warnings[0].toStdString();
    }
}

// The readings written over a card's kanji show beside its pair, each after
// its letters; the JSON gives them item by item.
TEST(NumorikaCards, ShowsTheReadingsOverACardsKanjiAndWarnsOfOneLeftOpen)
{
    testing::TempDir dir;
    const std::string set =
        dir.writeCp932("yomi.txt", "猫《ねこ》,cat,大《おお》きい｜小鳥《ことり》,bird,犬《いぬ,dog,牛,cow,end,どうぶつ,").string();
    const ToolRun run = runTool({set}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    // A pair whose readings are shown gets a ふりがな line under it. The pair with the bracket left
    // open gets none, so pair 4's line follows it directly.
    for (const char* expected : {"1. 「猫《ねこ》」「cat」\n     ふりがな: 「猫（ねこ）」「cat」\n",
                                 "2. 「大《おお》きい｜小鳥《ことり》」「bird」\n     ふりがな: 「大（おお）きい小鳥（ことり）」「bird」\n",
                                 "3. 「犬《いぬ」「dog」\n  4. 「牛」「cow」\n",
                                 "ちゅうい: 3ばんめの ペア: 「犬《いぬ」の「《」を とじる「》」が ありません。"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;

    const QJsonObject report = jsonReport(set, dir);
    const QJsonArray readings = report["readings"].toArray();
    // One list of readings for each of the 10 items, including "end" and the title.
    ASSERT_EQ(readings.size(), 10);
    EXPECT_EQ(readings[0].toArray(), QJsonArray({QJsonArray{"猫", "ねこ"}}));
    EXPECT_EQ(readings[2].toArray(), QJsonArray({QJsonArray{"大", "おお"}, QJsonArray{"小鳥", "ことり"}}));
    // Item 4, 犬《いぬ, has no readings because its bracket is never closed.
    for (int plain : {1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(readings[plain].toArray().isEmpty()) << plain;
}

TEST(NumorikaCards, SetTooSmallForEightCardsSaysHowManyPairsAreMissing)
{
    testing::TempDir dir;
    // Two pairs make 4 cards. Eight cards need 4 pairs, so 2 are missing, and the exit status is
    // 3.
    const ToolRun run = runTool({dir.write("small.txt", "a,b,c,d,end,t,").string()}, dir);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.out.find("８まいで あそぶには、ペアが あと 2こ いります。"), std::string::npos) << run.out;
}

// A refused file gets its reasons and its warnings, which is when its author
// needs them most.
TEST(NumorikaCards, RefusedFileGivesStatusOneWithReasonsAndWarnings)
{
    testing::TempDir dir;
    // Items trace as a, b, ␍␊c, d and e・f, and then g has no comma after it. The file is refused
    // with status 1, and everything, warnings included, goes to standard error.
    const ToolRun run = runTool({dir.write("bad.txt", "a,b,\r\nc,d,e・f,g").string()}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    for (const char* expected : {"bad.txt: カードに できません。", "さいごのことばのあとに「、」がありません。",
                                 "よめた ことばは 5こ です。", "「、」の かわりに「・」で ことばを くぎって",
                                 "ちゅうい: 2ばんめの ペア: 「␍␊c」の はじめか おわりに"})
        EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
}

// The refusal names the word meant to end the set, once.
TEST(NumorikaCards, AnEndInCapitalsIsNamedOnceAsNoEndMarker)
{
    testing::TempDir dir;
    // With no real end marker the file is refused.
    const ToolRun run = runTool({dir.write("caps.txt", "a,b,c,d,e,f,g,h,END,t,").string()}, dir);
    EXPECT_EQ(run.status, 1);
    const std::string told = "「END」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。";
    const std::size_t first = run.err.find(told);
    EXPECT_NE(first, std::string::npos) << run.err;
    // Searching again from just past the first match shows the message appears once.
    EXPECT_EQ(run.err.find(told, first + 1), std::string::npos) << run.err;
}

TEST(NumorikaCards, HelpTellsTheExitStatusesAndWrongUseGivesTwo)
{
    testing::TempDir dir;
    for (const char* flag : {"--help", "-h"}) {
        const ToolRun help = runTool({flag}, dir);
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("おわりの ばんごう"), std::string::npos) << help.out;
    }
    // Without any file the status is 2. --json takes exactly one file, so two files also give 2.
    EXPECT_EQ(runTool({}, dir).status, 2);
    EXPECT_EQ(runTool({"--json", "a.txt", "b.txt"}, dir).status, 2);
    const ToolRun unknown = runTool({"--jsn", "a.txt"}, dir);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("jsn"), std::string::npos) << unknown.err;
    const ToolRun version = runTool({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("numorika-cards 1."), std::string::npos) << version.out;
}

// With several files the worst decides: refused over unplayable over playable.
TEST(NumorikaCards, ExitStatusIsTheWorstOfItsFiles)
{
    testing::TempDir dir;
    const std::string good = dir.write("good.txt", "a,b,c,d,e,f,g,h,end,t,").string();
    const std::string small = dir.write("small.txt", "a,b,end,t,").string();
    const std::string bad = dir.write("bad.txt", "a,b").string();
    // Status 3 beats 0, and status 1 beats 3 wherever the refused file stands in the list.
    EXPECT_EQ(runTool({good, small}, dir).status, 3);
    EXPECT_EQ(runTool({small, bad, good}, dir).status, 1);
    EXPECT_EQ(runTool({good}, dir).status, 0);
}

// Checks every .txt set the game ships: each must be read as cp932, have a title and give no
// warning.
TEST(BundledCardSets, EveryOnePassesWithoutWarningAndTogetherTheyCoverEveryCount)
{
    testing::TempDir scratch;
    std::set<int> cardItemCounts;
    for (const auto& entry : std::filesystem::directory_iterator(NUMORIKA_DATA_DIR "/crdir")) {
        // The pictures' folder beside the sets.
        if (entry.path().extension() != ".txt")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        // The scratch folder only holds standard error for each run.
        const QJsonObject report = jsonReport(entry.path(), scratch);
        EXPECT_EQ(report["encoding"].toString(), "cp932");
        EXPECT_FALSE(report["title"].toString().isEmpty());
        EXPECT_EQ(strings(report["warnings"]), QStringList());
        // The end marker sits just before the title, so title_index minus 1 is the number of card
        // items. In the first test, 9 − 1 = 8.
        cardItemCounts.insert(report["title_index"].toInt() - 1);
    }
    for (int count : {8, 10, 12, 16, 30})
        EXPECT_TRUE(cardItemCounts.contains(count)) << "no set of exactly " << count << " card items";
}

}  // namespace
}  // namespace numorika
