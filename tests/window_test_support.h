// The title window with everything it works with, for driving the game's
// windows from tests: dialogs answered from a script, no sound, a clock the
// test sets, a seeded deal and a pause the test can look into.
#pragma once

#include "board/board.h"
#include "platform/qt_controls.h"
#include "windows/dialogs.h"
#include "windows/form1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace numorika::testing {

class ScriptedDialogs final : public Dialogs {
public:
    std::deque<std::string> files;        // answers to the file dialog; "" = cancelled
    std::deque<std::uint32_t> colors;     // answers to the colour dialog; 0 = cancelled
    std::vector<std::string> messages;    // every message shown

    std::string openCardSetFile(QWidget*) override { return next(files, std::string()); }
    std::uint32_t chooseColor(QWidget*, std::uint32_t) override { return next(colors, 0u); }
    void message(QWidget*, const std::string& text) override { messages.push_back(text); }

private:
    template <typename T>
    static T next(std::deque<T>& answers, T whenNone)
    {
        if (answers.empty())
            return whenNone;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class SilentSound final : public SoundOutput {
public:
    void play(const std::string&) override {}
};

class ManualClock final : public Clock {
public:
    double now = 1000;
    double seconds() const override { return now; }
};

// Returns at once, after letting the test look at the board.
class ScriptedPause final : public Pause {
public:
    std::function<void(int units)> onPause;
    void pause(int units) override
    {
        if (onPause)
            onPause(units);
    }
};

template <typename Control = QAbstractButton>
Control* control(const QWidget* window, const QString& name)
{
    return window->findChild<Control*>(name, Qt::FindDirectChildrenOnly);
}

inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The dealt slots, two by two: each pair's slots share a pair key.
inline std::vector<std::pair<int, int>> pairsOnBoard(const Board& board, int count)
{
    std::map<std::string, std::vector<int>> slotsByKey;
    for (int i = 0; i < count; ++i)
        slotsByKey[board.FaceKey()[i]].push_back(i);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [key, slotsOfKey] : slotsByKey)
        pairs.emplace_back(slotsOfKey.at(0), slotsOfKey.at(1));
    return pairs;
}

// Deletes the windows that closed meanwhile, when the rig goes.
struct ClosedWindowsSweeper {
    ~ClosedWindowsSweeper() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

struct GameRig {
    ClosedWindowsSweeper sweeper;
    Module1 shared;
    ScriptedDialogs dialogs;
    ManualClock clock;
    ClockSeededRandom random{20240601};
    ScriptedPause pause;
    SilentSound sound;
    CuePlayer cues{sound};
    Form1 title{{shared, dialogs, {clock, random, pause, cues}}};

    // Reads a card set through the title window's file button.
    void loadCardSet(const std::string& path)
    {
        dialogs.files.push_back(path);
        click(control(&title, "Command1"));
    }

    void chooseCount(int optionNumber) { click(control(&title, QString("Option%1").arg(optionNumber))); }
    void start() { click(control(&title, "Command8")); }

    Form2& board() { return *title.board(); }
    CardButton* card(int i) { return board().Command1(i); }
    void deal() { click(control(&board(), "Command2")); }
};

}  // namespace numorika::testing
