// Choosing a card set by its title: a large button for each set the game
// knows, greyed with its reason when no game can be played with it, by
// mouse, keys or screen reader; 「ほかの ファイル…」 for any other file; and
// the title window's file button behind it all.
#include "app/data_paths.h"
#include "dialogs/card_set_chooser.h"
#include "dialogs/qt_dialogs.h"
#include "environment_guard.h"
#include "messages/card_set_messages.h"
#include "temp_files.h"
#include "services/file_paths.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace numorika {
namespace {

using testing::EnvironmentGuard;
using testing::click;
using testing::TempDir;
namespace fs = std::filesystem;

const std::string kFruit = "a,b,c,d,e,f,g,h,i,j,end,くだもの,";                    // 10 cards
const std::string kVegetables = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,end,やさい,";    // 16 cards
const std::string kNoDelimiterAtEnd = "a,b,c,d,e,f,g,h,end,おしまい";
const std::string kTwoPairs = "a,b,c,d,end,ちいさい,";

// A folder of card-set files, written as named.
struct SetFolder {
    TempDir dir;
    fs::path crdir = dir.path() / "crdir";

    explicit SetFolder(const std::vector<std::pair<std::string, std::string>>& files)
    {
        fs::create_directory(crdir);
        for (const auto& [name, text] : files)
            dir.write("crdir/" + name, text);
    }
    fs::path file(const std::string& name) const { return crdir / name; }
};

// The chooser of the sets in folder, on screen.
struct ChooserRig {
    testing::ClosedWindowsSweeper sweeper;
    CardSetChooser chooser;

    explicit ChooserRig(const fs::path& folder) : chooser(listCardSets({folder}), nullptr)
    {
        chooser.show();
        chooser.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
    }
    CardSetButton* button(const QString& title) const
    {
        for (CardSetButton* button : chooser.setButtons())
            if (button->titleText() == title)
                return button;
        return nullptr;
    }
    QWidget* focused() const { return chooser.focusWidget(); }
    void press(Qt::Key key) { QTest::keyClick(focused(), key); }
};

TEST(CardSetChooser, ShowsEachSetsTitleAndTheCountsItFills)
{
    SetFolder sets({{"b.txt", kVegetables}, {"a.txt", kFruit}, {"untitled.txt", "a,b,c,d,e,f,g,h,end,,"}});
    ChooserRig rig(sets.crdir);
    const auto buttons = rig.chooser.setButtons();
    ASSERT_EQ(buttons.size(), 3u);

    struct Expected {
        const char* title;
        const char* counts;
        const char* readOut;
    } expected[] = {
        {"くだもの", "８まい　１０まい", "くだもの、8まい 10まい"},
        {"やさい", "８まい　１０まい　１２まい　１６まい", "やさい、8まい 10まい 12まい 16まい"},
        // A set without a title goes by its file's name.
        {"untitled.txt", "８まい", "untitled.txt、8まい"},
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->titleText(), expected[i].title);
        EXPECT_EQ(buttons[i]->detailText(), expected[i].counts) << expected[i].title;
        EXPECT_EQ(buttons[i]->accessibleName(), expected[i].readOut);
        EXPECT_TRUE(buttons[i]->isEnabled()) << expected[i].title;
    }
}

// A set of picture cards shows its first picture left of its title, and a
// picture that cannot be shown leaves the set as a set of words is.
TEST(CardSetChooser, ShowsASetsFirstPictureBesideItsTitle)
{
    SetFolder sets({{"e.txt", "a,b,c,d,e/いぬ.svg,e/いぬ.svg,g,h,end,え,"},
                    {"broken.txt", "a,b,c,d,e,f,ねこ.png,h,end,こわれた え,"},
                    {"fruit.txt", kFruit}});
    fs::create_directory(sets.crdir / "e");
    sets.dir.write("crdir/e/いぬ.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'><rect width='20' height='10' "
                   "fill='red'/></svg>");
    sets.dir.write("crdir/ねこ.png", "no picture");
    ChooserRig rig(sets.crdir);
    CardSetButton* pictured = rig.button("え");
    CardSetButton* broken = rig.button("こわれた え");
    CardSetButton* words = rig.button("くだもの");
    ASSERT_TRUE(pictured && broken && words);
    EXPECT_EQ(pictured->picture().size(), QSize(64, 32));
    EXPECT_TRUE(broken->picture().isNull());
    EXPECT_TRUE(words->picture().isNull());
    // The picture is drawn, red, where the letters of a set of words begin.
    const QImage drawn = pictured->grab().toImage();
    EXPECT_EQ(QColor(drawn.pixel(20, pictured->height() / 2)), QColor(Qt::red));
    const QImage wordsDrawn = words->grab().toImage();
    EXPECT_NE(QColor(wordsDrawn.pixel(20, words->height() / 2)), QColor(Qt::red));
}

