/*
 * Tests turning picture bytes into a card picture: pictureFromBytes decodes raster or SVG bytes
 * into a LoadedPicture with a state and an image scaled down to card size, and refuses huge,
 * broken or mismatched input. The helpers build the inputs in memory: halves draws a two-colour
 * image, encoded saves it in a named format, and pngClaiming rewrites a real PNG's header so it
 * claims a different size. Further tests cover choosing the format from a name, placing a picture
 * in a box within margins, pictureCheck and loadPicture on files in a set folder, and CardPictures
 * remembering what it read for the current folder only.
 */
#include "text_layout/card_picture_file.h"

#include "temp_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace numorika {
namespace {

namespace fs = std::filesystem;

// Saves image into memory in the format Qt's image writers know by the given name, such as "PNG"
// or "JPEG".
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture whose left half is red and right half blue, so that a picture
// cut, turned or stretched shows.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The blue width is width - width / 2, so an odd width gives the extra column to blue; for
    // example, width 5 paints blue from x 2 across 3 columns.
    QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return image;
}

// Standard CRC-32 as PNG chunks use it: reflected polynomial 0xEDB88320, start at all ones, invert
// at the end; 0 - (crc & 1) is all ones exactly when the low bit is set, so the polynomial is
// applied only then.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A small PNG whose header says it is width × height: a decoder that trusts
// the header would take gigabytes.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // A real 4 × 4 image, so only the header's numbers are false and the rest still decodes.
    QByteArray png = encoded(halves(4, 4), "PNG");
    // The signature (8), IHDR's length (4), then "IHDR", width, height.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The CRC covers "IHDR" and its 13 data bytes, 17 bytes from offset 12, and is stored right
    // after them at 29; without it a decoder would reject the chunk for a bad checksum and the
    // test would never reach the size.
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

QByteArray svg(const QByteArray& viewBox, const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + body + "</svg>";
}

// A 200 × 100 viewBox with red on the left half and blue on the right.
const QByteArray kHalvesSvg =
    svg("0 0 200 100", "<rect x='0' y='0' width='100' height='100' fill='red'/><rect x='100' y='0' width='100' "
                       "height='100' fill='blue'/>");

// Within what JPEG's losses and smoothing change.
void expectColorNear(QRgb pixel, QColor expected)
{
    // Each channel may differ by up to 8.
    EXPECT_NEAR(qRed(pixel), expected.red(), 8);
    EXPECT_NEAR(qGreen(pixel), expected.green(), 8);
    EXPECT_NEAR(qBlue(pixel), expected.blue(), 8);
}

void expectHalves(const LoadedPicture& picture, QSize size)
{
    ASSERT_EQ(picture.state, PictureState::Shown);
    ASSERT_EQ(picture.image.size(), size);
    // Samples a quarter and three quarters across at mid-height, away from the seam where scaling
    // blends the colours.
    expectColorNear(picture.image.pixel(size.width() / 4, size.height() / 2), Qt::red);
    expectColorNear(picture.image.pixel(size.width() * 3 / 4, size.height() / 2), Qt::blue);
}

TEST(CardPictureFile, PicturesAreTakenWholeNoLargerThanACardShowsThem)
{
    // Rasters shrink so the longer side is at most 512 and keep their shape (2000 × 1000 becomes
    // 512 × 256, 300 × 1200 becomes 128 × 512), while 40 × 20 is not enlarged.
    expectHalves(pictureFromBytes(encoded(halves(40, 20), "PNG"), PictureFormat::Raster), QSize(40, 20));
    expectHalves(pictureFromBytes(encoded(halves(2000, 1000), "PNG"), PictureFormat::Raster), QSize(512, 256));
    expectHalves(pictureFromBytes(encoded(halves(300, 1200), "PNG"), PictureFormat::Raster), QSize(128, 512));
    expectHalves(pictureFromBytes(encoded(halves(1000, 1000), "JPEG"), PictureFormat::Raster), QSize(512, 512));
    // SVGs are drawn at the largest size: both the 200 × 100 and the 20 × 10 viewBox come out 512
    // × 256.
    expectHalves(pictureFromBytes(kHalvesSvg, PictureFormat::Svg), QSize(512, 256));
    expectHalves(pictureFromBytes(svg("0 0 20 10", "<rect width='10' height='10' fill='red'/><rect x='10' "
                                                   "width='10' height='10' fill='blue'/>"),
                                  PictureFormat::Svg),
                 QSize(512, 256));
}

