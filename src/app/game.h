// A game as it starts: the settings, the services the board needs (the voice
// that reads the cards aloud among them), the dialogs, the player's records,
// and the title window built on them, which opens the card-set editor when
// asked.
#pragma once

#include "app/data_paths.h"
#include "app/kept_records.h"
#include "app/read_aloud_choice.h"
#include "app/remembered_settings.h"
#include "app/sound_plugin_loader.h"
#include "board/board_services.h"
#include "card_set_editor/qt_editor_dialogs.h"
#include "dialogs/qt_dialogs.h"
#include "speech/card_voice.h"
#include "title_window/title_window.h"

#include <QSettings>

#include <memory>

namespace numorika {

struct Game {
    // What the game remembers between runs.
    std::unique_ptr<QSettings> store = openSettingsStore();
    GameSettings settings;
    SteadyClock clock;
    ClockSeededRandom random;
    SpeechEngine speechEngine = gameSpeechEngine();
    SoundPluginOutput sound{gameSoundPluginPath(), gameSoundsDir(), speechEngine, gameSpeechFolders()};
    CuePlayer cues{sound};
    CardVoice voice{sound, missingForSpeech(speechEngine), recalledReadAloud(*store)};
    QtDialogs dialogs{cardSetFolder(), knownCardSetFolders()};
    QtEditorDialogs editorDialogs;
    LoadedRecords loadedRecords = loadRecords(gameRecordsPath());
    RecordBook records{loadedRecords.records, gameRecordsPath()};
    KeptRecords keptRecords{records, dialogs};
    TitleWindow title{{settings, dialogs, clock, random, cues, keptRecords, &voice}};

    Game()
    {
        title.allowEditing(
            {editorDialogs, cardSetFolder(), bundledCardSetFolder(), teacherCardSetFolder()});
    }
};

}  // namespace numorika