TEST(CardSetChooser, GreysASetThatCannotBePlayedWithWhy)
{
    SetFolder sets({{"broken.txt", kNoDelimiterAtEnd}, {"small.txt", kTwoPairs}, {"fruit.txt", kFruit}});
    ChooserRig rig(sets.crdir);

    CardSetButton* broken = rig.button("broken.txt");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->isEnabled());
    EXPECT_TRUE(broken->detailText().contains(refusalReason(CardSetError::MissingDelimiter))) << broken->detailText().toStdString();
    EXPECT_EQ(broken->accessibleName(), "broken.txt、あそべません。" + broken->detailText());

    // A set too small for the smallest game keeps its title.
    CardSetButton* small = rig.button("ちいさい");
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(small->isEnabled());
    EXPECT_EQ(small->detailText(), "８まいで あそぶには、ペアが あと 2こ いります。");

    click(broken);
    click(small);
    EXPECT_TRUE(rig.chooser.isVisible());
    EXPECT_EQ(rig.chooser.chosenFile(), std::nullopt);
}

// The sets a game can be played with come first, each part in the order
// the folders give; sets of one title say whose each is, or, of one place,
// which file.
TEST(CardSetChooser, ListsPlayableSetsFirstAndTellsSetsOfOneTitleApart)
{
    TempDir root;
    for (const char* folder : {"here", "own", "all", "game", "elsewhere"})
        fs::create_directory(root.path() / folder);
    const auto listed = [&root](const std::string& file, const std::string& text) {
        root.write(file, text);
        return ListedCardSet{root.path() / file, readCardSetFile(root.path() / file)};
    };
    const std::vector<CardSetFolder> folders{{root.path() / "here", SetPlace::Here},
                                             {root.path() / "own", SetPlace::Yours},
                                             {root.path() / "all", SetPlace::Everyones},
                                             {root.path() / "game", SetPlace::Games}};
    const std::vector<ListedCardSet> sets{
        listed("here/small.txt", kTwoPairs),  listed("here/fruit.txt", kFruit),
        listed("own/fruit.txt", kFruit),      listed("own/broken.txt", kNoDelimiterAtEnd),
        listed("own/veg1.txt", kVegetables),  listed("own/veg2.txt", kVegetables),
        listed("game/fruit.txt", kFruit),     listed("all/small.txt", kTwoPairs),
        listed("elsewhere/x.txt", kVegetables),
    };
    const std::vector<ChoosableSet> chosen = setsToChoose(sets, folders);
    std::vector<std::pair<std::string, QString>> shown;
    for (const ChoosableSet& set : chosen)
        shown.emplace_back(fs::relative(set.set.file, root.path()).string(), set.which);
    const std::vector<std::pair<std::string, QString>> expected{
        {"here/fruit.txt", "この フォルダの"}, {"own/fruit.txt", "じぶんの"},   {"own/veg1.txt", "veg1.txt"},
        {"own/veg2.txt", "veg2.txt"},           {"game/fruit.txt", "ゲームの"}, {"elsewhere/x.txt", "この フォルダの"},
        {"here/small.txt", "この フォルダの"},  {"own/broken.txt", ""},         {"all/small.txt", "みんなの"},
    };
    EXPECT_EQ(shown, expected);
}

TEST(CardSetChooser, ShowsWhoseASetOfTheSameTitleIs)
{
    SetFolder here({{"fruit.txt", kFruit}, {"small.txt", kTwoPairs}});
    SetFolder game({{"fruit.txt", kFruit}});
    testing::ClosedWindowsSweeper sweeper;
    CardSetChooser chooser(listCardSets({here.crdir, game.crdir}), nullptr,
                           {{here.crdir, SetPlace::Here}, {game.crdir, SetPlace::Games}});
    const auto buttons = chooser.setButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->titleText(), "くだもの（この フォルダの）");
    EXPECT_EQ(buttons[1]->titleText(), "くだもの（ゲームの）");
    EXPECT_EQ(buttons[1]->accessibleName(), "くだもの（ゲームの）、8まい 10まい");
    EXPECT_EQ(buttons[2]->titleText(), "ちいさい");
    EXPECT_FALSE(buttons[2]->isEnabled());
}

