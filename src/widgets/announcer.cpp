#include "widgets/announcer.h"

#include "widgets/accessibility.h"

#include <QAccessible>

namespace numorika {

bool screenReaderRunning()
{
    return QAccessible::isActive();
}

Announcer::Announcer(QWidget& window) : QLabel(&window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
    readAsNotification(*this);
}

// Shown anew each time, with the text as its name: what the screen reader
// speaks.
void Announcer::announce(const QString& text)
{
    hide();
    setText(text);
    setAccessibleName(text);
    show();
}

// Heard, never seen.
void Announcer::paintEvent(QPaintEvent*) {}

}  // namespace numorika
