/*
 * Tests how card items name pictures, and how pictures are found, checked and copied for a set's
 * folder. Item text goes through pictureItem, cardWordsSaid and shownWords. Relative names go
 * through staysInFolder and picturePath against real folders and symbolic links. Reports come from
 * checkPictures. Files are copied by bringPicture and copyPicturesAlong. The file tests use a
 * TempDir, so each test gets its own folders and leaves the others untouched.
 */
#include "cards/card_picture.h"

#include "cards/card_set_checks.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace numorika {
namespace {

namespace fs = std::filesystem;

// One item and the picture it should name, or nullopt when it is plain words.
struct ItemCase {
    std::string item;
    std::optional<PictureItem> picture;
};

// Only png, jpg, jpeg and svg count, in any letter case. The said name is the file's name without
// its folders and extension. A non-empty 《》 after the file replaces that name, and 《》 after
// something that is not a picture file leaves it words.
TEST(CardPicture, ItemsNamingAPictureAndTheNameTheySay)
{
    const std::vector<ItemCase> cases = {
        {"いぬ.png", PictureItem{"いぬ.png", "いぬ"}},
        {"ねこ.JPG", PictureItem{"ねこ.JPG", "ねこ"}},
        {"とり.jpeg", PictureItem{"とり.jpeg", "とり"}},
        {"うま.Svg", PictureItem{"うま.Svg", "うま"}},
        {"どうぶつ/くま.svg", PictureItem{"どうぶつ/くま.svg", "くま"}},
        {"dog.png《いぬ》", PictureItem{"dog.png", "いぬ"}},
        {"a/b/dog.svg《わんわん》", PictureItem{"a/b/dog.svg", "わんわん"}},
        // An empty name in 《》 leaves the file's own.
        {"いぬ.png《》", PictureItem{"いぬ.png", "いぬ"}},
        // Words, as ever.
        {"いぬ", std::nullopt},
        {"いぬ.gif", std::nullopt},
        {"いぬ.pngx", std::nullopt},
        {"png", std::nullopt},
        {"犬《いぬ》", std::nullopt},
        {"いぬ》", std::nullopt},
        // A file of no name says nothing: no picture.
        {".png", std::nullopt},
        {"どうぶつ/.svg", std::nullopt},
        {"", std::nullopt},
    };
    // The item is streamed so a failure names the case.
    for (const ItemCase& c : cases)
        EXPECT_EQ(pictureItem(c.item), c.picture) << c.item;
}

// cardWordsSaid gives the name of a picture and the reading in 《》 of words. shownWords drops the
// 《》 only from a picture item and keeps words as typed.
TEST(CardPicture, CardsSayAPicturesNameAndWordsAsRead)
{
    EXPECT_EQ(cardWordsSaid("いぬ.png"), "いぬ");
    EXPECT_EQ(cardWordsSaid("dog.png《いぬ》"), "いぬ");
    EXPECT_EQ(cardWordsSaid("犬《いぬ》"), "いぬ");
    EXPECT_EQ(cardWordsSaid("ねこ"), "ねこ");
    EXPECT_EQ(shownWords("dog.svg《いぬ》"), "いぬ");
    EXPECT_EQ(shownWords("犬《いぬ》"), "犬《いぬ》");
}

TEST(CardPicture, TheFirstPictureIsThatOfTheFirstCardShowingOne)
{
    // Index 7 holds the title. The second argument of firstPicture limits how many items are
    // searched.
    ItemTable cards{"いぬ", "犬", "ねこ", "e/ねこ.svg", "うま.png", "うま", "end", "え"};
    // Searching 6 items reaches "e/ねこ.svg" at index 3, before "うま.png" at 4.
    EXPECT_EQ(firstPicture(cards, 6), (PictureItem{"e/ねこ.svg", "ねこ"}));
    // Only among the cards: the title is none.
    EXPECT_EQ(firstPicture(cards, 3), std::nullopt);
    cards[7] = "とり.png";
    // A picture placed in the title slot is not found while the count stops before it.
    EXPECT_EQ(firstPicture(cards, 2), std::nullopt);
}

// This is judged from the name alone. A name stays in the folder only if it is relative, has no
// ".", "..", empty or backslash-separated part, and no NUL. "e/../x.png" is refused even though it
// stays inside.
TEST(CardPicture, OnlyNamesBelowTheSetsFolderStayInIt)
{
    const std::map<std::string, bool> cases = {
        {"いぬ.png", true},       {"e/いぬ.png", true},      {"e/f/いぬ.png", true},
        {"../いぬ.png", false},   {"e/../../x.png", false}, {"e/../x.png", false},
        {"/etc/x.png", false},    {"./x.png", false},       {"e//x.png", false},
        {"e\\..\\x.png", false},  {"", false},              {"..", false},
        {std::string("a\0b.png", 7), false},
    };
    for (const auto& [file, stays] : cases)
        EXPECT_EQ(staysInFolder(file), stays) << file;
}

TEST(CardPicture, PathsLeadingOutOfTheFolderByALinkAreRefused)
{
    // Real folders and links are needed here because picturePath looks at the disk, not only at
    // the name.
    const testing::TempDir dir;
    const fs::path set = dir.folder("set");
    const fs::path outside = dir.folder("outside");
    dir.write("outside/secret.png", "x");
    dir.write("set/いぬ.png", "x");
    fs::create_directory(set / "e");
    fs::create_symlink(outside, set / "away");
    fs::create_symlink(outside / "secret.png", set / "link.png");
    fs::create_symlink(set / "いぬ.png", set / "e" / "inside.png");

    // The path is given as named, even when, as for e/inside.png, it is a link whose target lies
    // inside the folder.
    EXPECT_EQ(picturePath(set, "いぬ.png"), set / "いぬ.png");
    EXPECT_EQ(picturePath(set, "e/inside.png"), set / "e" / "inside.png");
    // A picture not there yet lies where its name says.
    EXPECT_EQ(picturePath(set, "e/missing.svg"), set / "e" / "missing.svg");
    // Refused whether the link is a folder on the way or the file itself.
    EXPECT_EQ(picturePath(set, "away/secret.png"), std::nullopt);
    EXPECT_EQ(picturePath(set, "link.png"), std::nullopt);
    EXPECT_EQ(picturePath(set, "../outside/secret.png"), std::nullopt);
}

// Items that are not pictures (いぬ, ねこ, うま) are never passed to check. Picture items are asked in
// pair order, left before right. Only states other than Shown become problems, with side 0 for
// left and 1 for right, and none of them stops saving.
TEST(CardPicture, EachPictureNotShownIsAProblemOfItsPairAndSide)
{
    const PairedSet set{"え", {{"いぬ.png", "いぬ"}, {"ねこ", "ねこ.svg"}, {"../x.png", "とり.jpg"}, {"ok.png", "うま"}}};
    std::vector<std::string> asked;
    const auto check = [&](const std::string& file) {
        asked.push_back(file);
        if (file == "いぬ.png")
            return PictureState::Missing;
        if (file == "ねこ.svg")
            return PictureState::Unreadable;
        if (file == "../x.png")
            return PictureState::OutsideFolder;
        return PictureState::Shown;
    };
    const std::vector<SetProblem> problems = checkPictures(set, check);
    EXPECT_EQ(asked, (std::vector<std::string>{"いぬ.png", "ねこ.svg", "../x.png", "とり.jpg", "ok.png"}));
    ASSERT_EQ(problems.size(), 3u);
    const std::vector<std::tuple<ProblemKind, int, int, std::string>> expected = {
        {ProblemKind::PictureMissing, 0, 0, "いぬ.png"},
        {ProblemKind::PictureUnreadable, 1, 1, "ねこ.svg"},
        {ProblemKind::PictureOutsideFolder, 2, 0, "../x.png"},
    };
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].kind, std::get<0>(expected[i]));
        EXPECT_EQ(problems[i].place, ProblemPlace::Pair);
        EXPECT_EQ(problems[i].pair, std::get<1>(expected[i]));
        EXPECT_EQ(problems[i].side, std::get<2>(expected[i]));
        EXPECT_EQ(problems[i].item, std::get<3>(expected[i]));
        EXPECT_FALSE(problems[i].stopsSaving());
    }
}