// The keyboard starts at the first set a game can be played with, moves
// from set to set by arrows or Tab past the greyed ones, and Enter chooses.
TEST(CardSetChooser, IsPlayedByKeys)
{
    SetFolder sets({{"a.txt", kNoDelimiterAtEnd}, {"b.txt", kFruit}, {"c.txt", kTwoPairs}, {"d.txt", kVegetables}});
    struct Case {
        std::vector<Qt::Key> keys;
        const char* chosen;
    } cases[] = {
        {{Qt::Key_Return}, "b.txt"},
        {{Qt::Key_Down, Qt::Key_Enter}, "d.txt"},
        {{Qt::Key_Tab, Qt::Key_Space}, "d.txt"},
        {{Qt::Key_Right, Qt::Key_Up, Qt::Key_Return}, "b.txt"},
    };
    for (const Case& c : cases) {
        ChooserRig rig(sets.crdir);
        for (Qt::Key key : c.keys)
            rig.press(key);
        EXPECT_EQ(rig.chooser.result(), QDialog::Accepted) << c.chosen;
        EXPECT_EQ(rig.chooser.chosenFile(), sets.file(c.chosen));
        EXPECT_FALSE(rig.chooser.otherFileAsked());
    }
}

// Once a key is pressed, the set Enter would choose wears the keyboard's
// frame, and only that one.
TEST(CardSetChooser, ShowsTheKeyboardsSetOnceAKeyIsPressed)
{
    SetFolder sets({{"a.txt", kFruit}, {"b.txt", kVegetables}});
    ChooserRig rig(sets.crdir);
    const auto buttons = rig.chooser.setButtons();
    EXPECT_FALSE(testing::showsKeyboardFrame(buttons[0])) << "before any key";
    rig.press(Qt::Key_Down);
    EXPECT_TRUE(testing::showsKeyboardFrame(buttons[1]));
    EXPECT_FALSE(testing::showsKeyboardFrame(buttons[0]));
}

TEST(CardSetChooser, AsksForAnotherFileOrIsLeftEachWay)
{
    SetFolder sets({{"a.txt", kFruit}});
    struct Case {
        const char* name;
        std::function<void(ChooserRig&)> act;
        bool accepted;
        bool otherFile;
    } cases[] = {
        {"otherFile", [](ChooserRig& rig) { click(rig.chooser.findChild<QPushButton*>("otherFileButton")); }, true, true},
        {"back", [](ChooserRig& rig) { click(rig.chooser.findChild<QPushButton*>("backButton")); }, false, false},
        {"escape", [](ChooserRig& rig) { rig.press(Qt::Key_Escape); }, false, false},
        {"frame", [](ChooserRig& rig) { rig.chooser.close(); }, false, false},
    };
    for (const Case& c : cases) {
        ChooserRig rig(sets.crdir);
        c.act(rig);
        EXPECT_FALSE(rig.chooser.isVisible()) << c.name;
        EXPECT_EQ(rig.chooser.result() == QDialog::Accepted, c.accepted) << c.name;
        EXPECT_EQ(rig.chooser.otherFileAsked(), c.otherFile) << c.name;
        EXPECT_EQ(rig.chooser.chosenFile(), std::nullopt) << c.name;
    }
}

// With no set found, Enter goes to 「ほかの ファイル…」.
TEST(CardSetChooser, OffersAnotherFileWhenItFindsNoSet)
{
    TempDir empty;
    ChooserRig rig(empty.path());
    EXPECT_TRUE(rig.chooser.setButtons().empty());
    EXPECT_NE(rig.chooser.findChild<QLabel*>("noSetsLabel"), nullptr);
    EXPECT_EQ(rig.focused()->objectName(), "otherFileButton");
}

