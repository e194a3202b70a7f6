#include "sound_output/sound_output.h"

#include "sound/wav_file.h"
#include "speech/words_queue.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThreadPool>

#include <cstdio>
#include <functional>
#include <utility>

namespace numorika {
namespace {

const QUrl kBuiltInChime("qrc:/sounds/default.wav");
constexpr std::chrono::milliseconds kQuitWait{500};
// Words are made four at a time, at the game's own priority: on a machine
// kept busy by other programs, engines run behind the game were given a
// tenth of a core, took seconds for a word and were stopped at their time
// limit, and a card turned then was heard without its words. The words of
// a card just turned go before the set's.
constexpr int kWordsMadeAtOnce = 4;
constexpr int kTurnedCardFirst = 1;
constexpr int kAfterTheWords = -1;
// A card's tick under spoken words: 18 dB softer, well below the words.
constexpr float kTickUnderWords = 0.125f;
// Far longer than the engine is let run.
constexpr std::chrono::minutes kAbandonedAfter{1};

// What the voice says, as it begins and ends each words: silent unless
// asked for, as QT_LOGGING_RULES="numorika.voice.debug=true" asks.
Q_LOGGING_CATEGORY(voiceSays, "numorika.voice", QtWarningMsg)

}  // namespace

// Owns the sound effects; used only on the sound thread.
class QtSoundOutput::Player final : public QObject {
public:
    Player(std::filesystem::path installedSounds, SpeechEngine engine, SpeechFolders speechFolders)
        : installedSounds_(std::move(installedSounds)),
          engine_(std::move(engine)),
          speechFolders_(std::move(speechFolders))
    {
        wordsMaking_.setMaxThreadCount(kWordsMadeAtOnce);
        // A game closed while making words may have left them half made.
        wordsMaking_.start([cache = speechFolders_.cache] { removeAbandonedSpeech(cache, kAbandonedAfter); },
                           kAfterTheWords);
    }

    ~Player() override
    {
        // The sounds go first, which is quick: should closing give up on
        // this thread while it waits for the words below (see SoundThread),
        // the thread left behind holds nothing of the sound server's.
        saying_.reset();
        playing_.reset();
        loaded_.clear();
        // What is being made is finished (two seconds at most); what waits
        // is not started.
        wordsMaking_.clear();
        wordsMaking_.waitForDone();
    }

    void preload(const std::string& path)
    {
        if (hasAudioDevice())
            keepLoaded(sourceFor(path, installedSounds_));
    }

    void play(const std::string& path) { startCue(path, CueBeforeWords::No); }

    void playAfterWords(const std::string& path)
    {
        if (saying_)
            heldCue_ = path;  // started as soon as the words are done
        else
            startCue(path, CueBeforeWords::Yes);
    }

    void prepareWords(const std::vector<std::string>& words)
    {
        for (const std::string& fresh : words_.toMake(words))
            find(fresh, 0);
    }

    void sayWords(const std::string& words)
    {
        // The tick of the card whose words these are.
        softenUnderWords();
        words_.want(words);
        sayNow(words);
    }

    void sayNews(const std::string& words)
    {
        words_.wantNews(words);
        sayNow(words);
    }

    void dropFaces()
    {
        words_.dropFaces();
        // News behind the dropped face may be ready now.
        sayNext();
    }

private:
    // Whether the words wanted while a cue plays wait for it to end.
    enum class CueBeforeWords { No, Yes };

    void startCue(const std::string& path, CueBeforeWords before)
    {
        if (!hasAudioDevice())
            return;
        // A newer cue takes the place of one still waiting, as it cuts one
        // playing.
        heldCue_.reset();
        const QUrl source = sourceFor(path, installedSounds_);
        keepLoaded(source);
        retire(playing_);
        playing_ = freshEffect(source);
        cueBeforeWords_ = before == CueBeforeWords::Yes;
        if (cueBeforeWords_)
            whenDone(playing_, [this] { sayNext(); });
        else if (saying_)
            softenUnderWords();
        // A sound still loading starts as soon as it is ready.
        playing_->play();
        // The words held by a cue just cut short go on.
        sayNext();
    }

    void playHeldCue()
    {
        if (const std::optional<std::string> held = std::exchange(heldCue_, std::nullopt))
            startCue(*held, CueBeforeWords::Yes);
    }

    bool wordsWaitForCue() const { return playing_ && cueBeforeWords_; }

    // The tick playing goes on softer, so that the words are heard clearly
    // over it.
    void softenUnderWords()
    {
        if (playing_ && !cueBeforeWords_)
            playing_->setVolume(kTickUnderWords);
    }