// Reads the whole file as bytes. A file that cannot be opened reads as empty.
std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Folders, then files with their bytes, in dir.
void lay(const testing::TempDir& dir, const std::vector<std::string>& folders,
         const std::vector<std::pair<std::string, std::string>>& files)
{
    // Folders first, so that files inside them can then be written.
    for (const std::string& folder : folders)
        dir.folder(folder);
    for (const auto& [name, bytes] : files)
        dir.write(name, bytes);
}

// A picture inside the set's folder is named by its relative path, with "e/.." resolved. One from
// elsewhere is copied beside the set. Bringing the same file again reuses that copy instead of
// making ねこ2.svg. A different picture under a taken name gets 2 added, and 《いぬ》 keeps the name it
// says.
TEST(CardPicture, APictureChosenElsewhereIsCopiedBesideTheSetUnderAFreeName)
{
    const testing::TempDir dir;
    lay(dir, {"set", "set/e", "elsewhere"},
        {{"set/e/くま.png", "bear"}, {"set/いぬ.png", "dog"}, {"elsewhere/いぬ.png", "another dog"},
         {"elsewhere/ねこ.svg", "cat"}, {"elsewhere/notes.txt", "words"}});
    const fs::path set = dir.path() / "set";

    // Beside the set or below it: named where it lies, nothing copied.
    EXPECT_EQ(bringPicture(set / "e" / "くま.png", set), "e/くま.png");
    EXPECT_EQ(bringPicture(set / "e" / ".." / "いぬ.png", set), "いぬ.png");
    // Elsewhere: copied beside the set.
    EXPECT_EQ(bringPicture(dir.path() / "elsewhere" / "ねこ.svg", set), "ねこ.svg");
    EXPECT_EQ(contentsOf(set / "ねこ.svg"), "cat");
    // The same picture again: the copy there already is used.
    EXPECT_EQ(bringPicture(dir.path() / "elsewhere" / "ねこ.svg", set), "ねこ.svg");
    EXPECT_FALSE(fs::exists(set / "ねこ2.svg"));
    // Another picture of a name taken: a number, and the same name said.
    EXPECT_EQ(bringPicture(dir.path() / "elsewhere" / "いぬ.png", set), "いぬ2.png《いぬ》");
    EXPECT_EQ(contentsOf(set / "いぬ.png"), "dog");
    EXPECT_EQ(contentsOf(set / "いぬ2.png"), "another dog");
    // No picture, or no file.
    EXPECT_EQ(bringPicture(dir.path() / "elsewhere" / "notes.txt", set), std::nullopt);
    EXPECT_EQ(bringPicture(dir.path() / "elsewhere" / "none.png", set), std::nullopt);
}

