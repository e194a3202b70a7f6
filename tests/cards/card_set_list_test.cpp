// The card sets the game finds in its folders: each set read, with its
// title and the counts it fills, or why it cannot be played; kept from one
// listing to the next, a file read again only when its size or modification
// time changed, and a file gone forgotten.
#include "cards/card_set_list.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <chrono>

namespace numorika {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

const std::string kEightCards = "a,b,c,d,e,f,g,h,end,やさい,";
const std::string kTenCards = "a,b,c,d,e,f,g,h,i,j,end,くだもの,";

TEST(CardSetList, ReadsEachSetsTitleAndCounts)
{
    TempDir dir;
    const fs::path sets = dir.folder("sets");
    dir.write("sets/a.txt", kTenCards);
    dir.write("sets/b.txt", kEightCards);
    dir.writeCp932("sets/c.txt", "いぬ、犬、ねこ、猫、うし、牛、うま、馬、ｅｎｄ、\r\n どうぶつ \r\n、");
    dir.write("sets/d.txt", "a,b,c,d,e,f,g,h,end,,");
    // As Windows Notepad saves "Unicode".
    dir.write("sets/e.txt", "\xFF\xFE" + *encodeText("いぬ、犬、ねこ、猫、うし、牛、うま、馬、end、いきもの、\r\n",
                                                      TextEncoding::Utf16Le));

    const auto listed = listCardSets({sets});
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[0].file, sets / "a.txt");
    EXPECT_EQ(listed[0].title(), "くだもの");
    EXPECT_EQ(listed[0].counts(), (std::vector<int>{8, 10}));
    EXPECT_EQ(listed[1].title(), "やさい");
    EXPECT_EQ(listed[1].counts(), std::vector<int>{8});
    // The blanks and line breaks around a title are not the title's.
    EXPECT_EQ(listed[2].title(), "どうぶつ");
    EXPECT_EQ(listed[2].counts(), std::vector<int>{8});
    EXPECT_EQ(listed[3].title(), "");
    EXPECT_EQ(listed[4].title(), "いきもの");
    EXPECT_EQ(listed[4].counts(), std::vector<int>{8});
    for (const auto& set : listed)
        EXPECT_TRUE(set.isPlayable()) << set.file;
}

// A file that is no card set, or a set that fills no count, is listed with
// what reading it gave, and plays no game.
TEST(CardSetList, ListsSetsThatCannotBePlayedWithWhy)
{
    TempDir dir;
    const fs::path sets = dir.folder("sets");
    dir.write("sets/a-no-delimiter.txt", "a,b,c,d,e,f,g,h,end,title");
    dir.write("sets/b-small.txt", "a,b,c,d,end,ちいさい,");
    dir.write("sets/c-not-text.txt", std::string("a,b,\0,d,", 8));

    const auto listed = listCardSets({sets});
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].reading.error, CardSetError::MissingDelimiter);
    EXPECT_EQ(listed[1].reading.error, std::nullopt);
    EXPECT_EQ(listed[1].title(), "ちいさい");
    EXPECT_EQ(listed[2].reading.error, CardSetError::NotText);
    for (const auto& set : listed) {
        EXPECT_TRUE(set.counts().empty()) << set.file;
        EXPECT_FALSE(set.isPlayable()) << set.file;
    }
}

}  // namespace
}  // namespace numorika

namespace numorika {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// Two sets of the same size in bytes, told apart by their titles.
const std::string kVegetables = "a,b,c,d,e,f,g,h,end,やさい,";
const std::string kSameSizeOther = "a,b,c,d,e,f,g,h,end,くさい,";
const std::string kLonger = "a,b,c,d,e,f,g,h,end,ながい やさい,";

std::vector<std::string> titles(const std::vector<ListedCardSet>& sets)
{
    std::vector<std::string> result;
    for (const ListedCardSet& set : sets)
        result.push_back(set.title());
    return result;
}

// Writes bytes over file, leaving its modification time moved by shift.
void rewrite(const TempDir& dir, const fs::path& file, const std::string& bytes, std::chrono::seconds shift)
{
    const fs::file_time_type modified = fs::last_write_time(file);
    dir.write(file.filename().string(), bytes);
    fs::last_write_time(file, modified + shift);
}

struct ChangeCase {
    const char* name;
    std::string bytes;
    std::chrono::seconds shift;
    const char* titleAfter;  // what the second listing shows
};

// The other set in the folder is never touched: it keeps its title however
// the first changes.
TEST(CardSetShelf, ReadsAgainOnlyAFileWhoseSizeOrTimeChanged)
{
    const ChangeCase cases[] = {
        {"nothing told: kept", kSameSizeOther, std::chrono::seconds(0), "やさい"},
        {"a new time", kSameSizeOther, std::chrono::seconds(2), "くさい"},
        {"an older time", kSameSizeOther, std::chrono::seconds(-2), "くさい"},
        {"a new size", kLonger, std::chrono::seconds(0), "ながい やさい"},
    };
    for (const ChangeCase& c : cases) {
        TempDir dir;
        const fs::path changed = dir.write("a.txt", kVegetables);
        dir.write("b.txt", "a,b,c,d,e,f,g,h,end,くだもの,");
        CardSetShelf shelf;
        ASSERT_EQ(titles(shelf.list({dir.path()})), (std::vector<std::string>{"やさい", "くだもの"})) << c.name;
        rewrite(dir, changed, c.bytes, c.shift);
        EXPECT_EQ(titles(shelf.list({dir.path()})), (std::vector<std::string>{c.titleAfter, "くだもの"})) << c.name;
    }
}

// A file that was gone for one listing is read anew when it comes back,
// however like the old one it looks.
TEST(CardSetShelf, ForgetsAFileGoneAndListsOneAddedSince)
{
    TempDir dir;
    const fs::path set = dir.write("a.txt", kVegetables);
    CardSetShelf shelf;
    ASSERT_EQ(titles(shelf.list({dir.path()})), std::vector<std::string>{"やさい"});
    const fs::file_time_type modified = fs::last_write_time(set);
    fs::remove(set);
    dir.write("b.txt", kLonger);
    EXPECT_EQ(titles(shelf.list({dir.path()})), std::vector<std::string>{"ながい やさい"});

    dir.write("a.txt", kSameSizeOther);
    fs::last_write_time(set, modified);
    EXPECT_EQ(titles(shelf.list({dir.path()})), (std::vector<std::string>{"くさい", "ながい やさい"}));
}

}  // namespace
}  // namespace numorika