TEST(CardPictureFile, HugeBrokenAndHostilePicturesAreRefused)
{
    const QByteArray png = encoded(halves(40, 20), "PNG");
    // Every entry is decoded when the list is built; each must come back Unreadable with no image,
    // whatever the reason.
    const std::vector<std::pair<const char*, LoadedPicture>> cases = {
        {"a PNG of 100000 × 100000 pixels", pictureFromBytes(pngClaiming(100000, 100000), PictureFormat::Raster)},
        {"a PNG of 7000 × 7000 pixels", pictureFromBytes(pngClaiming(7000, 7000), PictureFormat::Raster)},
        {"a PNG of no pixels", pictureFromBytes(pngClaiming(0, 10), PictureFormat::Raster)},
        {"a PNG cut short", pictureFromBytes(png.left(png.size() / 2), PictureFormat::Raster)},
        {"a BMP", pictureFromBytes(encoded(halves(40, 20), "BMP"), PictureFormat::Raster)},
        {"no picture", pictureFromBytes("いぬ、犬、", PictureFormat::Raster)},
        {"nothing", pictureFromBytes({}, PictureFormat::Raster)},
        {"a PNG named .svg", pictureFromBytes(png, PictureFormat::Svg)},
        {"an SVG named .png", pictureFromBytes(kHalvesSvg, PictureFormat::Raster)},
        {"an SVG with entities",
         pictureFromBytes("<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>" +
                              svg("0 0 10 10", "<text>&b;&b;&b;</text>"),
                          PictureFormat::Svg)},
        {"an SVG showing another file",
         pictureFromBytes(svg("0 0 10 10", "<image href='/etc/passwd' width='10' height='10'/>"), PictureFormat::Svg)},
        {"an SVG too deep", pictureFromBytes(svg("0 0 10 10", QByteArray("<g>").repeated(100) +
                                                                   QByteArray("</g>").repeated(100)),
                                             PictureFormat::Svg)},
        {"an SVG of too many shapes",
         pictureFromBytes(svg("0 0 10 10", QByteArray("<rect width='1' height='1'/>").repeated(kMostSvgElements)),
                          PictureFormat::Svg)},
        {"an SVG of no size", pictureFromBytes(svg("0 0 0 10", "<rect width='1' height='1'/>"), PictureFormat::Svg)},
        {"an SVG of a line", pictureFromBytes(svg("0 0 1000 1", "<rect width='1' height='1'/>"), PictureFormat::Svg)},
        {"an SVG left open", pictureFromBytes(kHalvesSvg.chopped(3), PictureFormat::Svg)},
        {"an SVG larger than a megabyte",
         pictureFromBytes(svg("0 0 10 10", "<!--" + QByteArray(kLargestSvgFile, 'x') + "-->"), PictureFormat::Svg)},
    };
    for (const auto& [what, picture] : cases) {
        EXPECT_EQ(picture.state, PictureState::Unreadable) << what;
        EXPECT_TRUE(picture.image.isNull()) << what;
    }
}

TEST(CardPictureFile, TheFormatIsTheExtensionsInAnyCase)
{
    // Only the last extension counts, letter case is ignored and folders in the name do not
    // matter, so "svg.jpeg" is a raster.
    EXPECT_EQ(formatOfName("いぬ.svg"), PictureFormat::Svg);
    EXPECT_EQ(formatOfName("e/いぬ.SVG"), PictureFormat::Svg);
    EXPECT_EQ(formatOfName("いぬ.png"), PictureFormat::Raster);
    EXPECT_EQ(formatOfName("svg.jpeg"), PictureFormat::Raster);
}

