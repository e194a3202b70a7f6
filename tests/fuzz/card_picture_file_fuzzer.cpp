// libFuzzer target for a picture card's image, read from bytes a teacher
// (or anyone) put beside a set. The input's first byte says how the rest is
// read: even as PNG or JPEG, odd as SVG. Whatever the bytes, the reading
// ends, and a picture taken must be one a card can show: no side longer
// than kept, none empty, the same picture when the bytes are read again; a
// PNG or JPEG taken has a header within the pixel limit, and an SVG taken
// is within the size limit. Any difference aborts.

#include "fuzz_support.h"
#include "text_layout/card_picture_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdint>

using namespace numorika;
using numorika::fuzz::check;

namespace {

void checkHeaderWithinLimit(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    check(!size.isEmpty() && qint64(size.width()) * size.height() <= kMostPicturePixels);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // SVG's letters are drawn with the fonts of Qt Gui; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const PictureFormat format = data[0] % 2 == 0 ? PictureFormat::Raster : PictureFormat::Svg;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const LoadedPicture picture = pictureFromBytes(bytes, format);
    check(picture.state == PictureState::Shown || picture.state == PictureState::Unreadable);
    check(picture.image.isNull() == (picture.state != PictureState::Shown));
    if (picture.state != PictureState::Shown)
        return 0;
    const QSize shown = picture.image.size();
    check(!shown.isEmpty() && shown.width() <= kKeptPictureSide && shown.height() <= kKeptPictureSide);
    if (format == PictureFormat::Raster)
        checkHeaderWithinLimit(bytes);
    else
        check(bytes.size() <= kLargestSvgFile);
    check(pictureFromBytes(bytes, format).image == picture.image);
    return 0;
}
