// The card-set editor played on the real widgets: typing a set while its
// counts and problems follow, the pair buttons and keys, saving, opening,
// the examples, closing with changes, and playing the set.
#include "app/data_paths.h"
#include "board_window/board_window.h"
#include "board_window/deal_button.h"
#include "card_set_editor/card_set_editor_window.h"
#include "card_set_editor/editor_dialogs.h"
#include "cards/card_set_draft.h"
#include "environment_guard.h"
#include "line_breaks.h"
#include "sample_sets.h"
#include "scripted_answers.h"
#include "temp_files.h"
#include "widgets/controls.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollArea>

#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace numorika {
namespace {

using testing::click;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;
using Answer = EditorDialogs::UnsavedChanges;

const std::string kExamples = NUMORIKA_DATA_DIR "/crdir";

class ScriptedEditorDialogs final : public EditorDialogs {
public:
    std::deque<std::string> filesToOpen;  // "" = cancelled
    std::vector<QString> openedIn;        // the folder each open dialog started in
    std::deque<std::string> filesToSave;  // "" = cancelled
    std::vector<QString> suggested;       // the path each save dialog offered
    std::deque<Answer> answers;           // to the unsaved-changes question
    std::deque<bool> savingAnswers;       // to a warning before saving; none = no
    int saveDialogs = 0;
    int questions = 0;
    int warnings = 0;

    std::optional<std::filesystem::path> openCardSetFile(QWidget*, const QString& folder) override
    {
        openedIn.push_back(folder);
        return testing::nextFile(filesToOpen);
    }
    std::optional<std::filesystem::path> saveCardSetFile(QWidget*, const QString& suggestedPath) override
    {
        ++saveDialogs;
        suggested.push_back(suggestedPath);
        return testing::nextFile(filesToSave);
    }
    bool confirmSaving(QWidget*, const QString&) override
    {
        ++warnings;
        return testing::nextAnswer(savingAnswers, false);
    }
    UnsavedChanges askAboutUnsavedChanges(QWidget*) override
    {
        ++questions;
        return testing::nextAnswer(answers, Answer::Cancel);
    }
};

using testing::contents;

// The title window lets the editor be opened, as the game's does.
CardSetEditorWindow& editorOf(testing::GameRig& game, EditorDialogs& dialogs)
{
    game.title.allowEditing({dialogs, cardSetFolder(), bundledCardSetFolder(), teacherCardSetFolder()});
    return game.title.editor();
}

struct EditorRig {
    testing::GameRig game;
    ScriptedEditorDialogs dialogs;
    CardSetEditorWindow& editor = editorOf(game, dialogs);

    EditorRig()
    {
        editor.show();
        QApplication::setActiveWindow(&editor);
    }

    // The editor's controls lie in areas that scroll.
    template <typename Control = QAbstractButton>
    Control* find(const QString& name)
    {
        Control* found = editor.findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* field(const QString& name) { return find<QLineEdit>(name); }
    QLineEdit* card(int pair, int side)
    {
        return field(QString(side == 0 ? "firstCard%1" : "secondCard%1").arg(pair + 1));
    }
    QString text(const QString& labelName) { return find<QLabel>(labelName)->text(); }
    QString problems(int pair) { return text(QString("pairProblems%1").arg(pair + 1)); }
    void press(const char* button) { click(find(button)); }

    // Types text over what the field holds, as a person would: Japanese
    // comes from the input method, which hands the field what was typed.
    void type(QLineEdit* into, const QString& text)
    {
        into->setFocus();
        into->selectAll();
        QTest::keyClick(into, Qt::Key_Delete);
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(into, &typed);
    }
    void addPair(const QString& first, const QString& second)
    {
        press("addPairButton");
        const int pair = int(editor.draft().set().pairs.size()) - 1;
        type(card(pair, 0), first);
        type(card(pair, 1), second);
    }

    // The counts whose labels say they can be played.
    std::vector<int> playableCounts()
    {
        std::vector<int> counts;
        for (int count : kCardCounts)
            if (find<QLabel>(QString("countLabel%1").arg(count))->accessibleName().endsWith("あそべます"))
                counts.push_back(count);
        return counts;
    }
};

TEST(CardSetEditorWindow, TypingASetShowsTheCountsItFillsAndItsProblemsThenSavesWhatWasTyped)
{
    testing::TempDir dir;
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "どうぶつ");
    rig.addPair("いぬ", "犬");
    rig.addPair("ねこ", "猫");
    rig.addPair("とり", "鳥");
    EXPECT_THAT(rig.playableCounts(), IsEmpty());
    EXPECT_THAT(rig.text("summaryLabel").toStdString(), HasSubstr("ペアが 4くみ ないと"));

    rig.addPair("うま", "馬");
    EXPECT_THAT(rig.playableCounts(), ElementsAre(8));
    rig.addPair("うし", "牛");
    EXPECT_THAT(rig.playableCounts(), ElementsAre(8, 10));
    EXPECT_THAT(rig.text("summaryLabel").toStdString(), HasSubstr("８まい、１０まいで あそべます"));

    // A delimiter typed into a card shows at once beside its row, and
    // stops saving before any file is asked for.
    rig.type(rig.card(4, 0), "う、し");
    EXPECT_THAT(rig.problems(4).toStdString(), HasSubstr("「う、し」の「、」は くぎりの しるし"));
    // The line under the counts says what saving will do.
    EXPECT_EQ(rig.text("summaryLabel"), "あかい ところを なおすと、ほぞんできます。");
    EXPECT_THAT(rig.problems(3).toStdString(), IsEmpty());
    rig.dialogs.filesToSave.push_back((dir.path() / "animals.txt").string());
    rig.press("saveButton");
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("5ばんめの ペア: 「う、し」"));
    EXPECT_EQ(rig.dialogs.saveDialogs, 0);

    // A card shared with another pair only warns.
    rig.type(rig.card(4, 0), "いぬ");
    EXPECT_THAT(rig.problems(4).toStdString(), HasSubstr("1ばんめの ペアにも「いぬ」が あります"));
    rig.press("saveButton");
    EXPECT_EQ(rig.text("statusLabel"), "ほぞんしました（シフトJIS）。");
    EXPECT_FALSE(rig.editor.isWindowModified());

    const CardSetReading read = readCardSetFile(dir.path() / "animals.txt");
    ASSERT_TRUE(read.cards);
    EXPECT_EQ(pairedSet(*read.cards),
              (PairedSet{"どうぶつ", {{"いぬ", "犬"}, {"ねこ", "猫"}, {"とり", "鳥"}, {"うま", "馬"}, {"いぬ", "牛"}}}));
}

