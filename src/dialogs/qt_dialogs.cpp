#include "dialogs/qt_dialogs.h"

#include "cards/card_set_list.h"
#include "dialogs/card_set_chooser.h"
#include "dialogs/color_palette.h"
#include "services/file_paths.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace numorika {
namespace {

const QString kMessageCaption = QStringLiteral("ヌモリカ");

// Gives the keyboard back to the window that opened a dialog once the
// dialog is gone. A file dialog closed by Enter in its list of completions
// leaves no window active, and without a window manager nothing makes the
// opener active again: every key would go unheard.
class KeyboardBackTo {
public:
    explicit KeyboardBackTo(QWidget* opener) : window_(opener ? opener->window() : nullptr) {}
    ~KeyboardBackTo()
    {
        if (!window_)
            return;
        window_->raise();
        window_->activateWindow();
    }
    KeyboardBackTo(const KeyboardBackTo&) = delete;
    KeyboardBackTo& operator=(const KeyboardBackTo&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace

QString cardSetFileFilter()
{
    return QStringLiteral("テキストファイル(*.txt)");
}

QtDialogs::QtDialogs(QString fileDialogFolder, std::vector<CardSetFolder> setFolders)
    : fileDialogFolder_(std::move(fileDialogFolder)), setFolders_(std::move(setFolders))
{
}

std::optional<std::filesystem::path> QtDialogs::openCardSetFile(QWidget* parent)
{
    const KeyboardBackTo back(parent);
    return chooseCardSet(parent);
}

std::optional<std::filesystem::path> QtDialogs::chooseCardSet(QWidget* parent)
{
    std::vector<std::filesystem::path> folders;
    for (const CardSetFolder& folder : setFolders_)
        folders.push_back(folder.path);
    CardSetChooser chooser(shelf_.list(folders), parent, setFolders_);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    if (chooser.otherFileAsked())
        return openOtherFile(parent);
    return chooser.chosenFile();
}

std::optional<std::filesystem::path> QtDialogs::openOtherFile(QWidget* parent)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, QString(), fileDialogFolder_, cardSetFileFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return toPath(chosen);
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& current)
{
    const KeyboardBackTo back(parent);
    ColorPalette palette(current, parent);
    if (palette.exec() != QDialog::Accepted)
        return std::nullopt;
    if (!palette.otherColorAsked())
        return palette.chosenColor();
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDialogs::message(QWidget* parent, const QString& text)
{
    const KeyboardBackTo back(parent);
    QMessageBox box(QMessageBox::NoIcon, kMessageCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::offer(QWidget* parent, const QString& text, const QString& action)
{
    const KeyboardBackTo back(parent);
    QMessageBox box(QMessageBox::NoIcon, kMessageCaption, text, QMessageBox::Ok, parent);
    const QPushButton* taken = box.addButton(action, QMessageBox::AcceptRole);
    // Return and Escape say OK, as in every other message of the game.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == taken;
}

}  // namespace numorika
