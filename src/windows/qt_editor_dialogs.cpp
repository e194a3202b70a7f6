#include "windows/qt_editor_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace numorika {
namespace {

const QString kCardSetFilter = QStringLiteral("テキストファイル(*.txt)");

}  // namespace

std::string QtEditorDialogs::openCardSetFile(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, kCardSetFilter).toStdString();
}

std::string QtEditorDialogs::saveCardSetFile(QWidget* parent, const QString& suggestedName)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QFileDialog dialog(parent, QString(), documents.filePath(suggestedName), kCardSetFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

EditorDialogs::UnsavedChanges QtEditorDialogs::askAboutUnsavedChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("カードをつくる"),
                    QStringLiteral("カードが かわって います。ほぞんしますか？"), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("ほぞんする"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("ほぞんしない"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("やめる"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChanges::Save;
    return box.clickedButton() == discard ? UnsavedChanges::Discard : UnsavedChanges::Cancel;
}

}  // namespace numorika