TEST(CardPictureFile, APictureFillsItsBoxWithinTheMarginsInTheMiddle)
{
    // Each row is picture size, box, margin and expected rect. The first row: the space inside the
    // margins is 88 × 148, 200 × 100 scales by 0.44 to 88 × 44, and y = (160 - 44) / 2 = 58. The
    // second: inner space 90 × 150 at (15, 25), 10 × 10 grows to 90 × 90, y = 20 + (160 - 90) / 2
    // = 55. The third: 100 × 400 fits 200 high as 50 wide, centred at x 75. The fourth leaves no
    // inner room, so the rect is empty.
    const std::vector<std::tuple<QSize, QRect, int, QRect>> cases = {
        // A wide picture on a tall card: as wide as the margins let it be.
        {QSize(200, 100), QRect(0, 0, 100, 160), 6, QRect(6, 58, 88, 44)},
        // A small picture grows.
        {QSize(10, 10), QRect(10, 20, 100, 160), 5, QRect(15, 55, 90, 90)},
        {QSize(100, 400), QRect(0, 0, 200, 200), 0, QRect(75, 0, 50, 200)},
        // No room, or no picture: nothing drawn.
        {QSize(10, 10), QRect(0, 0, 10, 10), 5, QRect()},
        {QSize(), QRect(0, 0, 100, 100), 5, QRect()},
    };
    for (const auto& [picture, box, margin, expected] : cases)
        EXPECT_EQ(pictureRect(picture, box, margin), expected) << picture.width() << "x" << picture.height();
}

class PictureFiles : public ::testing::Test {
protected:
    testing::TempDir dir;
    // dir is declared first, so the temporary folder exists before folder() makes "set" in it.
    fs::path set = dir.folder("set");

    void writePicture(const std::string& name, const QByteArray& bytes) const
    {
        // All pictures go inside the set folder.
        dir.write("set/" + name, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
};

TEST_F(PictureFiles, EachFileIsFoundOrSaysWhyNot)
{
    writePicture("いぬ.png", encoded(halves(40, 20), "PNG"));
    writePicture("ねこ.svg", kHalvesSvg);
    writePicture("broken.png", "no picture");
    fs::create_directory(set / "folder.png");
    // A named pipe where a picture file is expected; opening it to read could block, and it must
    // come back Unreadable.
    ASSERT_EQ(mkfifo((set / "pipe.png").c_str(), 0600), 0);
    // Larger than a picture may be, without taking the disk.
    std::ofstream(set / "huge.jpg").close();
    // One byte past kLargestPictureFile, so it is refused by its size alone.
    fs::resize_file(set / "huge.jpg", kLargestPictureFile + 1);
    // Sits beside the set folder, so "../outside.png" names a real file that lies outside the set.
    dir.write("outside.png", std::string_view(encoded(halves(40, 20), "PNG").constData()));

    // pictureCheck returns a callable that judges names relative to set.
    const PictureCheck check = pictureCheck(set);
    EXPECT_EQ(check("いぬ.png"), PictureState::Shown);
    EXPECT_EQ(check("ねこ.svg"), PictureState::Shown);
    EXPECT_EQ(check("missing.png"), PictureState::Missing);
    EXPECT_EQ(check("broken.png"), PictureState::Unreadable);
    EXPECT_EQ(check("folder.png"), PictureState::Unreadable);
    EXPECT_EQ(check("pipe.png"), PictureState::Unreadable);
    EXPECT_EQ(check("huge.jpg"), PictureState::Unreadable);
    EXPECT_EQ(check("../outside.png"), PictureState::OutsideFolder);
    expectHalves(loadPicture(set, "いぬ.png"), QSize(40, 20));
}

TEST_F(PictureFiles, ASetsPicturesAreReadOnceAndForgottenWithItsFolder)
{
    writePicture("いぬ.png", encoded(halves(40, 20), "PNG"));
    CardPictures pictures;
    pictures.setFolder(set);
    // A name with no file extension, and a file that does not exist, both give a null picture.
    EXPECT_TRUE(pictures.pictureOf("いぬ").isNull());
    EXPECT_TRUE(pictures.pictureOf("ねこ.png").isNull());
    EXPECT_EQ(pictures.pictureOf("いぬ.png").size(), QSize(40, 20));
    // The same file by another name is the same picture, read once.
    fs::remove(set / "いぬ.png");
    // The file was removed, so the size here can only come from the first read; the part in 《》 is
    // not used when finding the file.
    EXPECT_EQ(pictures.pictureOf("いぬ.png《わんわん》").size(), QSize(40, 20));
    // Another set's pictures are its own.
    const fs::path other = dir.folder("other");
    // The string_view has length 0, so other/いぬ.png is an empty file; the null picture shows that
    // nothing read for the previous folder carries over.
    dir.write("other/いぬ.png", std::string_view(encoded(halves(10, 30), "PNG").constData(), 0));
    pictures.setFolder(other);
    EXPECT_TRUE(pictures.pictureOf("いぬ.png").isNull());
}

}  // namespace
}  // namespace numorika
