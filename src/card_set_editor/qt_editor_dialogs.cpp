/*
 * Shows the card-set editor's file dialogs and questions with Qt. The three file choosers pass the
 * dialog's answer through chosenPath, so a dialog left without a choice gives nothing rather than
 * a path. The two question boxes add their own buttons, so that the answers carry the editor's
 * words, and turn the button that was clicked back into an answer.
 */
#include "card_set_editor/qt_editor_dialogs.h"

#include "dialogs/qt_dialogs.h"
#include "services/file_paths.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace numorika {
namespace {

// What the dialogs say, in one place.
const QString kQuestionTitle = QStringLiteral("カードをつくる");
const QString kUnsavedChangesQuestion = QStringLiteral("カードが かわって います。ほぞんしますか？");
const QString kSaveAnswer = QStringLiteral("ほぞんする");
const QString kDiscardAnswer = QStringLiteral("ほぞんしない");
const QString kCancelAnswer = QStringLiteral("やめる");
const QString kPictureFilter = QStringLiteral("え (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.svg *.SVG)");

// The Qt file dialogs return an empty string when they are left without a choice, so empty text
// becomes nothing; any other text is turned into a path by toPath.
std::optional<std::filesystem::path> chosenPath(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    return toPath(chosen);
}

}  // namespace

std::optional<std::filesystem::path> QtEditorDialogs::openCardSetFile(QWidget* parent, const QString& folder)
{
    return chosenPath(QFileDialog::getOpenFileName(parent, QString(), folder, cardSetFileFilter()));
}

std::optional<std::filesystem::path> QtEditorDialogs::openPictureFile(QWidget* parent, const QString& folder)
{
    return chosenPath(QFileDialog::getOpenFileName(parent, QString(), folder, kPictureFilter));
}

std::optional<std::filesystem::path> QtEditorDialogs::saveCardSetFile(QWidget* parent, const QString& suggestedPath)
{
    // A dialog object is used, rather than a single static call, so that a default suffix can be
    // set: a name typed without an extension gets txt added.
    QFileDialog dialog(parent, QString(), suggestedPath, cardSetFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // A rejected dialog, or one that selected no file, gives nothing; constFirst below needs a
    // non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosenPath(dialog.selectedFiles().constFirst());
}

EditorDialogs::UnsavedChanges QtEditorDialogs::askAboutUnsavedChanges(QWidget* parent)
{
    // NoButton leaves out the standard buttons, so only the three added below are shown.
    QMessageBox box(QMessageBox::Question, kQuestionTitle, kUnsavedChangesQuestion, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(kSaveAnswer, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(kDiscardAnswer, QMessageBox::DestructiveRole);
    box.addButton(kCancelAnswer, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChanges::Save;
    // Any outcome other than save or discard, the cancel button or no button at all, answers
    // Cancel.
    return box.clickedButton() == discard ? UnsavedChanges::Discard : UnsavedChanges::Cancel;
}

bool QtEditorDialogs::confirmSaving(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, kQuestionTitle, question, QMessageBox::NoButton, parent);
    QPushButton* goOn = box.addButton(kSaveAnswer, QMessageBox::AcceptRole);
    // Cancel is made the default, so pressing Enter does not save; only a click on the save button
    // returns true.
    box.setDefaultButton(box.addButton(kCancelAnswer, QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == goOn;
}

}  // namespace numorika
