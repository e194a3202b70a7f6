#include "widgets/announcer.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QLabel>

namespace numorika {

bool screenReaderRunning()
{
    return QAccessible::isActive();
}

namespace {

// Heard, never seen.
class NewsLabel final : public QLabel {
public:
    explicit NewsLabel(QWidget& window) : QLabel(&window)
    {
        setObjectName(QStringLiteral("announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
        readAsNotification(*this);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window)
{
    for (QLabel*& label : labels_)
        label = new NewsLabel(window);
}

// Shown anew, with the text as its name: what the screen reader speaks.
void Announcer::announce(const QString& text)
{
    QLabel& label = *labels_[next_];
    next_ = (next_ + 1) % kLabels;
    label.hide();
    label.setText(text);
    label.setAccessibleName(text);
    label.show();
}

}  // namespace numorika
