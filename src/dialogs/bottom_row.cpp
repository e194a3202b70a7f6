/*
 * Builds the row at the foot of a chooser dialog: a more-choices button on the left, a stretch,
 * and 「もどる」 on the right, which rejects the dialog. moreChoicesButton finds the more-choices
 * button again as the row's first direct child button. That lookup only works while
 * createBottomRow creates it before 「もどる」.
 */
#include "dialogs/bottom_row.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QDialog>
#include <QHBoxLayout>

namespace numorika {
namespace {

constexpr int kRowButtonHeight = 41;
constexpr int kBackWidth = 120;

// Both buttons share the game font and the row height, so they line up. Only the width differs
// between them.
CaptionButton* rowButton(const QString& caption, const char* objectName, int width, QWidget* row)
{
    auto* button = new CaptionButton(caption, row);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFont(gameFont(kPGothic, 12, true));
    button->setFixedSize(width, kRowButtonHeight);
    return button;
}

}  // namespace

QWidget* createBottomRow(QDialog& dialog, const MoreChoices& more)
{
    auto* row = new QWidget(&dialog);
    auto* layout = new QHBoxLayout(row);
    CaptionButton* moreButton = rowButton(more.caption, more.objectName, more.width, row);
    moreButton->setAccessibleName(more.name);
    CaptionButton* back = rowButton(QStringLiteral("もどる"), "backButton", kBackWidth, row);
    // The dialog is the connection's context, so the connection ends when the dialog is destroyed.
    QObject::connect(back, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(moreButton);
    layout->addStretch();
    layout->addWidget(back);
    return row;
}

QPushButton* moreChoicesButton(const QWidget& row)
{
    // value(0) gives null when the row has no button child, as with a widget createBottomRow did
    // not make.
    return row.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).value(0);
}

}  // namespace numorika
