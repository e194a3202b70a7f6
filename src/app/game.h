// A game as it starts: the settings, the services the board needs, the
// dialogs, and the title window built on them.
#pragma once

#include "board/board_services.h"
#include "qt/data_paths.h"
#include "qt/sound_module.h"
#include "windows/qt_dialogs.h"
#include "windows/title_window.h"

namespace numorika {

struct Game {
    GameSettings settings;
    SteadyClock clock;
    ClockSeededRandom random;
    SpeechEngine speechEngine = gameSpeechEngine();
    SoundModuleOutput sound{gameSoundModulePath(), gameSoundsDir(), speechEngine, speechCacheDir()};
    CuePlayer cues{sound};
    CardVoice voice{sound, missingForSpeech(speechEngine), BoardWindow::readAloudRemembered()};
    QtDialogs dialogs;
    TitleWindow title{{settings, dialogs, {clock, random, cues, &voice}}};
};

}  // namespace numorika
