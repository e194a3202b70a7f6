// The row at the foot of the game's choosers: a way to more choices on the
// left (「ほかの ファイル…」), 「もどる」 on the right, which rejects the
// dialog.
#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace numorika {

// The way to more choices, as its button shows it and is named.
struct MoreChoices {
    QString caption;
    // Read out without the 「…」, which a screen reader may say as a word.
    QString name;
    const char* objectName;
    int width;
};

// The row, in dialog; its more choices button is the row's first child.
QWidget* createBottomRow(QDialog& dialog, const MoreChoices& more);

// The more choices button of a row createBottomRow made.
QPushButton* moreChoicesButton(const QWidget& row);

}  // namespace numorika
