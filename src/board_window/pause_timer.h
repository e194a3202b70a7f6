// The board's pause after a turn, timed on the event loop.
#pragma once

#include "board/board_services.h"

#include <functional>

class QObject;
class QTimer;

namespace numorika {

class QtPauseTimer final : public PauseTimer {
public:
    // A timer of owner's, named "pauseTimer", that runs ended once each
    // pause is over.
    QtPauseTimer(QObject& owner, std::function<void()> ended);
    void start(std::chrono::milliseconds length) override;
    // A pause ended early: its timer must not end it again.
    void stop();

private:
    QTimer* timer_;
};

}  // namespace numorika
