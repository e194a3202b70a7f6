// Bad inputs a player can hand the game, each answered with a plain message
// or a quiet fallback: the card set already loaded stays as it was and
// nothing hangs. The README lists what the player sees for each.
#include "cards/card_set_reader.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace numorika {
namespace {

using testing::GameRig;
using testing::kAnimals;
using testing::control;
using ::testing::ElementsAre;


struct BadFile {
    const char* name;
    // Makes the bad file in dir and gives the path the dialog answers with.
    std::function<std::filesystem::path(const testing::TempDir& dir)> make;
    // What the refusal must name after the file's name: what is wrong, in
    // the words the player acts on.
    const char* reason;
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class BadCardSetFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadCardSetFile, IsRefusedAndTheLoadedSetStays)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(kAnimals);
    const CardSet before = rig.settings.cards;

    const std::filesystem::path file = GetParam().make(dir);
    rig.loadCardSet(file.string());

    const std::string start = testing::refusalStart(file.filename().string(), "");
    ASSERT_THAT(rig.dialogs.messages, ElementsAre(::testing::StartsWith(start)));
    EXPECT_THAT(rig.dialogs.messages[0].substr(start.size()), ::testing::HasSubstr(GetParam().reason));
    EXPECT_EQ(rig.settings.cards.items, before.items);
    EXPECT_EQ(rig.settings.cards.title, "どうぶつ");
    rig.start();
    EXPECT_NE(rig.title.board(), nullptr) << "the loaded set no longer plays";
}

auto bytes(const char* name, std::string content)
{
    return [name, content](const testing::TempDir& dir) { return dir.write(name, content); };
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, BadCardSetFile,
    ::testing::Values(
        BadFile{"EmptyFile", bytes("empty.txt", ""), "なにも かいて ありません"},
        BadFile{"Folder", [](const testing::TempDir& dir) { return dir.path(); }, "ひらけ"},
        BadFile{"RemovedBeforeReading",
                [](const testing::TempDir& dir) {
                    const auto path = dir.write("gone.txt", "a,b,");
                    std::filesystem::remove(path);
                    return path;
                },
                "ひらけ"},
        BadFile{"NamedPipe",
                [](const testing::TempDir& dir) {
                    const auto path = dir.path() / "pipe.txt";
                    mkfifo(path.c_str(), 0600);
                    return path;
                },
                "ひらけ"},
        BadFile{"Device",
                [](const testing::TempDir& dir) {
                    const auto path = dir.path() / "zero.txt";
                    std::filesystem::create_symlink("/dev/zero", path);
                    return path;
                },
                "ひらけ"},
        BadFile{"Binary", bytes("game.txt", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0", 12)), "よめない"},
        BadFile{"InvalidCp932", bytes("bad.txt", "a,b,\x81\x20,end,t,"), "よめない"},
        BadFile{"CutOffDoubleByte", bytes("cut.txt", "a,b,c,d,e,f,g,h,end,\x82"), "よめない"},
        BadFile{"NulByte", bytes("nul.txt", std::string("a,b,c,\0,e,f,g,h,end,t,", 22)), "よめない"},
        BadFile{"HugeFileWithoutDelimiter", bytes("huge.txt", std::string(20 << 20, 'a')), "「、」"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadInputs, FileWithoutReadPermissionIsRefused)
{
    testing::TempDir dir;
    const auto path = dir.write("secret.txt", "a,b,c,d,e,f,g,h,end,t,");
    chmod(path.c_str(), 0);
    chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(testing::holdsForNobody([&] {
        const CardSetReading reading = readCardSetFile(path);
        return !reading.cards && reading.error == CardSetError::CannotOpen;
    }));
}

TEST(BadInputs, AnItemOfAMegabytePlaysCutAtTheCardsEdge)
{
    testing::TempDir dir;
    std::string longItem;
    for (int i = 0; i < 350000; ++i)
        longItem += "あ";
    GameRig rig;
    rig.loadCardSet(dir.write("long.txt", longItem + ",ア,い,イ,う,ウ,え,エ,end,ながい,").string());
    ASSERT_THAT(rig.dialogs.messages, ::testing::IsEmpty());
    rig.start();

    // Face up in file order: the long item fills card 0 and stops at its
    // edge, leaving the gap to card 1 (x 169 to 183) untouched.
    const QImage board = rig.board().grab().toImage();
    const QRgb background = board.pixel(176, 62);
    for (int y = 72; y < 252; ++y)
        for (int x = 170; x < 183; ++x)
            ASSERT_EQ(board.pixel(x, y), background) << x << "," << y;

    rig.deal();
    int longSlot = -1, partner = -1;
    for (int i = 0; i < 8; ++i) {
        const std::string& face = rig.board().board().face(i).text;
        if (face == longItem)
            longSlot = i;
        else if (face == "ア")
            partner = i;
    }
    rig.turnPair(longSlot, partner);
    EXPECT_EQ(rig.board().board().pairsLeft(), 3);
}

}  // namespace
}  // namespace numorika
