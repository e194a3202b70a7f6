// The game's dialogs on Qt: the card-set chooser with the file dialog
// behind it, the colour palette with Qt's colour dialog behind it, and the
// message box.
#pragma once

#include "cards/card_set_list.h"
#include "dialogs/card_set_chooser.h"
#include "dialogs/dialogs.h"

#include <filesystem>
#include <vector>

namespace numorika {

// What the file dialogs list: the game's card-set files.
QString cardSetFileFilter();

class QtDialogs final : public Dialogs {
public:
    // The chooser lists the sets in setFolders, each time it opens, reading
    // again only the files changed since it last did; the file dialog opens
    // in fileDialogFolder.
    QtDialogs(QString fileDialogFolder, std::vector<CardSetFolder> setFolders);

    // A set chosen by its title, or any other file through the file dialog.
    // Whichever way any of the dialogs closes, the window that opened it is
    // then the active one again, with the keyboard where it was.
    std::optional<std::filesystem::path> openCardSetFile(QWidget* parent) override;
    // A swatch of the children's palette, or any colour of Qt's full
    // colour dialog behind it.
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override;
    void message(QWidget* parent, const QString& text) override;
    bool offer(QWidget* parent, const QString& text, const QString& action) override;

private:
    std::optional<std::filesystem::path> chooseCardSet(QWidget* parent);
    std::optional<std::filesystem::path> openOtherFile(QWidget* parent);

    QString fileDialogFolder_;
    std::vector<CardSetFolder> setFolders_;
    CardSetShelf shelf_;
};

}  // namespace numorika
