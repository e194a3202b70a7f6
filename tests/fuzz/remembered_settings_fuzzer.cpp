// libFuzzer target for the settings remembered from the last run. The input
// is the INI file's bytes, which Qt parses; what the game takes from them
// must be settings it could have kept itself: a card count, one to four
// players, names no longer than the title window takes and each the start
// of the name stored, an opaque card colour, a board of some size. Kept
// again and recalled, they must come back the same. Any difference aborts.

#include "app/remembered_settings.h"
#include "fuzz_support.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>

using namespace numorika;
using numorika::fuzz::check;

namespace {

// A new file for each store: Qt keeps what it parsed of a file, and may not
// notice a file rewritten within the same instant.
std::filesystem::path newStorePath()
{
    static std::uint64_t stores = 0;
    return fuzz::fuzzFolder() / ("numorika-" + std::to_string(++stores) + ".ini");
}

QString asQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

void checkNames(const GameSettings& settings, const QSettings& store)
{
    const QStringList stored = store.value(QStringLiteral("players/names")).toStringList();
    for (std::size_t player = 0; player < settings.playerNames.size(); ++player) {
        const QString name = QString::fromStdString(settings.playerNames[player]);
        check(name.size() <= kLongestPlayerName);
        check(name.isEmpty() || (qsizetype(player) < stored.size() && stored[qsizetype(player)].startsWith(name)));
    }
}

void checkInRange(const GameSettings& settings, const QSettings& store)
{
    check(isCardCount(settings.cardCount));
    check(settings.players >= kFewestPlayers && settings.players <= kMostPlayers);
    checkNames(settings, store);
    check(!settings.cardColor ||
          (settings.cardColor->isValid() && settings.cardColor->alpha() == 255 && *settings.cardColor != Qt::black));
    // The board's place is Qt's to read, when the board opens.
    check(settings.boardLook.place == store.value(QStringLiteral("board/geometry")).toByteArray());
    check(settings.lastBoardLook == settings.boardLook);
}

void checkKeptTheSame(const GameSettings& settings)
{
    const std::filesystem::path path = newStorePath();
    GameSettings again;
    {
        QSettings store(asQString(path), QSettings::IniFormat);
        keepSettings(store, settings);
        again = recalledSettings(store);
    }
    std::filesystem::remove(path);
    check(again.cardCount == settings.cardCount && again.players == settings.players);
    check(again.playerNames == settings.playerNames && again.pairsMixed == settings.pairsMixed);
    check(again.motion == settings.motion);
    check(again.cardSetFile == settings.cardSetFile && again.cardColor == settings.cardColor);
    check(again.boardLook == settings.boardLook && again.lastBoardLook == settings.lastBoardLook);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path =
        fuzz::writeFile(newStorePath(), std::string_view(reinterpret_cast<const char*>(data), size));
    GameSettings settings;
    {
        const QSettings store(asQString(path), QSettings::IniFormat);
        settings = recalledSettings(store);
        checkInRange(settings, store);
    }
    std::filesystem::remove(path);
    checkKeptTheSame(settings);
    return 0;
}