// Pictures are copied keeping their folders below the set. Any file already at the target keeps
// its bytes. Names leading out of the folder and pictures that are missing are not copied, and
// this call returns an empty list.
TEST(CardPicture, ASetSavedElsewhereTakesItsPicturesAlong)
{
    const testing::TempDir dir;
    lay(dir, {"from", "to", "from/e"},
        {{"from/e/くま.png", "bear"}, {"from/いぬ.png", "dog"}, {"from/ねこ.svg", "cat"},
         {"to/ねこ.svg", "the teacher's own cat"}, {"outside.png", "not the set's"}});
    const fs::path from = dir.path() / "from";
    const fs::path to = dir.path() / "to";
    const PairedSet set{"え", {{"e/くま.png", "くま"}, {"いぬ.png《わんわん》", "ねこ.svg"}, {"../outside.png", "missing.png"}}};

    EXPECT_EQ(copyPicturesAlong(set, from, to), std::vector<std::string>{});
    EXPECT_EQ(contentsOf(to / "e" / "くま.png"), "bear");
    EXPECT_EQ(contentsOf(to / "いぬ.png"), "dog");
    // A file of that name there is never written over.
    EXPECT_EQ(contentsOf(to / "ねこ.svg"), "the teacher's own cat");
    // Nothing else: a name out of the folder, or a picture missing.
    std::set<std::string> copied;
    // Every regular file under the target is gathered, so any extra copy would make the comparison
    // fail.
    for (const auto& entry : fs::recursive_directory_iterator(to))
        if (entry.is_regular_file())
            copied.insert(entry.path().lexically_relative(to).generic_string());
    EXPECT_EQ(copied, (std::set<std::string>{"e/くま.png", "いぬ.png", "ねこ.svg"}));
}

}  // namespace
}  // namespace numorika
