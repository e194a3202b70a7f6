// The card-set editor: a set's title and its pairs, one row a pair, with the
// counts the set fills and its problems shown while it is typed. It opens
// any set the game reads, every pair of a file that holds more, and the
// words of a file the game refuses, to be mended; the game's own sets open
// as examples. Every edit can be undone. It saves only sets that read back
// to the same cards, and plays the set in the title window.
#pragma once

#include "cards/card_set_draft.h"
#include "widgets/game_window.h"

#include <QString>

#include <array>
#include <filesystem>
#include <optional>

class QLineEdit;
class QPushButton;
class QUndoStack;

namespace numorika {

class CardButton;
class EditorDialogs;
class Label;
class PairTable;

struct EditorServices {
    EditorDialogs& dialogs;
    QString cardSetFolder;   // where 「ひらく」 starts
    QString examplesFolder;  // the game's own sets, for 「おてほん」
    QString teacherFolder;   // the person's own sets, where a new set is saved
};

class CardSetEditorWindow final : public GameWindow {
    Q_OBJECT
public:
    // Starts with a new set that has no pairs yet.
    explicit CardSetEditorWindow(EditorServices services);

    // Opens the set in the file at path; where there is no file yet, a new
    // set that will be saved there. A file that cannot be opened leaves the
    // set being edited as it was.
    void openFile(const std::filesystem::path& path);
    // Opens the set in the file at path once the changes to the set being
    // edited are saved or let go; a person who cancels keeps editing it.
    void editFile(const std::filesystem::path& path);
    // 「ひらく」: a set chosen in the file dialog.
    void chooseFile();
    // 「おてほん」: one of the game's own sets, which saves as a new file.
    void chooseExample();
    // 「ほぞん」: saves where the set came from, or where the person says for
    // a new set, an example or a set from a file the editor could not read
    // whole, which it never writes over. A file that cannot be written
    // offers another place. False when the set was not saved.
    bool save();
    // 「べつの なまえで ほぞん」: saves where the person says.
    bool saveAs();
    // 「あそぶ」: the title window with the set read, saved first if it changed.
    void play();

    // The pair buttons act on the pair being edited: the last one a card
    // field of which had the focus.
    void addPair();
    void removePair();
    void movePair(int by);
    // 「ふりがな」: readings from the dictionary over the kanji of the card
    // being edited, an edit the teacher may change or undo.
    void proposeReadings();

    const CardSetDraft& draft() const { return draft_; }
    // What the status line says after a save.
    static QString saveOutcomeText(const SaveOutcome& outcome);

    // Asks about unsaved changes before the game ends from the title window.
    bool mayEndGame() override;

signals:
    // 「あそぶ」: the set, saved, is to be played from its file.
    void playAsked(const std::filesystem::path& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* createTitleControls();
    QLayout* createButtons();
    QLayout* createCountControls();
    QLayout* createPreview();
    void createShortcuts();

    void startEditing(CardSetDraft draft, bool isExample, const QString& status, const QString& notice = {});
    bool settleChanges();
    bool saveTo(const std::filesystem::path& path);
    std::filesystem::path askWhereToSave(const QString& folder);
    int pairCount() const { return int(draft_.set().pairs.size()); }
    bool isEditable() const { return !draft_.notReadWhole(); }

    // Edits, kept on the undo stack; after each, the pair it concerns is
    // chosen, and the card of side, if one is given, has the focus.
    void edit(std::function<void()> make, std::function<void()> takeBack, int typedIn = -1);
    void undo();
    void redo();
    void typeCard(int pair, int side, const QString& text);
    std::function<void()> cardSetter(int pair, int side, const std::string& card);
    void typeTitle(const QString& title);
    void showEdit(int pair, std::optional<int> side);

    void choosePair(int pair);
    void showWhetherEditable();
    void showSet();
    void showProblems();
    void showCounts(const std::vector<SetProblem>& problems);
    void showPreview();
    void showFileName();
    void showStatus(const QString& text, bool isTrouble);

    EditorServices services_;
    CardSetDraft draft_;
    bool isExample_ = false;
    int currentPair_ = -1;
    QUndoStack* undoStack_;
    int typingRun_ = 0;  // what is typed after an undo or a redo is an edit of its own
    Label* notice_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    Label* titleProblems_ = nullptr;
    PairTable* pairs_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QPushButton* readingsButton_ = nullptr;
    std::array<CardButton*, 2> previews_{};
    std::array<Label*, kCardCounts.size()> countLabels_{};
    Label* summary_ = nullptr;
    Label* status_ = nullptr;
};

}  // namespace numorika
