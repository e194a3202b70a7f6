// The game's dialogs on Qt: file, colour and message box.
#pragma once

#include "windows/dialogs.h"

namespace numorika {

// What the file dialogs list: the game's card-set files.
QString cardSetFileFilter();

class QtDialogs final : public Dialogs {
public:
    // The file dialog opens in cardSetFolder.
    explicit QtDialogs(QString cardSetFolder);

    std::optional<std::filesystem::path> openCardSetFile(QWidget* parent) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override;
    void message(QWidget* parent, const QString& text) override;
    bool offer(QWidget* parent, const QString& text, const QString& action) override;

private:
    QString cardSetFolder_;
};

}  // namespace numorika
