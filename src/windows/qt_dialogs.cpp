#include "windows/qt_dialogs.h"

#include "qt/controls.h"
#include "qt/data_paths.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace numorika {
namespace {

const QString kCardSetFolderName = QStringLiteral("crdir");
// What the dialogs say, in one place.
QString tr(const char* text)
{
    return QCoreApplication::translate("QtDialogs", text);
}
QString cardSetFilter() { return tr("テキストファイル(*.txt)"); }
QString messageCaption() { return tr("ヌモリカ"); }

}  // namespace

QString cardSetFolder()
{
    const QFileInfo current(QDir::current(), kCardSetFolderName);
    if (current.isDir() && current.isReadable())
        return current.absoluteFilePath();
    const QString bundled = bundledDataDir();
    return bundled.isEmpty() ? QString() : QDir(bundled).filePath(kCardSetFolderName);
}

std::string QtDialogs::openCardSetFile(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), cardSetFolder(), cardSetFilter()).toStdString();
}

std::optional<std::uint32_t> QtDialogs::chooseColor(QWidget* parent, std::uint32_t current)
{
    const QColor chosen = QColorDialog::getColor(toQColor(current), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return toBgr(chosen);
}

void QtDialogs::message(QWidget* parent, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, messageCaption(), QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace numorika
