// A game as it starts: the settings, the services the board needs, the
// dialogs, and the title window built on them.
#pragma once

#include "app/remembered_settings.h"
#include "board/board_services.h"
#include "qt/data_paths.h"
#include "qt/sound_module.h"
#include "windows/qt_dialogs.h"
#include "windows/title_window.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace numorika {

// The player's records, kept in the game's folder of the player's data.
inline std::filesystem::path gameRecordsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFile::encodeName(folder + QStringLiteral("/records.txt")).toStdString();
}

struct Game {
    // What the game remembers between runs: numorika/numorika.ini in the
    // player's folder of settings.
    QSettings store{QSettings::IniFormat, QSettings::UserScope, QStringLiteral("numorika"), QStringLiteral("numorika")};
    GameSettings settings;
    SteadyClock clock;
    ClockSeededRandom random;
    SoundModuleOutput sound{gameSoundModulePath(), gameSoundsDir()};
    CuePlayer cues{sound};
    QtDialogs dialogs;
    LoadedRecords loadedRecords = loadRecords(gameRecordsPath());
    RecordBook records{loadedRecords.records, gameRecordsPath()};
    TitleWindow title{{settings, dialogs, {clock, random, cues}, records}};
};

}  // namespace numorika
