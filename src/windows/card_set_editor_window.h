// The card-set editor: a set's title and its pairs, one row a pair, with the
// counts the set fills and its problems shown while it is typed. It opens
// any set the game reads and the game's own sets as examples, saves only
// sets that read back to the same cards, and plays the set in the title
// window.
#pragma once

#include "cards/card_set_draft.h"
#include "widgets/game_window.h"

#include <QString>

#include <array>
#include <filesystem>
#include <optional>

class QLineEdit;
class QPushButton;

namespace numorika {

class EditorDialogs;
class Label;
class TitleWindow;

struct EditorServices {
    EditorDialogs& dialogs;
    TitleWindow& title;      // where 「あそぶ」 takes the set
    QString cardSetFolder;   // where 「ひらく」 starts
    QString examplesFolder;  // the game's own sets, for 「おてほん」
};

class CardSetEditorWindow final : public GameWindow {
    Q_OBJECT
public:
    // Starts with a new set that has no pairs yet.
    explicit CardSetEditorWindow(EditorServices services);

    // Opens the set in the file at path; where there is no file yet, a new
    // set that will be saved there. A file the game cannot read leaves the
    // set being edited as it was.
    void openFile(const std::filesystem::path& path);
    // 「ひらく」: a set chosen in the file dialog.
    void chooseFile();
    // 「おてほん」: one of the game's own sets, which saves as a new file.
    void chooseExample();
    // 「ほぞん」: saves where the set came from, or where the person says for
    // a new set or an example. False when the set was not saved.
    bool save();
    // 「あそぶ」: the title window with the set read, saved first if it changed.
    void play();

    // The pair buttons act on the pair being edited: the last one a card
    // field of which had the focus.
    void addPair();
    void removePair();
    void movePair(int by);

    const CardSetDraft& draft() const { return draft_; }
    // What the status line says after a save.
    static QString saveOutcomeText(const SaveOutcome& outcome);

    // Asks about unsaved changes before the game ends from the title window.
    bool mayEndGame() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PairRow {
        Label* number = nullptr;
        std::array<QLineEdit*, 2> cards{};
        Label* problems = nullptr;
    };

    void createTitleControls();
    void createRows();
    void createButtons();
    void createCountControls();
    void createShortcuts();

    void startEditing(CardSetDraft draft, bool isExample, const QString& status);
    bool settleChanges();
    int pairCount() const { return int(draft_.set().pairs.size()); }
    void choosePair(int pair);
    std::optional<int> focusedSide() const;
    void showSet();
    void showProblems();
    void showCounts(const std::vector<SetProblem>& problems);
    void showFileName();
    void showStatus(const QString& text, bool isTrouble);

    EditorServices services_;
    CardSetDraft draft_;
    bool isExample_ = false;
    int currentPair_ = -1;
    QLineEdit* titleEdit_ = nullptr;
    Label* titleProblems_ = nullptr;
    std::array<PairRow, kMaxPairs> rows_;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    std::array<Label*, kCardCounts.size()> countLabels_{};
    Label* summary_ = nullptr;
    Label* status_ = nullptr;
};

}  // namespace numorika