// Many sets scroll, and the keyboard's set is always in sight.
TEST(CardSetChooser, ScrollsToTheKeyboardsSet)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (char name = 'a'; name <= 'l'; ++name)
        files.emplace_back(std::string(1, name) + ".txt", kFruit);
    SetFolder sets(files);
    ChooserRig rig(sets.crdir);
    QScrollArea* list = rig.chooser.scrollArea();
    const auto buttons = rig.chooser.setButtons();
    ASSERT_EQ(buttons.size(), files.size());
    // More than fit at once.
    EXPECT_GT(buttons.back()->geometry().bottom(), list->viewport()->height());

    const QRect inSight = list->viewport()->rect();
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        rig.press(Qt::Key_Down);
        ASSERT_EQ(rig.focused(), buttons[i]);
        const QRect shown(buttons[i]->mapTo(list->viewport(), QPoint(0, 0)), buttons[i]->size());
        EXPECT_TRUE(inSight.contains(shown)) << i;
    }
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

TEST(CardSetChooser, LooksForTheSetsInstalledForEveryUser)
{
    struct Case {
        std::optional<std::string> dataDirs;
        QStringList folders;
    } cases[] = {
        {std::nullopt, {"/usr/local/share/numorika/crdir", "/usr/share/numorika/crdir"}},
        {"", {"/usr/local/share/numorika/crdir", "/usr/share/numorika/crdir"}},
        {"/opt/school/share:relative/share::/srv/", {"/opt/school/share/numorika/crdir", "/srv/numorika/crdir"}},
    };
    for (const Case& c : cases) {
        EnvironmentGuard dataDirs("XDG_DATA_DIRS", c.dataDirs);
        EXPECT_EQ(installedCardSetFolders(), c.folders) << c.dataDirs.value_or("(unset)");
    }
}

// The current directory's crdir first, then the person's own sets, the sets
// installed for everyone, and the game's own last.
TEST(CardSetChooser, ListsEveryFolderTheGameKnows)
{
    TempDir current;
    testing::InDirectory here(current.path());
    EnvironmentGuard dataDirs("XDG_DATA_DIRS", "/opt/a:/opt/b");
    std::vector<CardSetFolder> expected{{current.path() / "crdir", SetPlace::Here},
                                        {toPath(teacherCardSetFolder()), SetPlace::Yours},
                                        {"/opt/a/numorika/crdir", SetPlace::Everyones},
                                        {"/opt/b/numorika/crdir", SetPlace::Everyones},
                                        {toPath(bundledCardSetFolder()), SetPlace::Games}};
    EXPECT_EQ(knownCardSetFolders(), expected);
}

// Answers the modal dialogs as they open, a step each in order. A dialog
// still open after its step, or one more than there are steps, fails the
// test and is closed, so that no test waits for ever.
class ModalAnswers {
public:
    using Step = std::function<void(QWidget& dialog)>;

    explicit ModalAnswers(std::vector<Step> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerNext(); });
        timer_.start(10);
    }
    ~ModalAnswers() { EXPECT_EQ(next_, steps_.size()) << "dialogs that never opened"; }

private:
    void answerNext()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == answered_)
            return;
        answered_ = dialog;
        if (next_ < steps_.size())
            steps_[next_++](*dialog);
        else
            ADD_FAILURE() << "one dialog more: " << dialog->metaObject()->className();
        if (dialog->isVisible()) {
            ADD_FAILURE() << "left open: " << dialog->metaObject()->className();
            qobject_cast<QDialog*>(dialog)->reject();
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

ModalAnswers::Step chooseSet(const QString& title)
{
    return [title](QWidget& dialog) {
        auto* chooser = qobject_cast<CardSetChooser*>(&dialog);
        ASSERT_NE(chooser, nullptr) << dialog.metaObject()->className();
        for (CardSetButton* button : chooser->setButtons())
            if (button->titleText() == title)
                return click(button);
        ADD_FAILURE() << "no set " << title.toStdString();
    };
}

ModalAnswers::Step pressInChooser(const char* buttonName)
{
    return [buttonName](QWidget& dialog) {
        ASSERT_NE(qobject_cast<CardSetChooser*>(&dialog), nullptr) << dialog.metaObject()->className();
        click(dialog.findChild<QPushButton*>(buttonName));
    };
}

// Types the path into the file dialog and presses Enter, as a person does.
ModalAnswers::Step typeInFileDialog(const fs::path& path)
{
    return [path](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr) << dialog.metaObject()->className();
        name->setText(toQString(path));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

ModalAnswers::Step cancelFileDialog()
{
    return [](QWidget& dialog) {
        ASSERT_NE(dialog.findChild<QLineEdit*>("fileNameEdit"), nullptr) << dialog.metaObject()->className();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
}

// As step, and then, as the dialog closes, another window takes the
// keyboard: as when Enter closes the file dialog's list of completions with
// the dialog.
ModalAnswers::Step leavingAnotherWindowActive(QWidget& other, ModalAnswers::Step step)
{
    return [&other, step](QWidget& dialog) {
        QObject::connect(qobject_cast<QDialog*>(&dialog), &QDialog::finished, &other, [&other] {
            other.show();
            other.activateWindow();
        });
        step(dialog);
    };
}

// The title window with the game's own dialogs, the chooser listing the
// sets in folders, on screen and active.
struct TitleRig : testing::TitleWindowServices {
    QtDialogs dialogs;
    TitleWindow title{with(dialogs)};

    explicit TitleRig(std::vector<CardSetFolder> folders) : dialogs(QString(), std::move(folders))
    {
        title.show();
        title.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&title));
    }
    void pressFileButton() { click(testing::control(&title, "fileButton")); }
    bool isActiveAgain() const
    {
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &title; });
    }
};

