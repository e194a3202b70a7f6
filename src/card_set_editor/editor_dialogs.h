// The dialogs the card-set editor opens: choosing a file to open, choosing
// where to save, and asking about unsaved changes. Kept behind this interface
// so the editor can be played without a person at the dialogs.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace numorika {

class EditorDialogs {
public:
    enum class UnsavedChanges { Save, Discard, Cancel };

    virtual ~EditorDialogs() = default;
    // The card-set file chosen in a dialog that starts in folder; nothing
    // when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> openCardSetFile(QWidget* parent, const QString& folder) = 0;
    // Where to save the set, with suggestedPath offered (its folder is
    // there); nothing when cancelled.
    virtual std::optional<std::filesystem::path> saveCardSetFile(QWidget* parent, const QString& suggestedPath) = 0;
    // The picture file (PNG, JPEG or SVG) chosen in a dialog that starts in
    // folder; nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> openPictureFile(QWidget* parent, const QString& folder) = 0;
    // Whether to save the changes before they would be lost.
    virtual UnsavedChanges askAboutUnsavedChanges(QWidget* parent) = 0;
    // Whether to save after all, once told question; no saves nothing.
    virtual bool confirmSaving(QWidget* parent, const QString& question) = 0;
};

}  // namespace numorika
