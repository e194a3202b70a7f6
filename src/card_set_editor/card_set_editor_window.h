// The card-set editor: a set's title and its pairs, one row a pair, with the
// counts the set fills and its problems shown while it is typed. It opens
// any set the game reads, every pair of a file that holds more, and the
// words of a file the game refuses, to be mended; the game's own sets open
// as examples. Every edit can be undone. It saves only sets that read back
// to the same cards, and plays the set in the title window.
#pragma once

#include "card_set_editor/card_set_document.h"
#include "card_set_editor/editor_actions.h"
#include "text_layout/card_picture_file.h"
#include "widgets/game_window.h"

#include <QString>

#include <array>
#include <filesystem>
#include <optional>

class QLineEdit;
class QPushButton;

namespace numorika {

class Announcer;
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
    // 「え を えらぶ」: a picture chosen for the card being edited, copied
    // beside the set when it lies elsewhere; an edit that can be undone
    // (the copy stays).
    void choosePicture();

    const CardSetDraft& draft() const { return document_.draft(); }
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
    // A card of the set: its pair, and its side (0 the left, 1 the right).
    struct CardPlace {
        int pair;
        int side;
    };

    QLayout* createTitleControls();
    QLayout* createButtons();
    QLayout* createCountControls();
    QLayout* createPreview();
    void connectActions();

    void showOpened(const QString& status, const QString& notice = {});
    bool settleChanges();
    bool saveTo(const std::filesystem::path& path);
    std::filesystem::path askWhereToSave(const QString& folder);
    int pairCount() const { return document_.pairCount(); }

    void typeCard(int pair, int side, const QString& text);
    // The card the keyboard was last at in the pair chosen, that a button
    // below the pairs acts on; when there is none, noCardStatus is shown.
    std::optional<CardPlace> cardBeingEdited(const QString& noCardStatus);
    void typeTitle(const QString& title);
    // After each edit, done, undone or done again: the set as it now is, the
    // pair the edit concerns chosen, and the card of its side, if it has one,
    // with the focus.
    void showEdit(EditPlace place);

    void choosePair(int pair);
    // Which commands can be given now: the one place that enables them.
    void enableActions();
    void showWhetherEditable();
    void showSet();
    void showProblems();
    void showCounts(const std::vector<SetProblem>& problems);
    void showPreview();
    void showFileName();
    // Shows text on the status line, and says it to a screen reader's user.
    void showStatus(const QString& text, bool isTrouble);
    // Says the counts the set fills and its warnings when an edit changed them.
    void tellWhatTheSetFills();
    // Where the set's pictures lie: beside its file, or for a new set in
    // the teacher's folder, where it is saved unless told otherwise.
    std::filesystem::path picturesFolder() const;
    void carryPictures(const std::filesystem::path& from, const std::filesystem::path& to);

    EditorServices services_;
    CardSetDocument document_;
    EditorActions actions_;
    int currentPair_ = -1;
    Label* notice_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    Label* titleProblems_ = nullptr;
    PairTable* pairs_ = nullptr;
    QPushButton* addButton_ = nullptr;
    std::array<CardButton*, 2> previews_{};
    CardPictures pictures_;
    std::array<Label*, kCardCounts.size()> countLabels_{};
    Label* summary_ = nullptr;
    Label* status_ = nullptr;
    Announcer* announcer_ = nullptr;
    // The counts the set fills and its warnings as last shown, and as said.
    QString fills_;
    QString toldFills_;
    QString fillsNews_;
};

}  // namespace numorika