TEST(CardSetChooser, ChoosingASetLoadsIt)
{
    SetFolder sets({{"fruit.txt", kFruit}, {"vegetables.txt", kVegetables}});
    TitleRig rig({sets.crdir});
    QWidget other;
    {
        ModalAnswers answers({leavingAnotherWindowActive(other, chooseSet("やさい"))});
        rig.pressFileButton();
    }
    EXPECT_EQ(rig.settings.cards.title, "やさい");
    EXPECT_TRUE(testing::control(&rig.title, "countButton16")->isEnabled());
    EXPECT_FALSE(testing::control(&rig.title, "countButton20")->isEnabled());
    EXPECT_TRUE(rig.isActiveAgain());
}

TEST(CardSetChooser, OpensAnyOtherFileThroughTheFileDialog)
{
    SetFolder listed({{"fruit.txt", kFruit}});
    SetFolder elsewhere({{"vegetables.txt", kVegetables}});
    TitleRig rig({listed.crdir});
    QWidget other;
    {
        ModalAnswers answers({pressInChooser("otherFileButton"),
                              leavingAnotherWindowActive(other, typeInFileDialog(elsewhere.file("vegetables.txt")))});
        rig.pressFileButton();
    }
    EXPECT_EQ(rig.settings.cards.title, "やさい");
    EXPECT_TRUE(rig.isActiveAgain());
}

// Leaving the chooser, or the file dialog behind it, chooses nothing: the
// set read before stays, and no message comes up (any dialog more than the
// steps fails).
TEST(CardSetChooser, LeavingChoosesNothing)
{
    SetFolder sets({{"fruit.txt", kFruit}, {"vegetables.txt", kVegetables}});
    struct Case {
        const char* name;
        std::vector<ModalAnswers::Step> leave;
    } cases[] = {
        {"back", {pressInChooser("backButton")}},
        {"escape", {[](QWidget& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); }}},
        {"fileDialogCancelled", {pressInChooser("otherFileButton"), cancelFileDialog()}},
    };
    for (const Case& c : cases) {
        TitleRig rig({sets.crdir});
        {
            ModalAnswers answers({chooseSet("くだもの")});
            rig.pressFileButton();
        }
        {
            ModalAnswers answers(c.leave);
            rig.pressFileButton();
            // Time for a message box to come up, were one to.
            QTest::qWait(50);
        }
        EXPECT_EQ(rig.settings.cards.title, "くだもの") << c.name;
        EXPECT_EQ(testing::control<QLabel>(&rig.title, "setTitleLabel")->text(), "くだもの") << c.name;
        EXPECT_TRUE(rig.isActiveAgain()) << c.name;
    }
}

// A school installs its sets once for every user of the machine.
TEST(CardSetChooser, ListsTheSetsInstalledForEveryUser)
{
    TempDir share;
    fs::create_directories(share.path() / "numorika/crdir");
    share.write("numorika/crdir/school.txt", "a,b,c,d,e,f,g,h,i,j,k,l,end,がっこう,");
    EnvironmentGuard dataDirs("XDG_DATA_DIRS", share.path().string());
    TitleRig rig(knownCardSetFolders());
    {
        ModalAnswers answers({chooseSet("がっこう")});
        rig.pressFileButton();
    }
    EXPECT_EQ(rig.settings.cards.title, "がっこう");
    EXPECT_TRUE(testing::control(&rig.title, "countButton12")->isEnabled());
}

}  // namespace
}  // namespace numorika
