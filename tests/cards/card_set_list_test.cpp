// The card sets kept from one listing to the next: a file is read again only
// when its size or modification time changed, and a file gone is forgotten.
#include "cards/card_set_list.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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
