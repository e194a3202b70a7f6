/*
 * Reads picture items, keeps their file names inside the set's folder and copies picture files
 * about. pictureItem splits an item into a file and a spoken name. staysInFolder checks the name
 * as text; picturePath then follows links on disk with weakly_canonical and liesBelow.
 * bringPicture and copyPicturesAlong copy files through copiedTo, which counts a file already
 * there with the same bytes as copied. checkPictures turns each PictureState from the caller's
 * check into a SetProblem for that pair and side.
 */
#include "cards/card_picture.h"

#include "cards/card_readings.h"
#include "cards/card_set_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

namespace numorika {
namespace {

// Written in lower case because endsWithFolded folds only the text's letters, not the ending's.
constexpr std::array<std::string_view, 4> kPictureExtensions = {".png", ".jpg", ".jpeg", ".svg"};
constexpr std::string_view kNameOpens = "《";
constexpr std::string_view kNameCloses = "》";

bool endsWithFolded(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    // e.g. "DOG.PNG" matches ".png": each byte of the tail is lowered before it is compared.
    return std::equal(tail.begin(), tail.end(), ending.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The file name's extension, when it is a picture's; its length, else 0.
std::size_t pictureExtensionLength(std::string_view file)
{
    for (std::string_view extension : kPictureExtensions)
        if (endsWithFolded(file, extension))
            return extension.size();
    return 0;
}

// The file's name without its folders and extension: what it says.
std::string nameOfFile(std::string_view file, std::size_t extensionLength)
{
    // e.g. "どうぶつ/いぬ.png" with an extension length of 4 gives the stem "どうぶつ/いぬ", then "いぬ" after
    // the last slash.
    std::string_view stem = file.substr(0, file.size() - extensionLength);
    if (const auto slash = stem.rfind('/'); slash != std::string_view::npos)
        stem.remove_prefix(slash + 1);
    return std::string(stem);
}

// Whether path, made whole, still lies below folder, made whole.
bool liesBelow(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    // Compares element by element: for folder /a/b and path /a/b/c.png all of folder matches and
    // c.png remains, so true; a path equal to folder gives false.
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathAt != path.end();
}

std::optional<ProblemKind> problemOf(PictureState state)
{
    switch (state) {
    case PictureState::Shown: break;
    case PictureState::Missing: return ProblemKind::PictureMissing;
    case PictureState::Unreadable: return ProblemKind::PictureUnreadable;
    case PictureState::OutsideFolder: return ProblemKind::PictureOutsideFolder;
    }
    // Shown, the only case that breaks, is no problem.
    return std::nullopt;
}

}  // namespace

std::optional<PictureItem> pictureItem(std::string_view item)
{
    std::string_view file = item;
    std::string name;
    // dog.png《いぬ》: the name in 《》 after the file's.
    if (item.ends_with(kNameCloses)) {
        // rfind takes the last 《 as the start of the name; an item ending in 》 with no 《 is no
        // picture at all.
        const auto opens = item.rfind(kNameOpens);
        if (opens == std::string_view::npos)
            return std::nullopt;
        const auto nameBegins = opens + kNameOpens.size();
        // e.g. "dog.png《いぬ》" gives the name "いぬ" from between the brackets and the file "dog.png";
        // lengths are counted in bytes.
        name = item.substr(nameBegins, item.size() - kNameCloses.size() - nameBegins);
        file = item.substr(0, opens);
    }
    const std::size_t extension = pictureExtensionLength(file);
    if (extension == 0)
        return std::nullopt;
    // Empty brackets, 《》, fall back to the file's own name.
    if (name.empty())
        name = nameOfFile(file, extension);
    // A file named only by its extension, such as ".png", leaves no name and is no picture.
    if (name.empty())
        return std::nullopt;
    return PictureItem{std::string(file), name};
}

bool staysInFolder(std::string_view file)
{
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string_view::npos ||
        file.find('\0') != std::string_view::npos)
        return false;
    std::size_t begin = 0;
    // Walks the parts between slashes: for "a/b.png" the parts are "a" and then "b.png". The last
    // find gives npos, which min turns into size, and begin then passes size, ending the loop. A
    // trailing slash leaves an empty last part and is refused.
    while (begin <= file.size()) {
        const std::size_t end = std::min(file.find('/', begin), file.size());
        const std::string_view part = file.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..")
            return false;
        begin = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> picturePath(const std::filesystem::path& setFolder, std::string_view file)
{
    if (!staysInFolder(file))
        return std::nullopt;
    // The path is returned as joined, not made whole; the whole form is used only for the check.
    const std::filesystem::path path = setFolder / std::filesystem::path(file);
    // A link on the way may lead anywhere: follow them all, and look where
    // the file lies in the end.
    std::error_code error;
    // weakly_canonical resolves the parts that exist, links included, and joins any missing rest
    // lexically, so a picture not yet on disk can still be checked.
    const auto whole = std::filesystem::weakly_canonical(path, error);
    const auto wholeFolder = std::filesystem::weakly_canonical(setFolder, error);
    if (error || !liesBelow(whole, wholeFolder))
        return std::nullopt;
    return path;
}

std::optional<PictureItem> firstPicture(const ItemTable& cards, int count)
{
    // At most kSetSize cards are looked at, however large count is.
    for (int i = 0; i < std::min(count, kSetSize); ++i)
        if (auto picture = pictureItem(cards[std::size_t(i)]))
            return picture;
    return std::nullopt;
}

std::string shownWords(std::string_view item)
{
    if (const auto picture = pictureItem(item))
        return picture->name;
    return std::string(item);
}

std::string cardWordsSaid(std::string_view item)
{
    if (const auto picture = pictureItem(item))
        return picture->name;
    return asRead(item);
}

namespace {

// The name below folder of a file lying there, parted by `/`.
std::optional<std::string> nameBelow(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code error;
    const auto whole = std::filesystem::weakly_canonical(file, error);
    const auto wholeFolder = std::filesystem::weakly_canonical(folder, error);
    if (error || !liesBelow(whole, wholeFolder))
        return std::nullopt;
    // generic_string parts the name with '/', the way items write folders.
    return whole.lexically_relative(wholeFolder).generic_string();
}

bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // Files of differing sizes answer false before any byte is read.
    if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error)
        return false;
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second));
}

// Copies from to to, unless a file with the same bytes is there already.
bool copiedTo(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    // An existing file counts as copied only when its bytes equal from's, so an earlier copy of
    // the same picture is reused and a different file is never overwritten.
    if (std::filesystem::exists(to, error))
        return sameBytes(from, to);
    // The folders of a name below setFolder are made first, since copy_file does not make them.
    std::filesystem::create_directories(to.parent_path(), error);
    return std::filesystem::copy_file(from, to, error) && !error;
}

}  // namespace

