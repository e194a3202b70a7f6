#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <map>
#include <string_view>

namespace numorika {
namespace {

// The largest pixel size at which Qt thickens the glyphs of a face without
// bold itself; larger glyphs it draws as outlines, left thin.
constexpr int kLargestThickenedPixels = 63;

// Letter spacing, in percent, that brings the stand-in's full-width kana as
// close together as the proportional gothic sets them.
constexpr qreal kProportionalSpacing = 92;

// Points of the windows' default font.
constexpr double kDefaultFontPoints = 9;

bool lookUpBoldFace(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles)
        if (QFontDatabase::weight(family, style) >= QFont::Bold)
            return true;
    return false;
}

// Asked for every caption set, so the font database is asked once a family.
// The windows live on one thread, and fonts are not installed while the game
// runs.
bool hasBoldFace(const QString& family)
{
    static std::map<QString, bool> known;
    const auto [place, isNew] = known.try_emplace(family, false);
    if (isNew)
        place->second = lookUpBoldFace(family);
    return place->second;
}

}  // namespace

void installFontSubstitutes()
{
    const QStringList gothic{"Noto Sans CJK JP", "IPAPGothic"};
    const QStringList monoGothic{"Noto Sans Mono CJK JP", "IPAGothic"};
    const QStringList pop{"Reggae One", "Noto Sans CJK JP"};
    QFont::insertSubstitutions(kPGothic, gothic);
    QFont::insertSubstitutions("MS PGothic", gothic);
    QFont::insertSubstitutions(kGothic, monoGothic);
    QFont::insertSubstitutions("MS Gothic", monoGothic);
    QFont::insertSubstitutions(kPop, pop);
}

QFont gameFont(const char* family, double points, bool bold)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    // The proportional gothic sets kana closer than the fixed-pitch face
    // that stands in for it.
    if (std::string_view(family) == kPGothic)
        font.setLetterSpacing(QFont::PercentageSpacing, kProportionalSpacing);
    return font;
}

QFont defaultWindowFont()
{
    return gameFont(kPGothic, kDefaultFontPoints);
}

QFont cardFaceFont(qreal points)
{
    return gameFont(kPGothic, points, true);
}

QFont boardButtonFont()
{
    return gameFont(kPGothic, 14.25, true);
}

QFont clockFont()
{
    return gameFont(kGothic, 26.25, true);
}

QFont cheerFont()
{
    return gameFont(kPop, 80.25, true);
}

bool needsDrawnBold(const QFont& font)
{
    const QFontInfo info(font);
    return font.bold() && info.pixelSize() > kLargestThickenedPixels && !hasBoldFace(info.family());
}

}  // namespace numorika
