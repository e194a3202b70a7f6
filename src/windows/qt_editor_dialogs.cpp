/*
 * Qt form of the card-set editor's dialogs: two file dialogs limited to .txt files and two
 * question boxes. Every text passes through QCoreApplication::translate under the QtEditorDialogs
 * context, so a loaded translation can replace it. A cancelled file dialog gives an empty string.
 */
#include "windows/qt_editor_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace numorika {
namespace {

// What the dialogs say, in one place.
QString tr(const char* text)
{
    return QCoreApplication::translate("QtEditorDialogs", text);
}

QString cardSetFilter() { return tr("テキストファイル(*.txt)"); }
QString questionTitle() { return tr("カードをつくる"); }
QString unsavedChangesQuestion() { return tr("カードが かわって います。ほぞんしますか？"); }
QString saveAnswer() { return tr("ほぞんする"); }
QString discardAnswer() { return tr("ほぞんしない"); }
QString cancelAnswer() { return tr("やめる"); }

}  // namespace

std::string QtEditorDialogs::openCardSetFile(QWidget* parent, const QString& folder)
{
    // An empty string here means the dialog was cancelled.
    return QFileDialog::getOpenFileName(parent, QString(), folder, cardSetFilter()).toStdString();
}

std::string QtEditorDialogs::saveCardSetFile(QWidget* parent, const QString& suggestedPath)
{
    QFileDialog dialog(parent, QString(), suggestedPath, cardSetFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .txt added by the dialog.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // A cancel, or an accept with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

EditorDialogs::UnsavedChanges QtEditorDialogs::askAboutUnsavedChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, questionTitle(), unsavedChangesQuestion(), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(saveAnswer(), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(discardAnswer(), QMessageBox::DestructiveRole);
    box.addButton(cancelAnswer(), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    // Escape or closing the box clicks the RejectRole button or none. Either is neither save nor
    // discard, so it maps to Cancel.
    if (box.clickedButton() == save)
        return UnsavedChanges::Save;
    return box.clickedButton() == discard ? UnsavedChanges::Discard : UnsavedChanges::Cancel;
}

bool QtEditorDialogs::confirmSaving(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, questionTitle(), question, QMessageBox::NoButton, parent);
    QPushButton* goOn = box.addButton(saveAnswer(), QMessageBox::AcceptRole);
    // The cancel button is the default, so pressing Return alone never confirms a save.
    box.setDefaultButton(box.addButton(cancelAnswer(), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == goOn;
}

}  // namespace numorika
