// A picture card's image, read from a file beside the set. Pictures come
// from outside the game and may be huge, broken or made to harm: each is
// refused, never decoded, when its file is larger than a picture needs, its
// image more than a few thousand pixels a side, or not PNG, JPEG or plain
// SVG by its contents; an SVG that asks for a DTD, another file or
// thousands of shapes is refused too. What is taken is kept no larger than
// a card can show it.
#pragma once

#include "cards/card_picture.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <filesystem>
#include <map>
#include <string>

namespace numorika {

// The largest files read: a photo from a phone fits, and an SVG of
// children's drawings many times over.
constexpr qint64 kLargestPictureFile = 16 * 1024 * 1024;
constexpr qint64 kLargestSvgFile = 1024 * 1024;
// The most pixels a PNG or JPEG may have before it is made smaller.
constexpr qint64 kMostPicturePixels = 40'000'000;
// An SVG's most elements, and how deep they may lie in each other.
constexpr int kMostSvgElements = 20'000;
constexpr int kDeepestSvgElement = 64;
// The longest side of a picture as it is kept: as large as a card gets on
// a large screen.
constexpr int kKeptPictureSide = 512;

enum class PictureFormat { Raster, Svg };

// The format an item's file name says: SVG by its extension, else PNG or
// JPEG, which the contents tell apart.
PictureFormat formatOfName(const std::string& file);

struct LoadedPicture {
    PictureState state = PictureState::Missing;
    QImage image;  // no side longer than kKeptPictureSide; null unless Shown
};

// The picture in bytes, made no larger than kKeptPictureSide a side.
LoadedPicture pictureFromBytes(const QByteArray& bytes, PictureFormat format);

// The picture named file (as an item writes it) of the set in setFolder.
LoadedPicture loadPicture(const std::filesystem::path& setFolder, const std::string& file);

// How the picture named file of the set in setFolder is found.
PictureCheck pictureCheck(const std::filesystem::path& setFolder);

// Where a picture of that size is drawn in box: whole, as large as it gets
// margin pixels from every edge, in the middle.
QRect pictureRect(QSize picture, const QRect& box, int margin);

// The pictures of one set's cards, each read once, when first asked for.
class CardPictures {
public:
    // The pictures lie in setFolder; those read from another are forgotten.
    void setFolder(const std::filesystem::path& setFolder);
    const std::filesystem::path& folder() const { return folder_; }
    // Has every picture read again when next asked for: its file changed.
    void forget() { pictures_.clear(); }
    // The picture named file, as an item writes it.
    const LoadedPicture& loaded(const std::string& file);
    // The picture item shows; a null image for words, or a picture that
    // cannot be shown.
    QImage pictureOf(const std::string& item);
    // How each picture was found, read once; valid while this lives.
    PictureCheck check();

private:
    std::filesystem::path folder_;
    std::map<std::string, LoadedPicture> pictures_;
};

}  // namespace numorika
