// Picture cards: an item that names an image file beside the set's file
// shows that picture. The item is the file's name, `いぬ.png`, and says the
// name without its extension (いぬ); a name written after it in 《》,
// `dog.png《いぬ》`, is said instead. Only PNG, JPEG and SVG files count,
// by their extension in any case. A picture lies in the set's folder or a
// folder below it (`どうぶつ/いぬ.png`, with `/`): a name that climbs out of
// it, starts at the root or holds a backslash is refused, and so is a link
// that leads out of the folder.
#pragma once

#include "cards/card_set.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numorika {

struct SetProblem;
struct PairedSet;

struct PictureItem {
    std::string file;  // as written, relative to the set's folder
    std::string name;  // what the card says

    bool operator==(const PictureItem&) const = default;
};

// The picture an item names, or nothing for an item of words.
std::optional<PictureItem> pictureItem(std::string_view item);

// Whether a picture's file name stays inside the set's folder as written:
// relative, its folders parted by `/`, none of them empty, `.` or `..`.
bool staysInFolder(std::string_view file);

// Where the picture file lies, below setFolder; nothing when its name or a
// link on its way leads out of the folder.
std::optional<std::filesystem::path> picturePath(const std::filesystem::path& setFolder, std::string_view file);

// What a card shows as letters: a picture's name (when the picture cannot
// be shown, and to fit the letters of the other cards), else the item.
std::string shownWords(std::string_view item);

// What a card says, to a screen reader and in the game's voice: a
// picture's name, or the item as it is read (its readings in place of the
// kanji under them).
std::string cardWordsSaid(std::string_view item);

// The item for a picture file chosen anywhere: its name below setFolder
// when it lies there, else the name of a copy made in setFolder. A name
// taken there by another file gets a number (いぬ2.png《いぬ》), saying the
// same. Nothing when it cannot be copied.
std::optional<std::string> bringPicture(const std::filesystem::path& chosen, const std::filesystem::path& setFolder);

// Copies each picture of set that lies in fromFolder, and not yet in
// toFolder, to the same name there: a set saved in another folder takes its
// pictures along. Returns the items of those that could not be copied.
std::vector<std::string> copyPicturesAlong(const PairedSet& set, const std::filesystem::path& fromFolder,
                                           const std::filesystem::path& toFolder);

// The picture of the first card of cards that shows one: what a list of
// sets shows beside its title. Nothing when no card does.
std::optional<PictureItem> firstPicture(const ItemTable& cards, int count);

// How a picture's file was found.
enum class PictureState { Shown, Missing, Unreadable, OutsideFolder };

// Looks at a picture's file, given its name as written.
using PictureCheck = std::function<PictureState(const std::string& file)>;

// A problem for each picture of set that cannot be shown, as check finds it.
std::vector<SetProblem> checkPictures(const PairedSet& set, const PictureCheck& check);

}  // namespace numorika
