#include "app/remembered_settings.h"

#include "services/file_paths.h"

#include <QColor>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace numorika {
namespace {

const QString kCardColor = QStringLiteral("cards/color");
const QString kCardCount = QStringLiteral("cards/count");
const QString kCardSetFile = QStringLiteral("cards/lastFile");
const QString kPairsMixed = QStringLiteral("cards/mixed");
const QString kPlayers = QStringLiteral("players/count");
const QString kPlayerNames = QStringLiteral("players/names");
const QString kLetterPoints = QStringLiteral("board/letterPoints");
const QString kMotion = QStringLiteral("board/motion");
// The board's place as Qt saves it. Earlier runs kept the place in five
// keys of their own; a board opens where the game puts it after them.
const QString kBoardPlace = QStringLiteral("board/geometry");

std::optional<int> wholeNumber(const QSettings& store, const QString& key)
{
    bool ok = false;
    const int value = store.value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QColor> cardColor(const QSettings& store)
{
    const QColor color(store.value(kCardColor).toString());
    // Black is no colour chosen, as on a board. Cards are never see-through
    // ("transparent", "#80ff0000"): the colour is kept without its alpha.
    if (!color.isValid() || color.alpha() != 255 || color == QColor(Qt::black))
        return std::nullopt;
    // Eight bits a channel, as the colour is kept: "#ffcffc000", twelve bits
    // a channel, comes back the same next time.
    return QColor(color.rgb());
}

// A name as long as the title window takes, cut between letters: never
// between the two halves of a letter beyond the first 65,536 (an emoji).
std::string playerName(const QString& stored)
{
    qsizetype length = std::min<qsizetype>(stored.size(), kLongestPlayerName);
    if (length < stored.size() && stored[length - 1].isHighSurrogate())
        --length;
    return stored.left(length).toStdString();
}

}  // namespace

std::unique_ptr<QSettings> openSettingsStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("numorika"),
                                       QStringLiteral("numorika"));
}

GameSettings recalledSettings(const QSettings& store)
{
    GameSettings settings;
    settings.cardColor = cardColor(store);
    if (const auto count = wholeNumber(store, kCardCount); count && isCardCount(*count))
        settings.cardCount = *count;
    settings.cardSetFile = toPath(store.value(kCardSetFile).toString());
    settings.pairsMixed = store.value(kPairsMixed).toBool();
    settings.motion = store.value(kMotion, true).toBool();
    if (const auto players = wholeNumber(store, kPlayers); players && *players >= kFewestPlayers && *players <= kMostPlayers)
        settings.players = *players;
    const QStringList names = store.value(kPlayerNames).toStringList();
    for (int player = 0; player < kMostPlayers && player < names.size(); ++player)
        settings.playerNames[std::size_t(player)] = playerName(names[player]);
    settings.boardLook.letterPoints = wholeNumber(store, kLetterPoints);
    settings.boardLook.place = store.value(kBoardPlace).toByteArray();
    settings.lastBoardLook = settings.boardLook;
    return settings;
}

void keepSettings(QSettings& store, const GameSettings& settings)
{
    if (settings.cardColor)
        store.setValue(kCardColor, settings.cardColor->name());
    store.setValue(kCardCount, settings.cardCount);
    store.setValue(kCardSetFile, toQString(settings.cardSetFile));
    store.setValue(kPairsMixed, settings.pairsMixed);
    store.setValue(kMotion, settings.motion);
    store.setValue(kPlayers, settings.players);
    QStringList names;
    for (const std::string& name : settings.playerNames)
        names << QString::fromStdString(name);
    store.setValue(kPlayerNames, names);
    const BoardLook& look = settings.lastBoardLook;
    if (look.letterPoints)
        store.setValue(kLetterPoints, *look.letterPoints);
    if (!look.place.isEmpty())
        store.setValue(kBoardPlace, look.place);
    store.sync();
}

}  // namespace numorika
