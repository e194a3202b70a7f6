/*
 * Flashes the deal button and shows the note on a quarter-second timer. show resets the count,
 * lights the button and starts the timer. Each step counts on, and hide, called at the last step,
 * stops the timer, hides the note and puts back the colour the button had when the hint was built.
 */
#include "board_window/deal_hint.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/game_window.h"
#include "widgets/scaled_layout.h"

#include <QTimer>

namespace numorika {
namespace {

// The button flashes three times within the first 1.5 s; the note stays 4 s.
constexpr int kStepMilliseconds = 250;
// Steps 0, 2 and 4 are lit and steps 1, 3 and 5 are not: three flashes, over by 6 × 250 = 1500 ms.
// At step 16, 16 × 250 = 4000 ms after show, the hint hides itself.
constexpr int kFlashSteps = 6;
constexpr int kNoteSteps = 16;
const QColor kFlashColor(255, 128, 0);
const QColor kNoteColor(255, 255, 160);

QString noteText() { return QStringLiteral("↑ さきに この ボタンを おしてね"); }

}  // namespace

DealHint::DealHint(QWidget& window, ScaledLayout& layout, FlatButton& dealButton)
    : QObject(&window),
      dealButton_(dealButton),
      dealColor_(dealButton.backColor()),
      note_(layout.add(placed(new Label(noteText(), Alignment::Centred, &window), "dealHint", kDealHintPlace),
                       gameFont(kPGothic, 14.25, true))),
      timer_(new QTimer(this))
{
    note_->setBoxed(kNoteColor);
    note_->setPlacement(Placement::Middle);
    // Over the cards, and never in the way of a click on them.
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->setAccessibleName(spoken());
    note_->hide();
    timer_->setObjectName(QStringLiteral("dealHintTimer"));
    timer_->setInterval(kStepMilliseconds);
    connect(timer_, &QTimer::timeout, this, &DealHint::step);
}

QString DealHint::spoken()
{
    return QStringLiteral("さきに うえの ながい ボタンを おしてね");
}

void DealHint::show()
{
    steps_ = 0;
    note_->show();
    note_->raise();
    dealButton_.setBackColor(kFlashColor);
    timer_->start();
}

void DealHint::hide()
{
    timer_->stop();
    note_->hide();
    dealButton_.setBackColor(dealColor_);
}

void DealHint::step()
{
    ++steps_;
    if (steps_ >= kNoteSteps) {
        hide();
        return;
    }
    // Step 3 is odd and shows the button's own colour; step 4 lights it again. From step 6 on it
    // keeps its own colour until hide.
    const bool lit = steps_ < kFlashSteps && steps_ % 2 == 0;
    dealButton_.setBackColor(lit ? kFlashColor : dealColor_);
}

}  // namespace numorika
