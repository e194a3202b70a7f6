#include "sound_output/sound_output.h"

#include "sound/wav_file.h"
#include "speech/speech_cache.h"
#include "speech/words_queue.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThreadPool>

#include <cstdio>

namespace numorika {
namespace {

const QUrl kBuiltInChime("qrc:/sounds/default.wav");
constexpr std::chrono::milliseconds kQuitWait{500};
// Words are made two at a time, behind the game (the engine runs at a lower
// priority); the words of a card just turned go before the set's.
constexpr int kWordsMadeAtOnce = 2;
constexpr int kTurnedCardFirst = 1;
constexpr int kAfterTheWords = -1;
// Far longer than the engine is let run.
constexpr std::chrono::minutes kAbandonedAfter{1};

}  // namespace

// Owns the sound effects; used only on the sound thread.
class QtSoundOutput::Player final : public QObject {
public:
    Player(std::filesystem::path installedSounds, SpeechEngine engine, std::filesystem::path speechCache)
        : installedSounds_(std::move(installedSounds)), engine_(std::move(engine)), speechCache_(std::move(speechCache))
    {
        wordsMaking_.setMaxThreadCount(kWordsMadeAtOnce);
        // A game closed while making words may have left them half made.
        wordsMaking_.start([cache = speechCache_] { removeAbandonedSpeech(cache, kAbandonedAfter); }, kAfterTheWords);
    }

    ~Player() override
    {
        // What is being made is finished first (two seconds at most);
        // what waits is not started.
        wordsMaking_.clear();
        wordsMaking_.waitForDone();
    }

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

    void prepareWords(const std::vector<std::string>& words)
    {
        for (const std::string& fresh : words_.toMake(words))
            make(fresh, 0);
    }

    void sayWords(const std::string& words)
    {
        words_.want(words);
        for (const std::string& fresh : words_.toMake({words}))
            make(fresh, kTurnedCardFirst);
        sayNext();
    }

private:
    void make(const std::string& words, int priority)
    {
        wordsMaking_.start(
            [this, words, engine = engine_, cache = speechCache_] {
                std::optional<std::filesystem::path> file = cachedSpeech(cache, engine, words);
                QMetaObject::invokeMethod(this, [this, words, file] { made(words, file); });
            },
            priority);
    }

    void made(const std::string& words, const std::optional<std::filesystem::path>& file)
    {
        // Loaded now, so that the words start at once when their card turns.
        if (file && hasAudioDevice())
            voiceFor(*file);
        words_.made(words, file);
        sayNext();
    }

    void sayNext()
    {
        if (!hasAudioDevice())
            return;
        if (const std::optional<std::filesystem::path> file = words_.takeNext()) {
            saying_ = &voiceFor(*file);
            saying_->play();
        }
    }

    // The effect that says the words of file: when it is done, or cannot
    // play, the voice is free for the next words.
    QSoundEffect& voiceFor(const std::filesystem::path& file)
    {
        std::unique_ptr<QSoundEffect>& voice = voices_[file];
        if (!voice) {
            voice = std::make_unique<QSoundEffect>();
            QSoundEffect* effect = voice.get();
            const auto doneWith = [this, effect] {
                if (effect == saying_ && (!effect->isPlaying() || effect->status() == QSoundEffect::Error)) {
                    saying_ = nullptr;
                    words_.finished();
                    sayNext();
                }
            };
            connect(effect, &QSoundEffect::playingChanged, this, doneWith);
            connect(effect, &QSoundEffect::statusChanged, this, doneWith);
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        }
        return *voice;
    }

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

    SpeechEngine engine_;
    std::filesystem::path speechCache_;
    WordsQueue words_;
    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> voices_;
    QSoundEffect* saying_ = nullptr;
    // Declared last: its threads are done before anything they hand back to is gone.
    QThreadPool wordsMaking_;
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

QtSoundOutput::QtSoundOutput(std::filesystem::path installedSounds, SpeechEngine engine,
                             std::filesystem::path speechCache)
    : player_(new Player(std::move(installedSounds), std::move(engine), std::move(speechCache))),
      thread_(player_, kQuitWait)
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

void QtSoundOutput::prepareWords(const std::vector<std::string>& words)
{
    QMetaObject::invokeMethod(player_, [player = player_, words] { player->prepareWords(words); });
}

void QtSoundOutput::sayWords(const std::string& words)
{
    QMetaObject::invokeMethod(player_, [player = player_, words] { player->sayWords(words); });
}

}  // namespace numorika
