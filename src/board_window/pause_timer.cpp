/*
 * Wraps a single-shot QTimer owned by owner, whose timeout runs ended in owner's context. start
 * begins a pause again even while one is running, and stop cancels it.
 */
#include "board_window/pause_timer.h"

#include <QTimer>

namespace numorika {

QtPauseTimer::QtPauseTimer(QObject& owner, std::function<void()> ended) : timer_(new QTimer(&owner))
{
    timer_->setObjectName(QStringLiteral("pauseTimer"));
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, &owner, std::move(ended));
}

void QtPauseTimer::start(std::chrono::milliseconds length)
{
    timer_->start(length);
}

void QtPauseTimer::stop()
{
    timer_->stop();
}

}  // namespace numorika
