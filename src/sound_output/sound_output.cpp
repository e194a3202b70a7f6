#include "sound_output/sound_output.h"

#include "sound/wav_file.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSoundEffect>

#include <cstdio>

namespace numorika {
namespace {

const QUrl kBuiltInChime("qrc:/sounds/default.wav");
constexpr std::chrono::milliseconds kQuitWait{500};

}  // namespace

// Owns the sound effects; used only on the sound thread.
class QtSoundOutput::Player final : public QObject {
public:
    explicit Player(std::filesystem::path installedSounds) : installedSounds_(std::move(installedSounds)) {}

    void preload(const std::string& path)
    {
        if (hasAudioDevice())
            effectFor(sourceFor(path, installedSounds_));
    }

    void play(const std::string& path)
    {
        if (!hasAudioDevice())
            return;
        if (playing_)
            playing_->stop();
        playing_ = &effectFor(sourceFor(path, installedSounds_));
        // A sound still loading starts as soon as it is ready.
        playing_->play();
    }

private:
    // Qt reports a sound as playing for ever when there is no device to
    // play it on, so without one nothing is started at all.
    bool hasAudioDevice()
    {
        if (!hasAudioDevice_) {
            hasAudioDevice_ = !QMediaDevices::defaultAudioOutput().isNull();
            if (!*hasAudioDevice_)
                std::fprintf(stderr, "numorika: no sound: no audio output device\n");
        }
        return *hasAudioDevice_;
    }

    QSoundEffect& effectFor(const QUrl& source)
    {
        std::unique_ptr<QSoundEffect>& effect = effects_[source];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(source);
        }
        return *effect;
    }

    std::filesystem::path installedSounds_;
    std::optional<bool> hasAudioDevice_;
    std::map<QUrl, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

SoundThread::SoundThread(QObject* worker, std::chrono::milliseconds quitWait)
    : worker_(worker), quitWait_(quitWait), thread_(new QThread)
{
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    // For a thread left behind (see below): once it ends, the game's thread
    // deletes it with its next round of events.
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater, Qt::DirectConnection);
    thread_->start();
}

SoundThread::~SoundThread()
{
    // Queued behind the work handed over before, so that work is done first.
    QMetaObject::invokeMethod(worker_, [thread = thread_] { thread->quit(); });
    if (thread_->wait(QDeadlineTimer(quitWait_))) {
        delete thread_;
        return;
    }
    // Deleting a thread that still runs would abort the game.
    std::fprintf(stderr, "numorika: the sound did not stop in time; closing without it\n");
}

QtSoundOutput::QtSoundOutput(std::filesystem::path installedSounds)
    : player_(new Player(std::move(installedSounds))), thread_(player_, kQuitWait)
{
}

QUrl QtSoundOutput::sourceFor(const std::string& path, const std::filesystem::path& installedSounds)
{
    const std::filesystem::path requested(path);
    for (const std::filesystem::path& candidate : {requested, installedSounds / requested.filename()})
        if (isPlayableWav(candidate))
            return QUrl::fromLocalFile(QString::fromStdString(candidate.string()));
    return kBuiltInChime;
}

void QtSoundOutput::preload(const std::vector<std::string>& paths)
{
    QMetaObject::invokeMethod(player_, [player = player_, paths] {
        for (const std::string& path : paths)
            player->preload(path);
    });
}

void QtSoundOutput::play(const std::string& path)
{
    QMetaObject::invokeMethod(player_, [player = player_, path] { player->play(path); });
}

}  // namespace numorika
