// Sound output on Qt Multimedia.
#pragma once

#include "sound/sound_cues.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace numorika {

// Plays WAV files with QSoundEffect, one at a time. Each file is loaded once.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const std::string& path) override;

private:
    QSoundEffect& effectFor(const std::string& path);

    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace numorika
