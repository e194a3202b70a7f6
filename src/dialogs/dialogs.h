// The dialogs the windows open: choosing a card-set file, choosing a card
// colour, and a message with an OK button, or with a way out beside it.
// Kept behind this interface so the windows can be played without a person
// at the dialogs.
#pragma once

#include <QColor>
#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace numorika {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen card-set file; nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> openCardSetFile(QWidget* parent) = 0;
    // The chosen colour; nothing when the dialog was cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) = 0;
    // Shows text and waits for OK.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // Shows text with a button for action beside OK; true when that button
    // was pressed.
    virtual bool offer(QWidget* parent, const QString& text, const QString& action) = 0;
};

}  // namespace numorika
