/*
 * Plays sound files one at a time, keeping one QSoundEffect per path so each file is loaded only
 * once.
 */
#include "platform/qt_sound_output.h"

#include <QSoundEffect>
#include <QUrl>

namespace numorika {

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default;

QSoundEffect& QtSoundOutput::effectFor(const std::string& path)
{
    auto& effect = effects_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    return *effect;
}

void QtSoundOutput::play(const std::string& path)
{
    // The effect started last is stopped first, so sounds never overlap.
    if (playing_)
        playing_->stop();
    playing_ = &effectFor(path);
    playing_->play();
}

}  // namespace numorika
