// The dialogs the windows open: choosing a card-set file, choosing a card
// colour, and a message with an OK button. Kept behind this interface so the
// windows can be played without a person at the dialogs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace numorika {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The path of the chosen card-set file, empty when nothing was chosen.
    virtual std::string openCardSetFile(QWidget* parent) = 0;
    // The chosen colour as 0x00BBGGRR; nothing when the dialog was cancelled.
    virtual std::optional<std::uint32_t> chooseColor(QWidget* parent, std::uint32_t current) = 0;
    // Shows text and waits for OK.
    virtual void message(QWidget* parent, const std::string& text) = 0;
};

}  // namespace numorika
