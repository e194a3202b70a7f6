// The title window: choose a card set and a card count, how many play and
// their names, whether each deal mixes the set's pairs, start a game, read
// the help, or end the game.
#pragma once

#include "board/start_refusal.h"
#include "board_window/board_window.h"
#include "board_window/game_services.h"
#include "card_set_editor/card_set_editor_window.h"
#include "title_window/about_window.h"
#include "widgets/game_window.h"

#include <filesystem>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace numorika {

class Announcer;
class FlatButton;
class Label;

class TitleWindow final : public GameWindow {
    Q_OBJECT
public:
    explicit TitleWindow(GameServices services);

    void chooseCount(int count);
    void choosePlayers(int players);
    // Shows the count, the players and whether deals mix pairs as the
    // settings have them now, and reads their card set again; a set that
    // can no longer be read is forgotten without a word.
    void showSettings();
    // Reads the card set the player picks in the file dialog.
    void chooseCardSet();
    // Reads the card set in the file at path, as the file dialog's choice.
    void readCardSet(const std::filesystem::path& path);
    // Opens the board for a game of the chosen set and count, or lays out
    // the open one anew.
    void startGame();
    void showHelp();
    void quit();

    // Lets the title window open the card-set editor, made with services
    // (whose title window is this one) when first needed: for a set too
    // large to play.
    void allowEditing(const EditorServices& services);
    // The card-set editor in front, once the set it holds is saved or let
    // go, with the set in the file at path.
    void editCardSet(const std::filesystem::path& path);
    // The card-set editor, made if need be; not shown.
    CardSetEditorWindow& editor();

    // The board window and the about window, when they are open.
    BoardWindow* board() const { return board_.get(); }
    AboutWindow* about() const { return about_.get(); }

private:
    void createControls();
    void createCountButtons();
    void createPlayerControls();
    void useCardSet(const CardSetFile& read, const std::filesystem::path& path);
    void enablePlayableCounts();
    void showCardSetTitle();
    void openBoard();
    void refuseStart(StartRefusal refusal);

    GameServices services_;
    FlatButton* fileButton_ = nullptr;
    Label* setTitleLabel_ = nullptr;
    Announcer* announcer_ = nullptr;
    QButtonGroup* countButtons_ = nullptr;
    FlatButton* startButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QButtonGroup* playerButtons_ = nullptr;
    std::array<QLineEdit*, kMostPlayers> nameEdits_{};
    QCheckBox* mixBox_ = nullptr;
    // The windows the title window opens, each its own (see openBoard).
    std::unique_ptr<BoardWindow> board_;
    std::unique_ptr<AboutWindow> about_;
    std::optional<EditorServices> editorServices_;
    std::unique_ptr<CardSetEditorWindow> editor_;
};

}  // namespace numorika