    // Once the effect in slot has played to its end, or cannot play, it is
    // let go and done is called; not when another effect took its place.
    void whenDone(std::unique_ptr<QSoundEffect>& slot, const std::function<void()>& done)
    {
        QSoundEffect* effect = slot.get();
        const auto check = [this, &slot, effect, done] {
            if (effect == slot.get() && (!effect->isPlaying() || effect->status() == QSoundEffect::Error)) {
                retire(slot);
                done();
            }
        };
        connect(effect, &QSoundEffect::playingChanged, this, check);
        connect(effect, &QSoundEffect::statusChanged, this, check);
    }

    // Words just wanted are made before the set's.
    void sayNow(const std::string& words)
    {
        for (const std::string& fresh : words_.toMake({words}))
            find(fresh, kTurnedCardFirst);
        sayNext();
    }

    // Words made with the game are ready at once: a look for one file, on
    // this thread. The others are made in the background.
    void find(const std::string& words, int priority)
    {
        if (const std::optional<std::filesystem::path> bundled = bundledSpeech(speechFolders_.bundled, engine_, words))
            made(words, bundled);
        else
            make(words, priority);
    }

    void make(const std::string& words, int priority)
    {
        wordsMaking_.start(
            [this, words, engine = engine_, cache = speechFolders_.cache] {
                std::optional<std::filesystem::path> file = cachedSpeech(cache, engine, words);
                QMetaObject::invokeMethod(this, [this, words, file] { made(words, file); });
            },
            priority);
    }

    void made(const std::string& words, const std::optional<std::filesystem::path>& file)
    {
        // Loaded now, so that the words start at once when their card turns.
        if (file && hasAudioDevice())
            keepLoaded(urlOf(*file));
        if (file)
            wordsIn_[*file] = words;
        words_.made(words, file);
        sayNext();
    }

    void sayNext()
    {
        if (!hasAudioDevice() || wordsWaitForCue())
            return;
        if (const std::optional<std::filesystem::path> file = words_.takeNext()) {
            saying_ = freshEffect(urlOf(*file));
            const QString words = QString::fromStdString(wordsIn_[*file]);
            qCDebug(voiceSays).noquote() << "begins" << words;
            // When the words are done, or cannot play, a cue that waited
            // for them plays, and then the voice is free for the next words.
            whenDone(saying_, [this, words] {
                qCDebug(voiceSays).noquote() << "ends" << words;
                words_.finished();
                playHeldCue();
                sayNext();
            });
            softenUnderWords();
            saying_->play();
        }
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

    static QUrl urlOf(const std::filesystem::path& file)
    {
        return QUrl::fromLocalFile(QString::fromStdString(file.string()));
    }

    // Keeps the sound of source loaded for the effects that play it.
    void keepLoaded(const QUrl& source)
    {
        if (!loaded_.contains(source))
            loaded_[source] = freshEffect(source);
    }

    // Qt 6.4's QSoundEffect falls silent after a few plays (it says it is
    // playing, and nothing more is heard), so each sound is played by an
    // effect of its own. Effects share the sound they play once loaded.
    static std::unique_ptr<QSoundEffect> freshEffect(const QUrl& source)
    {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(source);
        return effect;
    }

    // Stops the effect, let go first so that what its stopping signals
    // finds it gone; deleted once those signals are delivered.
    static void retire(std::unique_ptr<QSoundEffect>& effect)
    {
        if (QSoundEffect* retired = effect.release()) {
            retired->stop();
            retired->deleteLater();
        }
    }

    std::filesystem::path installedSounds_;
    std::optional<bool> hasAudioDevice_;
    // One effect for each sound ever played, never played itself.
    std::map<QUrl, std::unique_ptr<QSoundEffect>> loaded_;
    std::unique_ptr<QSoundEffect> playing_;
    // Whether playing_ is a cue the words wait for.
    bool cueBeforeWords_ = false;
    // A cue waiting for the words being said.
    std::optional<std::string> heldCue_;

    SpeechEngine engine_;
    SpeechFolders speechFolders_;
    WordsQueue words_;
    std::map<std::filesystem::path, std::string> wordsIn_;  // what each made file says
    std::unique_ptr<QSoundEffect> saying_;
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
                             SpeechFolders speechFolders)
    : player_(new Player(std::move(installedSounds), std::move(engine), std::move(speechFolders))),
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

void QtSoundOutput::playAfterWords(const std::string& path)
{
    QMetaObject::invokeMethod(player_, [player = player_, path] { player->playAfterWords(path); });
}

void QtSoundOutput::prepareWords(const std::vector<std::string>& words)
{
    QMetaObject::invokeMethod(player_, [player = player_, words] { player->prepareWords(words); });
}

void QtSoundOutput::sayWords(const std::string& words)
{
    QMetaObject::invokeMethod(player_, [player = player_, words] { player->sayWords(words); });
}

void QtSoundOutput::sayNews(const std::string& words)
{
    QMetaObject::invokeMethod(player_, [player = player_, words] { player->sayNews(words); });
}

void QtSoundOutput::dropFaces()
{
    QMetaObject::invokeMethod(player_, [player = player_] { player->dropFaces(); });
}

}  // namespace numorika
