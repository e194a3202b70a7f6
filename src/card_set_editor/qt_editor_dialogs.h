// The card-set editor's dialogs on Qt: file dialogs and a question box.
#pragma once

#include "card_set_editor/editor_dialogs.h"

namespace numorika {

class QtEditorDialogs final : public EditorDialogs {
public:
    std::optional<std::filesystem::path> openCardSetFile(QWidget* parent, const QString& folder) override;
    std::optional<std::filesystem::path> openPictureFile(QWidget* parent, const QString& folder) override;
    std::optional<std::filesystem::path> saveCardSetFile(QWidget* parent, const QString& suggestedPath) override;
    UnsavedChanges askAboutUnsavedChanges(QWidget* parent) override;
    bool confirmSaving(QWidget* parent, const QString& question) override;
};

}  // namespace numorika
