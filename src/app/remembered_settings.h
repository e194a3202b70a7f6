// What the game remembers from one run to the next: the card colour, the
// letter size, the card count, the players and their names, whether deals
// mix the set's pairs, the last card set and where the board was left.
#pragma once

#include "settings/game_settings.h"

#include <memory>

class QSettings;

namespace numorika {

// Where they are kept: numorika/numorika.ini in the person's folder of
// settings ($XDG_CONFIG_HOME, else ~/.config).
std::unique_ptr<QSettings> openSettingsStore();

// The settings an earlier run left in store. A value that is missing or
// makes no sense any more is the game's own, without a word.
GameSettings recalledSettings(const QSettings& store);

// Keeps settings in store for the next run: the board as the player left it.
void keepSettings(QSettings& store, const GameSettings& settings);

}  // namespace numorika
