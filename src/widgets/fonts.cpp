#include "widgets/fonts.h"

#include <QStringList>

#include <string_view>

namespace numorika {
namespace {

// Letter spacing, in percent, that brings the stand-in's full-width kana as
// close together as the proportional gothic sets them.
constexpr qreal kProportionalSpacing = 92;

// Points of the windows' default font.
constexpr double kDefaultFontPoints = 9;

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

}  // namespace numorika
