/*
 * Qt form of the game's Dialogs: each method shows a modal standard dialog and turns a cancel into
 * an empty result or false. Every message box carries the same caption.
 */
#include "windows/qt_dialogs.h"

#include "widgets/file_paths.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace numorika {
namespace {

const QString kMessageCaption = QStringLiteral("ヌモリカ");

}  // namespace

QString cardSetFileFilter()
{
    return QStringLiteral("テキストファイル(*.txt)");
}

QtDialogs::QtDialogs(QString cardSetFolder) : cardSetFolder_(std::move(cardSetFolder)) {}

std::optional<std::filesystem::path> QtDialogs::openCardSetFile(QWidget* parent)
{
    // getOpenFileName gives an empty string when cancelled, which becomes nullopt.
    const QString chosen = QFileDialog::getOpenFileName(parent, QString(), cardSetFolder_, cardSetFileFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return toPath(chosen);
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& current)
{
    // An invalid colour is what QColorDialog returns when cancelled.
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDialogs::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kMessageCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::offer(QWidget* parent, const QString& text, const QString& action)
{
    QMessageBox box(QMessageBox::NoIcon, kMessageCaption, text, QMessageBox::Ok, parent);
    // Only a click on the added button gives true; OK, Return, Escape or closing the box all give
    // false.
    const QPushButton* taken = box.addButton(action, QMessageBox::AcceptRole);
    // Return and Escape say OK, as in every other message of the game.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == taken;
}

}  // namespace numorika