TEST(CardSetEditorWindow, PairsAreAddedMovedAndRemovedWithTheButtonsAndTheKeys)
{
    EditorRig rig;
    for (const char* animal : {"いぬ", "ねこ", "とり"})
        rig.addPair(animal, animal);
    const auto firsts = [&] {
        std::vector<std::string> cards;
        for (const CardPair& pair : rig.editor.draft().set().pairs)
            cards.push_back(pair.first);
        return cards;
    };

    rig.card(1, 1)->setFocus();
    rig.press("moveUpButton");
    EXPECT_THAT(firsts(), ElementsAre("ねこ", "いぬ", "とり"));
    EXPECT_EQ(rig.card(0, 0)->text(), "ねこ");
    EXPECT_FALSE(rig.find("moveUpButton")->isEnabled());

    // The keys act on the pair whose card has the focus, which follows it.
    rig.card(0, 1)->setFocus();
    QTest::keyClick(rig.card(0, 1), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_THAT(firsts(), ElementsAre("いぬ", "とり", "ねこ"));
    EXPECT_EQ(QApplication::focusWidget(), rig.card(2, 1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(firsts(), ElementsAre("いぬ", "とり"));
    EXPECT_FALSE(rig.card(2, 0)->isVisible());
    // The row kept for a pair to come holds none: what reaches its field
    // (a screen reader can set a field's text) changes no pair.
    QTest::keyClicks(rig.card(2, 0), "x");
    EXPECT_THAT(firsts(), ElementsAre("いぬ", "とり"));

    rig.card(0, 0)->setFocus();
    QTest::keyClick(rig.card(0, 0), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_THAT(firsts(), ElementsAre("いぬ", "", "とり"));
    EXPECT_EQ(QApplication::focusWidget(), rig.card(1, 0));
    EXPECT_THAT(rig.problems(1).toStdString(), HasSubstr("なにも かいて ありません"));

    while (rig.find("addPairButton")->isEnabled())
        rig.press("addPairButton");
    EXPECT_EQ(rig.editor.draft().set().pairs.size(), std::size_t(kMaxPairs));
    EXPECT_TRUE(rig.card(kMaxPairs - 1, 1)->isVisible());
}

TEST(CardSetEditorWindow, TabWalksTheTitleAndEachPairsCardsWhichHaveNamesInHiragana)
{
    EditorRig rig;
    rig.addPair("あ", "ア");
    rig.addPair("い", "イ");
    rig.field("setTitleEdit")->setFocus();
    std::vector<QString> names;
    for (int i = 0; i < 5; ++i) {
        names.push_back(QApplication::focusWidget()->accessibleName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_THAT(names, ElementsAre("だいめい", "1くみめ　ひだり", "1くみめ　みぎ", "2くみめ　ひだり", "2くみめ　みぎ"));
}

// What the editor says to a screen reader, in the order it is said: each
// showing of one of its news labels, by the name it is shown with.
class HeardNews final : public QObject {
public:
    explicit HeardNews(QWidget& window)
    {
        for (QLabel* label : window.findChildren<QLabel*>("announcer"))
            label->installEventFilter(this);
    }
    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said << static_cast<QLabel*>(watched)->accessibleName();
        return false;
    }
};

// A blind teacher hears what a sighted one sees change: the counts the set
// fills and its warning as an edit changes them (in ASCII digits, which the
// Japanese voice reads), a pair taken away, and the save's outcome; an edit
// that changes neither says nothing, and a set opened is told by its
// status alone.
TEST(CardSetEditorWindow, TheScreenReaderIsToldTheCountsTheWarningARemovalAndTheSave)
{
    testing::TempDir dir;
    EditorRig rig;
    HeardNews heard(rig.editor);
    for (const char* animal : {"いぬ", "ねこ", "とり"})
        rig.addPair(animal, animal);
    EXPECT_THAT(heard.said, IsEmpty());

    rig.addPair("うま", "馬");
    EXPECT_THAT(heard.said, ElementsAre("ペアが 4くみ: 8まいで あそべます。ゲームは うえの ペアから じゅんに つかいます。"));
    heard.said.clear();
    rig.type(rig.card(0, 1), "犬");
    EXPECT_THAT(heard.said, IsEmpty());

    rig.card(3, 1)->setFocus();
    QTest::keyClick(rig.card(3, 1), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(heard.said, ElementsAre("4くみめの ペア「うま」「馬」を けしました。",
                                        "ペアが 4くみ ないと、どの まいすうでも あそべません。"));
    EXPECT_EQ(rig.text("statusLabel"), "4くみめの ペア「うま」「馬」を けしました。");
    heard.said.clear();
    rig.press("undoButton");
    EXPECT_THAT(heard.said, ElementsAre("ペアが 4くみ: 8まいで あそべます。ゲームは うえの ペアから じゅんに つかいます。"));

    heard.said.clear();
    rig.dialogs.filesToSave.push_back((dir.path() / "animals.txt").string());
    rig.press("saveButton");
    EXPECT_THAT(heard.said, ElementsAre("ほぞんしました（シフトJIS）。"));

    heard.said.clear();
    rig.editor.openFile(dir.path() / "animals.txt");
    EXPECT_THAT(heard.said, ElementsAre("「animals.txt」を ひらきました。"));
}

// Reached by Tab or Shift+Tab, a card keeps its text unselected with the
// caret at its end, so that a screen reader hears the card's name first
// and its text once (Qt's selection on Tab came before the focus, and
// Orca then said nothing of the card, or its text twice).
TEST(CardSetEditorWindow, ACardReachedByTabOrShiftTabSelectsNothing)
{
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "くだもの");
    rig.addPair("りんご", "apple");
    rig.card(0, 0)->setFocus();
    const auto expectReachedWhole = [&](QLineEdit* field) {
        ASSERT_EQ(QApplication::focusWidget(), field);
        EXPECT_FALSE(field->hasSelectedText()) << field->objectName().toStdString();
        EXPECT_EQ(field->cursorPosition(), field->text().size()) << field->objectName().toStdString();
    };
    QTest::keyClick(rig.card(0, 0), Qt::Key_Tab);
    expectReachedWhole(rig.card(0, 1));
    QTest::keyClick(rig.card(0, 1), Qt::Key_Backtab, Qt::ShiftModifier);
    expectReachedWhole(rig.card(0, 0));
    QTest::keyClick(rig.card(0, 0), Qt::Key_Backtab, Qt::ShiftModifier);
    expectReachedWhole(rig.field("setTitleEdit"));
}

struct CloseCase {
    const char* name;
    std::vector<Answer> answers;
    bool closes;
    bool saves;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class ClosingWithChanges : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingWithChanges, AsksWhetherToSave)
{
    const CloseCase& c = GetParam();
    testing::TempDir dir;
    const auto path = dir.writeCp932("set.txt", "あ、ア、い、イ、う、ウ、え、エ、end、かな、");
    const std::string before = contents(path);
    EditorRig rig;
    rig.editor.openFile(path.string());
    rig.type(rig.card(0, 0), "か");
    rig.dialogs.answers.assign(c.answers.begin(), c.answers.end());

    EXPECT_EQ(rig.editor.close(), c.closes);
    EXPECT_EQ(rig.dialogs.questions, 1);
    EXPECT_EQ(rig.editor.isVisible(), !c.closes);
    EXPECT_EQ(contents(path) != before, c.saves);
    EXPECT_EQ(rig.editor.isWindowModified(), !c.saves);
}

INSTANTIATE_TEST_SUITE_P(CardSetEditorWindow, ClosingWithChanges,
                         ::testing::Values(CloseCase{"Save", {Answer::Save}, true, true},
                                           CloseCase{"Discard", {Answer::Discard}, true, false},
                                           CloseCase{"Cancel", {Answer::Cancel}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Choosing to save a new set and then cancelling the file dialog saves
// nothing: the window stays, with the changes.
TEST(CardSetEditorWindow, ClosingStaysOpenWhenTheSaveItAskedForIsCancelled)
{
    EditorRig rig;
    rig.addPair("か", "カ");
    rig.dialogs.answers = {Answer::Save};
    EXPECT_FALSE(rig.editor.close());
    EXPECT_EQ(rig.dialogs.saveDialogs, 1);
    EXPECT_TRUE(rig.editor.isVisible());
    EXPECT_TRUE(rig.editor.isWindowModified());
    EXPECT_EQ(rig.editor.draft().set().pairs, (std::vector<CardPair>{{"か", "カ"}}));
}

// 「おわり」 in the title window ends the game only once the editor's
// changes are settled: a player who cancels keeps the game and the set.
TEST(CardSetEditorWindow, TheGamesEndWaitsForItsUnsavedChanges)
{
    EditorRig rig;
    rig.addPair("か", "カ");
    rig.game.title.show();
    rig.dialogs.answers = {Answer::Cancel};
    bool ended = false;
    QTimer::singleShot(0, [&] {
        click(testing::control(&rig.game.title, "endButton"));
        ended = !rig.editor.isVisible();
        QCoreApplication::exit(7);  // the game went on: leave the loop
    });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_EQ(rig.dialogs.questions, 1);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(rig.game.title.isVisible());

    rig.dialogs.answers = {Answer::Discard};
    QTimer::singleShot(0, [&] { click(testing::control(&rig.game.title, "endButton")); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(rig.editor.isVisible());
}

TEST(CardSetEditorWindow, ClosesWithoutAskingWhenNothingChanged)
{
    EditorRig rig;
    rig.editor.openFile(kExamples + "/iro.txt");
    EXPECT_TRUE(rig.editor.close());
    EXPECT_EQ(rig.dialogs.questions, 0);
}

TEST(CardSetEditorWindow, ASetTypedAndPlayedDealsExactlyTheTypedCards)
{
    testing::TempDir dir;
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "いろ");
    const std::vector<CardPair> typed = {{"あか", "red"}, {"あお", "blue"}, {"きいろ", "yellow"}, {"しろ", "white"}};
    for (const CardPair& pair : typed)
        rig.addPair(QString::fromStdString(pair.first), QString::fromStdString(pair.second));
    rig.dialogs.filesToSave.push_back((dir.path() / "iro.txt").string());
    rig.press("playButton");

    ASSERT_TRUE(rig.game.title.isVisible());
    ASSERT_EQ(rig.game.settings.cards.title, "いろ");
    rig.game.start();
    ASSERT_NE(rig.game.title.board(), nullptr);
    rig.game.deal();
    std::map<int, std::vector<std::string>> facesOfPair;
    for (int slot = 0; slot < 8; ++slot) {
        const Face& face = rig.game.board().board().face(slot);
        facesOfPair[face.pair].push_back(face.text);
    }
    ASSERT_EQ(facesOfPair.size(), typed.size());
    for (const auto& [pair, faces] : facesOfPair)
        EXPECT_THAT(faces, UnorderedElementsAreArray({typed.at(pair).first, typed.at(pair).second}));
}

TEST(CardSetEditorWindow, AnExampleOpensFromTheGamesOwnSetsPlaysAsItIsAndSavesAsANewFile)
{
    testing::TempDir dir;
    const std::string example = kExamples + "/nakigoe.txt";
    const std::string before = contents(example);
    EditorRig rig;
    rig.dialogs.filesToOpen.push_back(example);
    rig.press("exampleButton");
    EXPECT_EQ(QDir(rig.dialogs.openedIn.at(0)).canonicalPath(), QDir(QString::fromStdString(kExamples)).canonicalPath());
    EXPECT_EQ(rig.field("setTitleEdit")->text(), "なきごえ");

    rig.press("playButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 0);
    EXPECT_EQ(rig.game.settings.cards.title, "なきごえ");

    EXPECT_THAT(rig.editor.windowTitle().toStdString(), HasSubstr("おてほん"));
    rig.type(rig.card(0, 1), "わんわん！");
    rig.dialogs.filesToSave.push_back((dir.path() / "mine.txt").string());
    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 1);
    EXPECT_EQ(contents(example), before);
    ASSERT_TRUE(readCardSetFile(dir.path() / "mine.txt").cards);
    EXPECT_EQ(readCardSetFile(dir.path() / "mine.txt").cards->items[1], "わんわん！");

    // Saved under a name of its own, the set is an example no more: it is
    // saved there again without a question.
    EXPECT_THAT(rig.editor.windowTitle().toStdString(), Not(HasSubstr("おてほん")));
    rig.type(rig.card(0, 1), "ワンワン");
    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 1);
    EXPECT_EQ(readCardSetFile(dir.path() / "mine.txt").cards->items[1], "ワンワン");
    EXPECT_EQ(contents(example), before);
}

// The person's own folder of sets, in a scratch folder for the test.
class OwnDataFolder {
public:
    std::filesystem::path cardSets() const { return dir_.path() / "numorika" / "crdir"; }

private:
    testing::TempDir dir_;
    testing::EnvironmentGuard dataHome_{"XDG_DATA_HOME", dir_.path().string()};
};

TEST(CardSetEditorWindow, AFileThatCannotBeOpenedLeavesTheSetAndAFailedSaveOffersAnotherPlace)
{
    testing::TempDir dir;
    OwnDataFolder own;
    EditorRig rig;
    const auto notAFolder = dir.write("file", "x");
    rig.editor.openFile((notAFolder / "new.txt").string());
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("まだ ありません"));
    rig.type(rig.field("setTitleEdit"), "かな");

    rig.editor.openFile(dir.path().string());
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("ひらけませんでした"));
    EXPECT_EQ(rig.field("setTitleEdit")->text(), "かな");

    // Another place is offered at once, in the person's own folder; turned
    // down, the set stays as it was, still to be saved.
    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 1);
    EXPECT_EQ(rig.dialogs.suggested.at(0).toStdString(), (own.cardSets() / "かな.txt").string());
    EXPECT_TRUE(std::filesystem::is_directory(own.cardSets()));
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("ほぞんできませんでした。その フォルダは ありません。"));
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("「べつの なまえで ほぞん」"));
    EXPECT_TRUE(rig.editor.isWindowModified());
    EXPECT_EQ(rig.field("setTitleEdit")->text(), "かな");

    // Taken, it saves there.
    rig.dialogs.filesToSave.push_back((own.cardSets() / "かな.txt").string());
    rig.press("playButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 2);
    EXPECT_FALSE(rig.editor.isWindowModified());
    EXPECT_EQ(rig.editor.draft().path(), own.cardSets() / "かな.txt");
    EXPECT_EQ(openDraft(own.cardSets() / "かな.txt").draft->set().title, "かな");
}

TEST(CardSetEditorWindow, SaveAsWritesTheSetUnderAnotherNameAndKeepsTheFirstFile)
{
    testing::TempDir dir;
    const auto first = dir.writeCp932("set.txt", "あ、ア、い、イ、う、ウ、え、エ、end、かな、");
    const std::string before = contents(first);
    EditorRig rig;
    rig.editor.openFile(first.string());
    rig.type(rig.card(0, 0), "か");
    rig.dialogs.filesToSave.push_back((dir.path() / "other.txt").string());
    QTest::keyClick(rig.card(0, 0), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rig.dialogs.saveDialogs, 1);
    EXPECT_EQ(rig.dialogs.suggested.at(0).toStdString(), (dir.path() / "かな.txt").string());
    EXPECT_EQ(contents(first), before);
    EXPECT_EQ(openDraft(dir.path() / "other.txt").draft->set().pairs[0].first, "か");
    EXPECT_EQ(rig.editor.draft().path(), dir.path() / "other.txt");
    EXPECT_EQ(rig.find("saveAsButton")->toolTip(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText));
}

TEST(CardSetEditorWindow, ANewSetIsSavedInThePersonsOwnFolderOfSets)
{
    OwnDataFolder own;
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "いろ");
    for (const char* colour : {"あか", "あお", "きいろ", "しろ"})
        rig.addPair(colour, colour + QString("!"));
    rig.press("saveButton");
    ASSERT_EQ(rig.dialogs.suggested.size(), 1u);
    EXPECT_EQ(rig.dialogs.suggested[0].toStdString(), (own.cardSets() / "いろ.txt").string());
    EXPECT_TRUE(std::filesystem::is_directory(own.cardSets()));
}

// 20 pairs: more than the game reads. Every one is shown, those past the
// fifteenth marked, and all of them are saved, title too, once the person
// has been told.
TEST(CardSetEditorWindow, AFileOfTwentyPairsRoundTripsWithEveryPairAndItsTitle)
{
    testing::TempDir dir;
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "p" + std::to_string(i) + "、q" + std::to_string(i) + "、";
    const auto path = dir.writeCp932("twenty.txt", text + "end、にじゅう、");
    EditorRig rig;
    rig.editor.openFile(path.string());
    EXPECT_EQ(rig.field("setTitleEdit")->text(), "にじゅう");
    for (int pair = 0; pair < 20; ++pair) {
        EXPECT_TRUE(rig.card(pair, 1)->isVisibleTo(&rig.editor)) << pair;
        EXPECT_EQ(rig.card(pair, 1)->text().toStdString(), "q" + std::to_string(pair + 1));
    }
    EXPECT_THAT(rig.problems(14).toStdString(), IsEmpty());
    EXPECT_THAT(rig.problems(15).toStdString(), HasSubstr("つかいません"));
    EXPECT_THAT(rig.text("noticeLabel").toStdString(), HasSubstr("20くみ"));
    EXPECT_THAT(rig.playableCounts(), IsEmpty());
    rig.card(14, 1)->setFocus();
    QTest::keyClick(rig.card(14, 1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rig.card(15, 0));
    QTest::keyClick(rig.card(15, 0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rig.card(15, 1));

    rig.type(rig.card(19, 0), "さいご");
    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.warnings, 1);
    EXPECT_EQ(contents(path), *encodeCp932(text + "end、にじゅう、"));
    EXPECT_TRUE(rig.editor.isWindowModified());

    rig.dialogs.savingAnswers = {true};
    rig.press("saveButton");
    EXPECT_FALSE(rig.editor.isWindowModified());
    PairedSet expected = rig.editor.draft().set();
    ASSERT_EQ(expected.pairs.size(), 20u);
    EXPECT_EQ(expected.pairs[19].first, "さいご");
    EXPECT_EQ(openDraft(path).draft->set(), expected);
}

// A file of sixteen pairs and no end marker: the game reads it, but it
// fills no count.
std::filesystem::path sixteenPairs(const testing::TempDir& dir)
{
    std::string text;
    for (int i = 0; i < 2 * (kMaxPairs + 1); ++i)
        text += "c" + std::to_string(i) + "、";
    return dir.writeCp932("sixteen.txt", text);
}

// スタート on a set too large to play says so and offers the editor, which
// opens on the set's file; the set mended there plays.
TEST(CardSetEditorWindow, ASetTooLargeToPlayOffersTheEditorOnItsFileAndPlaysOnceMended)
{
    testing::TempDir dir;
    const std::filesystem::path file = sixteenPairs(dir);
    EditorRig rig;
    rig.editor.hide();
    rig.game.loadCardSet(file.string());
    const std::string tooMany = "1つの セットは 15ペア（30まい）までです。「カードをつくる」で ペアを へらすと、あそべます。";

    rig.game.start();
    EXPECT_THAT(rig.game.dialogs.offered, ElementsAre("カードをつくる"));
    EXPECT_EQ(rig.game.dialogs.messages.back(), tooMany);
    EXPECT_FALSE(rig.editor.isVisible()) << "OK was pressed";
    EXPECT_TRUE(rig.editor.draft().path().empty());

    rig.game.dialogs.offersTaken = {true};
    rig.game.start();
    ASSERT_TRUE(rig.editor.isVisible());
    EXPECT_EQ(rig.editor.draft().path(), file);
    EXPECT_EQ(rig.editor.draft().set().pairs.size(), std::size_t(kMaxPairs + 1));
    EXPECT_EQ(rig.game.title.board(), nullptr);

    QApplication::setActiveWindow(&rig.editor);
    rig.card(kMaxPairs, 0)->setFocus();
    rig.press("removePairButton");
    rig.type(rig.field("setTitleEdit"), "ぜんぶ");
    rig.press("playButton");
    EXPECT_EQ(rig.game.settings.cards.title, "ぜんぶ");
    rig.game.chooseCount(20);
    rig.game.start();
    EXPECT_NE(rig.game.title.board(), nullptr);
    EXPECT_THAT(rig.game.dialogs.offered, ElementsAre("カードをつくる", "カードをつくる"));
}

// The refusals that the editor cannot mend offer nothing.
TEST(CardSetEditorWindow, OnlyASetTooLargeToPlayOffersTheEditor)
{
    testing::TempDir dir;
    EditorRig rig;
    rig.game.dialogs.offersTaken = {true, true};
    rig.game.start();
    EXPECT_THAT(rig.game.dialogs.messages, ElementsAre("しゅるいをえらんでください。"));
    rig.game.loadCardSet(dir.writeCp932("three.txt", "a、b、c、d、e、f、end、t、").string());
    rig.game.start();
    EXPECT_EQ(rig.game.dialogs.messages.back(), "データがたりません。");
    EXPECT_THAT(rig.game.dialogs.offered, IsEmpty());
    EXPECT_TRUE(rig.editor.draft().path().empty());
}

// The set being edited is not lost to the one the title window sends.
TEST(CardSetEditorWindow, TheEditorAsksAboutItsChangesBeforeOpeningASetTooLargeToPlay)
{
    testing::TempDir dir;
    const std::filesystem::path file = sixteenPairs(dir);
    EditorRig rig;
    rig.addPair("いぬ", "犬");
    rig.game.loadCardSet(file.string());
    rig.game.dialogs.offersTaken = {true, true};
    rig.dialogs.answers = {Answer::Cancel, Answer::Discard};

    rig.game.start();
    EXPECT_EQ(rig.dialogs.questions, 1);
    EXPECT_EQ(rig.editor.draft().set().pairs, (std::vector<CardPair>{{"いぬ", "犬"}}));

    rig.game.start();
    EXPECT_EQ(rig.dialogs.questions, 2);
    EXPECT_EQ(rig.editor.draft().path(), file);
}

// What a school laptop's screen of 1366 × 768 leaves a window below its
// title bar and above the desktop's panel: at 200 %, and at 125 %.
class SmallScreens : public ::testing::TestWithParam<QSize> {};

// The editor is resized and maximized like any window; however small, each
// button and field can be scrolled to and lies wholly in the window then.
TEST_P(SmallScreens, EveryControlOfTheEditorCanBeReached)
{
    EditorRig rig;
    rig.editor.showMaximized();
    EXPECT_TRUE(rig.editor.isMaximized());
    rig.editor.showNormal();
    rig.editor.resize(GetParam());
    ASSERT_EQ(rig.editor.size(), GetParam());
    auto* scroller = rig.editor.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(scroller, nullptr);
    QList<QWidget*> controls;
    for (QAbstractButton* button : rig.editor.findChildren<QAbstractButton*>())
        controls << button;
    controls << rig.field("setTitleEdit");
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(&rig.editor))
            continue;
        scroller->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(&rig.editor, QPoint(0, 0)), control->size());
        EXPECT_TRUE(rig.editor.rect().contains(shown))
            << control->objectName().toStdString() << " at " << shown.x() << "," << shown.y() << " "
            << shown.width() << "×" << shown.height();
    }
}

INSTANTIATE_TEST_SUITE_P(CardSetEditorWindow, SmallScreens, ::testing::Values(QSize(683, 324), QSize(1093, 560)));

// Words of the warnings and captions below that a line must never break
// inside.
const QStringList kWordsOfTheEditor = {"つかえ", "くぎり", "しるし", "カード", "だいめい", "ほぞん", "おわり", "なまえ"};

// text, set in lines, broken into more lines than its own and never
// inside a word.
void expectWrappedBetweenWords(QString text, const QStringList& lines, const std::string& what)
{
    text.replace('\n', QChar::LineSeparator);
    const std::string shown = lines.join(" / ").toStdString();
    ASSERT_EQ(lines.join(QString()), text) << what;
    EXPECT_GT(lines.size(), text.count(QChar::LineSeparator) + 1) << what << " does not wrap: " << shown;
    EXPECT_THAT(testing::breaksInsideWords(text, lines), IsEmpty()) << what << ": " << shown;
    for (std::size_t at : testing::softBreaks(lines))
        for (const QString& word : kWordsOfTheEditor)
            for (qsizetype start = text.indexOf(word); start >= 0; start = text.indexOf(word, start + 1))
                EXPECT_FALSE(qsizetype(at) > start && qsizetype(at) < start + word.size())
                    << what << ": 「" << word.toStdString() << "」 broken in " << shown;
}

// The warnings stay readable in a window as narrow as it goes: their lines
// break between words, never inside one (「つ/かえません」).
TEST(CardSetEditorWindow, WarningsInANarrowWindowBreakOnlyBetweenWords)
{
    testing::TempDir dir;
    EditorRig rig;
    rig.editor.openFile(dir.writeCp932("lines.txt", "いぬ\r\n犬\r\nねこ\r\n猫\r\n"));
    rig.editor.resize(rig.editor.minimumSize());
    rig.type(rig.field("setTitleEdit"), "ど、うぶつ");
    rig.type(rig.card(0, 0), "う、し");
    rig.type(rig.card(0, 1), "end");
    QCoreApplication::processEvents();  // the rows laid out at the window's width
    for (const char* name : {"pairProblems1", "setTitleProblems", "noticeLabel"}) {
        auto* label = rig.find<Label>(name);
        expectWrappedBetweenWords(label->text(), label->textBlock().lines(), name);
    }
}

// A caption too long for its button's line goes on the next between words
// (「べつの なまえで / ほぞん」, never 「ほぞ/ん」).
TEST(CardSetEditorWindow, ButtonCaptionsBreakOnlyBetweenWords)
{
    EditorRig rig;
    auto* saveAs = rig.find<CaptionButton>("saveAsButton");
    expectWrappedBetweenWords(saveAs->text(), saveAs->captionBlock().lines(), "saveAsButton");
    for (CaptionButton* button : rig.editor.findChildren<CaptionButton*>()) {
        const QStringList lines = button->captionBlock().lines();
        EXPECT_THAT(testing::breaksInsideWords(button->text(), lines), IsEmpty())
            << button->objectName().toStdString() << ": " << lines.join(" / ").toStdString();
    }
}

std::vector<std::string> firstCards(const CardSetEditorWindow& editor)
{
    std::vector<std::string> cards;
    for (const CardPair& pair : editor.draft().set().pairs)
        cards.push_back(pair.first);
    return cards;
}

// Every edit goes back with the desktop's undo key or the button, and
// comes again with redo; the fields show the set as it then is.
TEST(CardSetEditorWindow, EveryEditIsUndoneAndRedone)
{
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "どうぶつ");
    for (const char* animal : {"いぬ", "ねこ", "とり"})
        rig.addPair(animal, animal);
    const PairedSet typed = rig.editor.draft().set();

    rig.card(1, 0)->setFocus();
    QTest::keyClick(rig.card(1, 0), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(firstCards(rig.editor), ElementsAre("いぬ", "とり"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.editor.draft().set(), typed);
    EXPECT_EQ(rig.card(1, 0)->text(), "ねこ");
    EXPECT_EQ(rig.card(2, 0)->text(), "とり");
    EXPECT_TRUE(rig.card(2, 0)->isVisibleTo(&rig.editor));
    rig.press("redoButton");
    EXPECT_THAT(firstCards(rig.editor), ElementsAre("いぬ", "とり"));
    EXPECT_FALSE(rig.card(2, 0)->isVisibleTo(&rig.editor));
    rig.press("undoButton");
    EXPECT_EQ(rig.editor.draft().set(), typed);

    rig.card(0, 0)->setFocus();
    QTest::keyClick(rig.card(0, 0), Qt::Key_Down, Qt::AltModifier);
    EXPECT_THAT(firstCards(rig.editor), ElementsAre("ねこ", "いぬ", "とり"));
    rig.press("undoButton");
    EXPECT_EQ(rig.editor.draft().set(), typed);

    // What was typed in one field goes back in one step, the title too.
    rig.type(rig.card(2, 1), "鳥");
    rig.type(rig.field("setTitleEdit"), "いきもの");
    QTest::keyClick(rig.field("setTitleEdit"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.field("setTitleEdit")->text(), "どうぶつ");
    QTest::keyClick(rig.field("setTitleEdit"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.card(2, 1)->text(), "とり");
    EXPECT_EQ(rig.editor.draft().set(), typed);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
    EXPECT_EQ(rig.card(2, 1)->text(), "鳥");

    // Undone to the set as it was opened, nothing is left to save.
    while (rig.find("undoButton")->isEnabled())
        rig.press("undoButton");
    EXPECT_THAT(firstCards(rig.editor), IsEmpty());
    EXPECT_FALSE(rig.editor.isWindowModified());
    EXPECT_FALSE(rig.find("undoButton")->isEnabled());
}

// A title too long for the board's deal button, where the game shows it,
// is warned of; one that fits is not.
TEST(CardSetEditorWindow, ATitleTooLongForTheBoardIsWarnedOf)
{
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "どうぶつ");
    EXPECT_THAT(rig.text("setTitleProblems").toStdString(), IsEmpty());
    rig.type(rig.field("setTitleEdit"), "どうぶつと その なきごえと すんで いる ところ");
    EXPECT_THAT(rig.text("setTitleProblems").toStdString(), HasSubstr("ながすぎて"));
    ASSERT_FALSE(titleFitsDealButton("どうぶつと その なきごえと すんで いる ところ"));
    EXPECT_TRUE(titleFitsDealButton("どうぶつ"));
}

// The space above and below a label's letters: from the first and the
// last row of pixels, inside its border, that stand out from its back.
std::pair<int, int> inkRows(QWidget* label)
{
    const QImage image = label->grab().toImage();
    const int back = qGray(image.pixel(2, 2));
    int first = -1;
    int last = -1;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (std::abs(qGray(image.pixel(x, y)) - back) > 40) {
                first = first < 0 ? y : first;
                last = y;
            }
    return {first, image.height() - 1 - last};
}

// The counts' chips and the rows' numbers have their letters in the middle.
TEST(CardSetEditorWindow, ChipsAndRowNumbersAreCentredTopToBottom)
{
    EditorRig rig;
    rig.addPair("いぬ", "犬");
    for (const char* name : {"countLabel8", "countLabel20", "pairNumber1"}) {
        const auto [above, below] = inkRows(rig.find<QWidget>(name));
        ASSERT_GE(above, 0) << name;
        EXPECT_NEAR(above, below, 2) << name;
    }
}

// Typing in one field leaves what was typed in the others as it was, so
// that each can still take back its own typing from its menu.
TEST(CardSetEditorWindow, TypingInOneFieldKeepsTheOthersOwnUndo)
{
    EditorRig rig;
    rig.addPair("いぬ", "犬");
    rig.type(rig.field("setTitleEdit"), "どうぶつ");
    rig.type(rig.card(0, 1), "いぬ");
    EXPECT_TRUE(rig.card(0, 0)->isUndoAvailable());
    EXPECT_TRUE(rig.field("setTitleEdit")->isUndoAvailable());
}

// A file the game refuses opens with every word the editor could take from
// it, what was wrong says so at the top, and nothing is written until the
// set is saved.
TEST(CardSetEditorWindow, AFileTheGameRefusesOpensWithItsWordsToMend)
{
    testing::TempDir dir;
    const std::string words = *encodeCp932("いぬ\r\n犬\r\nねこ\r\n猫\r\nとり\r\n鳥\r\nうま\r\n馬\r\nend\r\nどうぶつ\r\n");
    const auto path = dir.write("lines.txt", words);
    EditorRig rig;
    rig.editor.openFile(path.string());
    EXPECT_EQ(rig.field("setTitleEdit")->text(), "どうぶつ");
    EXPECT_THAT(firstCards(rig.editor), ElementsAre("いぬ", "ねこ", "とり", "うま"));
    EXPECT_EQ(rig.card(3, 1)->text(), "馬");
    const std::string notice = rig.text("noticeLabel").toStdString();
    EXPECT_THAT(notice, HasSubstr("「lines.txt」は ゲームで よめません"));
    EXPECT_THAT(notice, HasSubstr("かいぎょう"));
    EXPECT_TRUE(rig.find<QWidget>("noticeLabel")->isVisibleTo(&rig.editor));
    EXPECT_TRUE(rig.editor.isWindowModified());
    EXPECT_EQ(contents(path), words);

    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 0);
    ASSERT_TRUE(readCardSetFile(path).cards);
    EXPECT_EQ(pairedSet(*readCardSetFile(path).cards).pairs.size(), 4u);
    EXPECT_FALSE(rig.find<QWidget>("noticeLabel")->isVisibleTo(&rig.editor));
}

struct RoundTripCase {
    const char* name;
    std::function<std::string()> bytes;
    bool readOnly;      // the editor cannot read it whole
    int pairs;          // shown
    std::string title;  // shown
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A file opened and closed, or opened, saved and closed, without a change
// is byte for byte as it was: nothing marks it changed, nothing asks about
// it, nothing is written. A file the editor cannot read whole offers only
// another name, and is as it was when that is turned down.
TEST_P(RoundTrip, LeavesAnUntouchedFileByteForByte)
{
    const RoundTripCase& c = GetParam();
    testing::TempDir dir;
    const std::string bytes = c.bytes();
    const auto path = dir.write("set.txt", bytes);
    EditorRig rig;

    rig.editor.openFile(path.string());
    EXPECT_EQ(rig.field("setTitleEdit")->text().toStdString(), c.title);
    ASSERT_EQ(rig.editor.draft().set().pairs.size(), std::size_t(c.pairs));
    if (c.pairs > 0) {
        EXPECT_TRUE(rig.card(c.pairs - 1, 1)->isVisibleTo(&rig.editor));
    }
    EXPECT_FALSE(rig.editor.isWindowModified());
    EXPECT_TRUE(rig.editor.close());
    EXPECT_EQ(contents(path), bytes);

    rig.editor.show();
    rig.editor.openFile(path.string());
    rig.dialogs.savingAnswers = {true};  // a set of more pairs than the game plays
    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, c.readOnly ? 1 : 0);
    EXPECT_FALSE(rig.editor.isWindowModified());
    EXPECT_TRUE(rig.editor.close());
    EXPECT_EQ(rig.dialogs.questions, 0);
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(rig.editor.draft().path(), path);
}

using testing::numberedPairsText;

// Windows Notepad's "Unicode": UTF-16 after its byte-order mark, lines
// ending in CR LF.
std::string notepadUnicode(TextEncoding byteOrder)
{
    const std::string text = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、\r\n";
    return std::string(byteOrderMark(byteOrder)) + *encodeText(text, byteOrder);
}

INSTANTIATE_TEST_SUITE_P(
    CardSetEditorWindow, RoundTrip,
    ::testing::Values(RoundTripCase{"Utf16Le", [] { return notepadUnicode(TextEncoding::Utf16Le); }, false, 4, "どうぶつ"},
                      RoundTripCase{"Utf16Be", [] { return notepadUnicode(TextEncoding::Utf16Be); }, false, 4, "どうぶつ"},
                      RoundTripCase{"ThreeHundredPairs", [] { return numberedPairsText(300, "さんびゃく") + "\r\n"; },
                                    false, 300, "さんびゃく"},
                      RoundTripCase{"Binary", testing::binaryFileBytes, true, 0, ""},
                      RoundTripCase{"Empty", [] { return std::string(); }, false, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pair of a set of 300 and its title survive a save: none is cut.
TEST(CardSetEditorWindow, ASetOfThreeHundredPairsSavesEveryPairAndItsTitle)
{
    testing::TempDir dir;
    const auto path = dir.write("many.txt", numberedPairsText(300, "さんびゃく"));
    EditorRig rig;
    rig.editor.openFile(path.string());
    ASSERT_EQ(rig.editor.draft().set().pairs.size(), 300u);
    EXPECT_EQ(rig.card(299, 0)->text(), "300a");
    EXPECT_THAT(rig.text("noticeLabel").toStdString(), HasSubstr("300くみ"));
    rig.type(rig.card(299, 1), "さいご");
    rig.dialogs.savingAnswers = {true};
    rig.press("saveButton");
    EXPECT_FALSE(rig.editor.isWindowModified());
    const DraftOpening saved = openDraft(path);
    ASSERT_TRUE(saved.draft);
    ASSERT_EQ(saved.draft->set().pairs.size(), 300u);
    EXPECT_EQ(saved.draft->set().pairs[299], (CardPair{"300a", "さいご"}));
    EXPECT_EQ(saved.draft->set().pairs[200], (CardPair{"201a", "201b"}));
    EXPECT_EQ(saved.draft->set().title, "さんびゃく");
}

// A set from Notepad, changed, is saved as Notepad wrote it: UTF-16 in the
// same byte order, after the same byte-order mark.
TEST(CardSetEditorWindow, AUtf16SetIsSavedInUtf16)
{
    testing::TempDir dir;
    const auto path = dir.write("notepad.txt", notepadUnicode(TextEncoding::Utf16Be));
    EditorRig rig;
    rig.editor.openFile(path.string());
    EXPECT_THAT(firstCards(rig.editor), ElementsAre("いぬ", "ねこ", "とり", "うま"));
    rig.type(rig.card(0, 1), "イヌ");
    EXPECT_TRUE(rig.editor.isWindowModified());
    rig.press("saveButton");
    EXPECT_EQ(rig.text("statusLabel"), "ほぞんしました（UTF-16）。もとの ファイルと おなじ かきかたです。");
    EXPECT_EQ(contents(path), cardSetFileBytes(rig.editor.draft().set(), TextEncoding::Utf16Be));
    EXPECT_EQ(contents(path).substr(0, 2), "\xFE\xFF");
    EXPECT_EQ(readCardSetFile(path).cards->items[1], "イヌ");
}

// A file the editor cannot read whole is only looked at, with why at the
// top: no field takes typing, no button or key edits the set, and it saves
// only under a new name, after which the set can be changed again.
TEST(CardSetEditorWindow, AFileNotReadWholeIsOnlyLookedAtAndSavedUnderANewName)
{
    testing::TempDir dir;
    const std::string bytes = *encodeCp932("いぬ、犬、ねこ、猫、") + "\x81\x20、end、t、";
    const auto path = dir.write("broken.txt", bytes);
    EditorRig rig;
    rig.editor.openFile(path.string());
    EXPECT_THAT(firstCards(rig.editor), ElementsAre("いぬ", "ねこ"));
    const std::string notice = rig.text("noticeLabel").toStdString();
    EXPECT_THAT(notice, HasSubstr("「broken.txt」は ぜんぶは よめません。よめないもじがあります。"));
    EXPECT_THAT(notice, HasSubstr("べつの なまえで ほぞん"));
    EXPECT_TRUE(rig.find<QWidget>("noticeLabel")->isVisibleTo(&rig.editor));
    EXPECT_TRUE(rig.field("setTitleEdit")->isReadOnly());
    EXPECT_TRUE(rig.card(1, 1)->isReadOnly());
    for (const char* button : {"addPairButton", "removePairButton", "moveUpButton", "moveDownButton", "readingsButton"})
        EXPECT_FALSE(rig.find(button)->isEnabled()) << button;

    rig.card(1, 0)->setFocus();
    QTest::keyClicks(rig.card(1, 0), "x");
    QTest::keyClick(rig.card(1, 0), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(rig.card(1, 0), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(rig.card(1, 0), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(rig.editor.draft().set().pairs, (std::vector<CardPair>{{"いぬ", "犬"}, {"ねこ", "猫"}}));
    EXPECT_FALSE(rig.editor.isWindowModified());

    // The same file chosen in the dialog is not written over.
    rig.dialogs.filesToSave = {path.string()};
    QTest::keyClick(rig.card(1, 0), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rig.dialogs.saveDialogs, 1);
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("うわがき しません"));
    EXPECT_EQ(contents(path), bytes);

    rig.dialogs.filesToSave = {(dir.path() / "mended.txt").string()};
    rig.press("saveButton");
    EXPECT_EQ(rig.dialogs.saveDialogs, 2);
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(rig.editor.draft().path(), dir.path() / "mended.txt");
    EXPECT_FALSE(rig.field("setTitleEdit")->isReadOnly());
    EXPECT_FALSE(rig.card(1, 1)->isReadOnly());
    EXPECT_TRUE(rig.find("addPairButton")->isEnabled());
    rig.type(rig.field("setTitleEdit"), "どうぶつ");
    EXPECT_TRUE(rig.editor.isWindowModified());
}

TEST(CardSetEditorWindow, ASetThatCannotBeSavedNamesEachProblemThatStopsIt)
{
    EditorRig rig;
    rig.type(rig.field("setTitleEdit"), "どうぶつ");
    for (const char* card : {"いぬ", "ねこ", "とり", "うま"})
        rig.addPair(card, "x");
    rig.type(rig.card(2, 1), "とり、鳥");
    rig.type(rig.card(3, 0), "end");
    rig.press("saveButton");
    const std::string status = rig.text("statusLabel").toStdString();
    EXPECT_EQ(status.rfind("ほぞんできません。\n", 0), 0u) << status;
    EXPECT_THAT(status, HasSubstr("\n3ばんめの ペア: 「とり、鳥」の「、」は"));
    EXPECT_THAT(status, HasSubstr("\n4ばんめの ペア: 「end」は"));
    EXPECT_EQ(rig.dialogs.saveDialogs, 0);
}

TEST(CardSetEditorWindow, AFailedSaveSaysWhyAndThatTheOldFileIsAsItWas)
{
    using Failure = SaveOutcome::Failure;
    const auto failed = [](Failure failure, bool fileWasThere) {
        const SaveOutcome outcome{.result = SaveOutcome::Result::Failed, .failure = failure, .fileWasThere = fileWasThere};
        return CardSetEditorWindow::saveOutcomeText(outcome).toStdString();
    };
    EXPECT_EQ(failed(Failure::NotWritable, true), "ほぞんできませんでした。ここには かきこめません。\nもとの ファイルは そのままです。");
    EXPECT_EQ(failed(Failure::DiskFull, true), "ほぞんできませんでした。もう かきこめる ばしょが ありません。\nもとの ファイルは そのままです。");
    EXPECT_EQ(failed(Failure::NoSuchFolder, false), "ほぞんできませんでした。その フォルダは ありません。");
    EXPECT_EQ(failed(Failure::Other, false), "ほぞんできませんでした。ファイルに かけませんでした。");

    const SaveOutcome inUtf8{.result = SaveOutcome::Result::Saved, .encoding = TextEncoding::Utf8};
    EXPECT_EQ(CardSetEditorWindow::saveOutcomeText(inUtf8), "ほぞんしました（UTF-8）。シフトJISに ない もじが あるからです。");
}

// 「ふりがな」 puts the dictionary's readings over the kanji of the card last
// edited, as an edit of its own that the teacher changes or undoes; the
// preview shows the card as a board does, and names it as it reads.
TEST(CardSetEditorWindow, ReadingsAreProposedForTheCardBeingEditedAndUndoneAsOneEdit)
{
    EditorRig rig;
    rig.addPair("おおきい いぬ", "大きい犬");
    rig.press("readingsButton");
    EXPECT_EQ(rig.card(0, 1)->text(), "大《おお》きい犬《いぬ》");
    EXPECT_EQ(rig.editor.draft().set().pairs[0].second, "大《おお》きい犬《いぬ》");
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("「大きい犬」に ふりがなを つけました"));
    EXPECT_TRUE(rig.card(0, 1)->hasFocus());
    auto* preview = rig.find<CardButton>("secondCardPreview");
    EXPECT_EQ(preview->text(), "大《おお》きい犬《いぬ》");
    EXPECT_EQ(preview->captionBlock().readingPlaces(preview->rect(), Placement::InkCentred).size(), 2u);
    EXPECT_THAT(preview->accessibleName().toStdString(), HasSubstr("おおきいいぬ"));

    // The teacher's own reading replaces the proposed one; each edit undoes
    // on its own, the proposal last.
    rig.type(rig.card(0, 1), "大《おお》きい犬《わんこ》");
    rig.press("undoButton");
    EXPECT_EQ(rig.card(0, 1)->text(), "大《おお》きい犬《いぬ》");
    rig.press("undoButton");
    EXPECT_EQ(rig.card(0, 1)->text(), "大きい犬");
    EXPECT_EQ(preview->text(), "大きい犬");

    // A card without kanji stays as it is.
    rig.card(0, 0)->setFocus();
    rig.press("readingsButton");
    EXPECT_EQ(rig.card(0, 0)->text(), "おおきい いぬ");
    EXPECT_THAT(rig.text("statusLabel").toStdString(), HasSubstr("ふりがなを つける かんじが ありません"));
}

TEST(CardSetEditorWindow, ReadingsWithoutACardChosenAndAReadingLeftOpenAreTold)
{
    EditorRig rig;
    rig.press("readingsButton");
    EXPECT_EQ(rig.text("statusLabel"), "ふりがなを つける カードを えらんで ください。");
    rig.addPair("いぬ", "犬《いぬ");
    EXPECT_THAT(rig.problems(0).toStdString(), HasSubstr("「犬《いぬ」の「《」を とじる「》」が ありません"));
}

}  // namespace
}  // namespace numorika
