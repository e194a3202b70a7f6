// The card-set editor's dialogs on Qt: file dialogs and a question box.
#pragma once

#include "windows/editor_dialogs.h"

namespace numorika {

class QtEditorDialogs final : public EditorDialogs {
public:
    std::optional<std::filesystem::path> openCardSetFile(QWidget* parent, const QString& folder) override;
    std::optional<std::filesystem::path> saveCardSetFile(QWidget* parent, const QString& suggestedName) override;
    UnsavedChanges askAboutUnsavedChanges(QWidget* parent) override;
};

}  // namespace numorika
