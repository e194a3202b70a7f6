// The title window with everything it works with, for driving the game's
// windows from tests: dialogs answered from a script, recorded sound, a
// clock the test sets and a seeded deal.
#pragma once

#include "app/kept_records.h"
#include "board/board.h"
#include "board_fakes.h"
#include "dialogs/dialogs.h"
#include "scripted_answers.h"
#include "title_window/title_window.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numorika::testing {

class ScriptedDialogs final : public Dialogs {
public:
    std::deque<std::string> files;                // answers to the file dialog; "" = cancelled
    std::deque<std::optional<QColor>> colors;     // answers to the colour dialog; nothing = cancelled
    std::vector<std::string> messages;            // every message shown, offers included
    std::vector<std::string> offered;             // what each offer beside OK offered
    std::deque<bool> offersTaken;                 // answers to them; none = OK

    std::optional<std::filesystem::path> openCardSetFile(QWidget*) override
    {
        return nextFile(files);
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override
    {
        return nextAnswer(colors, std::optional<QColor>());
    }
    void message(QWidget*, const QString& text) override { messages.push_back(text.toStdString()); }
    bool offer(QWidget* parent, const QString& text, const QString& action) override
    {
        message(parent, text);
        offered.push_back(action.toStdString());
        return nextAnswer(offersTaken, false);
    }
};

// Card sets that come with the game.
inline const std::string kAnimals = NUMORIKA_DATA_DIR "/crdir/doubutsu.txt";  // 16 cards, "どうぶつ"
inline const std::string kKanji = NUMORIKA_DATA_DIR "/crdir/kanji.txt";       // 30 cards

// The first lines of the title window's refusal of a file: that it is no
// card set, its name, and the reason.
inline std::string refusalStart(const std::string& fileName, const std::string& reason)
{
    return "このファイルはカードにできません。\nファイル：" + fileName + "\n" + reason;
}

template <typename Control = QAbstractButton>
Control* control(const QWidget* window, const QString& name)
{
    return window->findChild<Control*>(name, Qt::FindDirectChildrenOnly);
}

// Whether control shows the keyboard's frame: its yellow band all round.
inline bool showsKeyboardFrame(QWidget* control)
{
    const QImage image = control->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            yellow += image.pixelColor(x, y) == QColor(255, 224, 0);
    return yellow >= 2 * (image.width() + image.height());
}

inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// What a screen reader says a control is called.
inline QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The title window's button for a game of players.
inline QAbstractButton* playersButton(const TitleWindow& title, int players)
{
    return control(&title, QString("playersButton%1").arg(players));
}

// Clicks the title window's 「まぜる」 box on the box itself, where a click checks it.
inline void clickMixBox(const TitleWindow& title)
{
    auto* box = control<QCheckBox>(&title, "mixBox");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The title window's field for the name of player (counted from 0).
inline QLineEdit* nameEdit(const TitleWindow& title, int player)
{
    return control<QLineEdit>(&title, QString("nameEdit%1").arg(player));
}

// The dealt slots, two by two: the two slots of each pair.
inline std::vector<std::pair<int, int>> pairsOnBoard(const Board& board, int count)
{
    std::map<int, std::vector<int>> slotsOfPair;
    for (int i = 0; i < count; ++i)
        slotsOfPair[board.face(i).pair].push_back(i);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [pair, itsSlots] : slotsOfPair)
        pairs.emplace_back(itsSlots.at(0), itsSlots.at(1));
    return pairs;
}

// A card turned over shows its new side once it has turned, in a fifth of
// a second: what a card looks like is seen after that.
inline void waitForCardsToTurn()
{
    QTest::qWait(int(kFlipTime.count()) + 20);
}

// Deletes the windows that closed meanwhile, when the rig goes.
struct ClosedWindowsSweeper {
    ~ClosedWindowsSweeper() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The game's own voice turned off by the player: the screen reader alone
// tells the faces.
inline constexpr bool kReadAloudOff = false;

// What a title window plays with besides its dialogs: the settings, a clock
// the test sets, a seeded deal, recorded sound, a voice whose words are
// recorded and records kept in memory.
struct TitleWindowServices {
    // The cards read aloud, unless something the voice needs is missing or
    // the player turned it off.
    explicit TitleWindowServices(MissingForSpeech missingForVoice = MissingForSpeech::Nothing, bool readAloud = true)
        : voice{words, missingForVoice, readAloud}
    {
    }

    ClosedWindowsSweeper sweeper;
    GameSettings settings;
    FakeClock clock;
    ClockSeededRandom random{20240601};
    RecordingSound sound;
    CuePlayer cues{sound};
    RecordingWords words;
    CardVoice voice;
    RecordBook records;
    // Keeps records, telling the dialogs given to with() when it cannot.
    std::optional<KeptRecords> keptRecords;

    GameServices with(Dialogs& dialogs)
    {
        keptRecords.emplace(records, dialogs);
        return {settings, dialogs, clock, random, cues, *keptRecords, &voice};
    }
};

struct GameRig : TitleWindowServices {
    using TitleWindowServices::TitleWindowServices;
    ScriptedDialogs dialogs;
    TitleWindow title{with(dialogs)};

    // Reads a card set through the title window's file button.
    void loadCardSet(const std::string& path)
    {
        dialogs.files.push_back(path);
        click(control(&title, "fileButton"));
    }

    void chooseCount(int count) { click(control(&title, QString("countButton%1").arg(count))); }
    void start() { click(control(&title, "startButton")); }
    // Reads set, chooses count and starts: a board of count cards, open.
    void startBoard(const std::string& set, int count)
    {
        loadCardSet(set);
        chooseCount(count);
        start();
    }

    BoardWindow& board() { return *title.board(); }
    CardButton* card(int i) { return board().card(i); }
    void deal() { click(control(&board(), "dealButton")); }
    // Lets the pause after a turn run out at once.
    void endPause() { board().endPause(); }
    // Turns the two cards of a turn and lets its pause run out.
    void turnPair(int first, int second)
    {
        click(card(first));
        click(card(second));
        endPause();
    }
};

// The title window with a set read and a board started for count cards.
struct BoardRig : GameRig {
    BoardRig(const std::string& set, int count, bool readAloud = true)
        : GameRig(MissingForSpeech::Nothing, readAloud)
    {
        startBoard(set, count);
    }
};

}  // namespace numorika::testing
