#include "text_layout/card_picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace numorika {
namespace {

// Decoding may take this many megabytes at most, whatever the image says.
constexpr int kDecodingMegabytes = 256;
// An SVG wider than this many times its height, or the other way round,
// would be a line on a card.
constexpr qreal kMostSvgStretch = 50;

LoadedPicture refused()
{
    return {PictureState::Unreadable, {}};
}

LoadedPicture shown(QImage image)
{
    if (image.isNull())
        return refused();
    return {PictureState::Shown, std::move(image)};
}

// size made no larger than kKeptPictureSide a side, and never zero; a
// drawing, which has no pixels of its own, is made that large.
QSize keptSize(QSizeF size, PictureFormat format)
{
    const qreal toKeptSide = kKeptPictureSide / std::max(size.width(), size.height());
    const qreal scale = format == PictureFormat::Svg ? toKeptSide : std::min(1.0, toKeptSide);
    return QSize(std::max(1, int(std::round(size.width() * scale))), std::max(1, int(std::round(size.height() * scale))));
}

LoadedPicture rasterFromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kDecodingMegabytes);
    reader.setAutoTransform(true);
    // Only the formats a teacher's pictures come in: each other reader Qt
    // has is one more to trust.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return refused();
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMostPicturePixels)
        return refused();
    reader.setScaledSize(keptSize(size, PictureFormat::Raster));
    return shown(reader.read());
}

// Whether an SVG asks for nothing the game refuses: a DTD (whose entities
// may grow without end), an image from another file, too many elements or
// elements too deep.
bool svgStaysSmall(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    int elements = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD: return false;
        case QXmlStreamReader::StartElement:
            if (++elements > kMostSvgElements || ++depth > kDeepestSvgElement || xml.name() == u"image")
                return false;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return !xml.hasError() && elements > 0;
}

LoadedPicture svgFromBytes(const QByteArray& bytes)
{
    if (bytes.size() > kLargestSvgFile || !svgStaysSmall(bytes))
        return refused();
    QSvgRenderer renderer(bytes);
    const QSizeF size = renderer.viewBoxF().size();
    if (!renderer.isValid() || !std::isfinite(size.width()) || !std::isfinite(size.height()) || size.isEmpty() ||
        size.width() > kMostSvgStretch * size.height() || size.height() > kMostSvgStretch * size.width())
        return refused();
    QImage image(keptSize(size, PictureFormat::Svg), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return shown(std::move(image));
}

QString qPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

}  // namespace

PictureFormat formatOfName(const std::string& file)
{
    return QString::fromStdString(file).endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg
                                                                                             : PictureFormat::Raster;
}

LoadedPicture pictureFromBytes(const QByteArray& bytes, PictureFormat format)
{
    return format == PictureFormat::Svg ? svgFromBytes(bytes) : rasterFromBytes(bytes);
}

LoadedPicture loadPicture(const std::filesystem::path& setFolder, const std::string& file)
{
    const auto path = picturePath(setFolder, file);
    if (!path)
        return {PictureState::OutsideFolder, {}};
    const QFileInfo info(qPath(*path));
    if (!info.exists())
        return {PictureState::Missing, {}};
    // Only a file of its own: a named pipe or a device would never end.
    if (!info.isFile() || info.size() > kLargestPictureFile)
        return refused();
    QFile picture(info.filePath());
    if (!picture.open(QIODevice::ReadOnly))
        return refused();
    // A file that grew since it was looked at is read no further.
    const QByteArray bytes = picture.read(kLargestPictureFile + 1);
    if (bytes.size() > kLargestPictureFile)
        return refused();
    return pictureFromBytes(bytes, formatOfName(file));
}

QRect pictureRect(QSize picture, const QRect& box, int margin)
{
    const QRect room = box.adjusted(margin, margin, -margin, -margin);
    if (picture.isEmpty() || room.isEmpty())
        return {};
    QRect place(QPoint(), picture.scaled(room.size(), Qt::KeepAspectRatio));
    place.moveCenter(room.center());
    return place;
}

PictureCheck pictureCheck(const std::filesystem::path& setFolder)
{
    return [setFolder](const std::string& file) { return loadPicture(setFolder, file).state; };
}

void CardPictures::setFolder(const std::filesystem::path& setFolder)
{
    if (setFolder == folder_)
        return;
    folder_ = setFolder;
    pictures_.clear();
}

const LoadedPicture& CardPictures::loaded(const std::string& file)
{
    const auto [kept, isNew] = pictures_.try_emplace(file);
    // A set not read from a file has no folder to find pictures in.
    if (isNew && !folder_.empty())
        kept->second = loadPicture(folder_, file);
    return kept->second;
}

QImage CardPictures::pictureOf(const std::string& item)
{
    const auto picture = pictureItem(item);
    return picture ? loaded(picture->file).image : QImage();
}

PictureCheck CardPictures::check()
{
    return [this](const std::string& file) { return loaded(file).state; };
}

}  // namespace numorika
