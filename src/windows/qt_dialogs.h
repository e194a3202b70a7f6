// The game's dialogs on Qt: file, colour and message box.
#pragma once

#include "windows/dialogs.h"

#include <QString>

namespace numorika {

// Where the file dialog opens: crdir in the current directory when it is a
// folder the game may read, otherwise the bundled card sets. A crdir that is
// a file, a named pipe or a device, and a current directory that has been
// removed, all leave the bundled sets.
QString cardSetFolder();

class QtDialogs final : public Dialogs {
public:
    std::string openCardSetFile(QWidget* parent) override;
    std::optional<std::uint32_t> chooseColor(QWidget* parent, std::uint32_t current) override;
    void message(QWidget* parent, const std::string& text) override;
};

}  // namespace numorika
