#include "board_window/deal_button.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QApplication>

namespace numorika {

QString dealCaption(const std::string& title)
{
    return QStringLiteral("< %1 > スタート").arg(QString::fromStdString(title));
}

bool titleFitsDealButton(const std::string& title)
{
    // What a push button would make of the board's font and of its size:
    // the font completed from the application's font for push buttons, and
    // the face inside the border; no button is built.
    const QFont font = boardButtonFont().resolve(QApplication::font("QPushButton"));
    const QRect face = CaptionButton::faceRect(kDealButtonSize);
    const TextBlock caption(dealCaption(title), font, face.width(), Alignment::Centred);
    return caption.height() <= face.height();
}

}  // namespace numorika
