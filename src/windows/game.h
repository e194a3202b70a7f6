// A game as it starts: the shared values, the services the board needs, the
// dialogs, and the title window built on them.
#pragma once

#include "platform/qt_dialogs.h"
#include "platform/qt_sound_module.h"
#include "platform/runtime_services.h"
#include "windows/form1.h"

namespace numorika {

struct Game {
    Module1 shared;
    SteadyClock clock;
    ClockSeededRandom random;
    SleepingPause pause;
    SoundModuleOutput sound{gameSoundModulePath(), gameSoundsDir()};
    CuePlayer cues{sound};
    QtDialogs dialogs;
    Form1 title{{shared, dialogs, {clock, random, pause, cues}}};
};

}  // namespace numorika
