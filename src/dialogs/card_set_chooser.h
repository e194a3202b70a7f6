// Choosing a card set by its title: one large button for each set the game
// knows, and a way to any other file.
#pragma once

#include "cards/card_set_list.h"
#include "widgets/controls.h"

#include <QDialog>

#include <filesystem>
#include <optional>
#include <vector>

class QPushButton;
class QScrollArea;

namespace numorika {

// Where the sets of a folder come from: the crdir of the folder the game
// was started from, the person's own sets, the sets installed for every
// user, the game's own. The chooser names it when two sets have one title.
enum class SetPlace { Here, Yours, Everyones, Games };

struct CardSetFolder {
    CardSetFolder(std::filesystem::path folder, SetPlace where = SetPlace::Here)
        : path(std::move(folder)), place(where)
    {
    }
    std::filesystem::path path;
    SetPlace place;
    bool operator==(const CardSetFolder&) const = default;
};

// A set as the chooser lists it: the set, and what tells it from another
// set of the same title (empty when no other has its title).
struct ChoosableSet {
    ListedCardSet set;
    QString which;
};

// The sets as the chooser lists them: those a game can be played with
// first, each part in the order given; a title listed twice or more says
// whose each set is (「じぶんの」, 「ゲームの」…), or its file's name when
// two of one place share it. folderPlaces tells the place of each set's
// folder; a set of no folder in it is taken to be here.
std::vector<ChoosableSet> setsToChoose(const std::vector<ListedCardSet>& sets,
                                       const std::vector<CardSetFolder>& folderPlaces = {});

// A set's button: its title in large letters, and below it the card counts
// it fills; or, greyed and taking no clicks, its title or file name and why
// no game can be played with it. While the keyboard is in use, its frame
// shows where Enter goes.
class CardSetButton final : public FlatButton {
public:
    CardSetButton(const ChoosableSet& set, QWidget* parent);

    const std::filesystem::path& file() const { return file_; }
    // The large line, and the line below it.
    const QString& titleText() const { return title_; }
    const QString& detailText() const { return detail_; }
    // The picture of the set's first picture card; null when it has none.
    const QImage& picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    QColor captionColor() const override;

private:
    const TextBlock& titleBlock() const;
    const TextBlock& detailBlock() const;
    QRect titleBox() const;
    QRect detailBox() const;

    // Where the letters begin: after the set's picture, when it has one.
    int lettersLeft() const;
    QRect pictureBox() const;

    std::filesystem::path file_;
    QImage picture_;
    QString title_;
    QString detail_;
    mutable CachedTextBlock titleCache_{Alignment::Left};
    mutable CachedTextBlock detailCache_{Alignment::Left};
};

// The chooser, as a modal dialog over the window that opens it. It is
// accepted when a set is chosen or another file asked for, and rejected by
// 「もどる」, Escape or its frame.
class CardSetChooser final : public QDialog {
    Q_OBJECT
public:
    // Lists sets as setsToChoose() orders and names them.
    CardSetChooser(const std::vector<ListedCardSet>& sets, QWidget* parent,
                   const std::vector<CardSetFolder>& folderPlaces = {});

    // The chosen set's file; nothing when none was chosen.
    const std::optional<std::filesystem::path>& chosenFile() const { return chosen_; }
    // Whether the player asked for another file, through the file dialog.
    bool otherFileAsked() const { return otherFileAsked_; }

    // The sets' buttons, in the order they are listed.
    std::vector<CardSetButton*> setButtons() const;
    QScrollArea* scrollArea() const { return scrollArea_; }

private:
    QWidget* createSetList(const std::vector<ChoosableSet>& sets);
    QWidget* createBottomRow();
    void choose(const std::filesystem::path& file);
    void askForOtherFile();
    void focusFirstChoice();

    QScrollArea* scrollArea_ = nullptr;
    QPushButton* otherFileButton_ = nullptr;
    std::optional<std::filesystem::path> chosen_;
    bool otherFileAsked_ = false;
};

}  // namespace numorika