std::optional<std::string> bringPicture(const std::filesystem::path& chosen, const std::filesystem::path& setFolder)
{
    // A file chosen inside the folder is named by its path below it and is not copied, as long as
    // that name reads as a picture.
    if (auto below = nameBelow(chosen, setFolder); below && pictureItem(*below))
        return below;
    const std::string file = chosen.filename().string();
    const auto picture = pictureItem(file);
    if (!picture)
        return std::nullopt;
    const std::string extension = chosen.extension().string();
    // e.g. "いぬ.png" gives the stem "いぬ", and the names tried are いぬ.png, then いぬ2.png, いぬ3.png and
    // on, up to 999.
    const std::string stem = file.substr(0, file.size() - extension.size());
    for (int number = 1; number < 1000; ++number) {
        const std::string name = number == 1 ? file : stem + std::to_string(number) + extension;
        // A failed copy where the name exists means another file holds it, so the next number is
        // tried; a failure with no file there gives up.
        if (!copiedTo(chosen, setFolder / name)) {
            if (std::filesystem::exists(setFolder / name))
                continue;
            return std::nullopt;
        }
        // A numbered copy carries the original name in 《》, so the card still says it: いぬ2.png《いぬ》.
        return number == 1 ? name : name + "《" + picture->name + "》";
    }
    return std::nullopt;
}

std::vector<std::string> copyPicturesAlong(const PairedSet& set, const std::filesystem::path& fromFolder,
                                           const std::filesystem::path& toFolder)
{
    std::vector<std::string> notCopied;
    const auto copyCard = [&](const std::string& item) {
        const auto picture = pictureItem(item);
        if (!picture)
            return;
        const auto from = picturePath(fromFolder, picture->file);
        const auto to = picturePath(toFolder, picture->file);
        std::error_code error;
        // Cards whose name leaves either folder, whose file is not a regular file, or which
        // already exist in toFolder are passed over and not reported.
        if (!from || !to || !std::filesystem::is_regular_file(*from, error) || std::filesystem::exists(*to, error))
            return;
        if (!copiedTo(*from, *to))
            notCopied.push_back(item);
    };
    for (const CardPair& pair : set.pairs) {
        copyCard(pair.first);
        copyCard(pair.second);
    }
    return notCopied;
}

std::vector<SetProblem> checkPictures(const PairedSet& set, const PictureCheck& check)
{
    std::vector<SetProblem> problems;
    const auto checkCard = [&](int pair, int side, const std::string& item) {
        // Only picture items are checked, and check is given the file name as written, not a path.
        if (const auto picture = pictureItem(item))
            if (const auto kind = problemOf(check(picture->file)))
                problems.push_back({.kind = *kind, .place = ProblemPlace::Pair, .pair = pair, .side = side, .item = item});
    };
    for (int pair = 0; pair < int(set.pairs.size()); ++pair) {
        checkCard(pair, 0, set.pairs[pair].first);
        checkCard(pair, 1, set.pairs[pair].second);
    }
    return problems;
}

}  // namespace numorika
