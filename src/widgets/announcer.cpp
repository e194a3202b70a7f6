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

// Heard, never seen: the status bar the news labels sit in. It stays shown,
// so that a label's showing is an object shown to screen readers.
class NewsBar final : public QWidget {
public:
    explicit NewsBar(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("newsBar"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        setAccessibleName(QStringLiteral("おしらせ"));
        readAsStatusBar(*this);
        show();  // with the window, or now if the window is up already
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Heard, never seen.
class NewsLabel final : public QLabel {
public:
    explicit NewsLabel(QWidget& bar) : QLabel(&bar)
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
    auto* bar = new NewsBar(window);
    for (QLabel*& label : labels_)
        label = new NewsLabel(*bar);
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
