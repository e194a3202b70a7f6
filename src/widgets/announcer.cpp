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

// Heard, never seen: drawn nowhere, and no obstacle to the mouse.
template <class Widget>
class Unseen : public Widget {
public:
    Unseen(QWidget& parent, const QString& name) : Widget(&parent)
    {
        this->setObjectName(name);
        this->setAttribute(Qt::WA_TransparentForMouseEvents);
        this->setGeometry(0, 0, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The status bar the news labels sit in. It stays shown, so that a label's
// showing is an object shown to screen readers.
class NewsBar final : public Unseen<QWidget> {
public:
    explicit NewsBar(QWidget& window) : Unseen(window, QStringLiteral("newsBar"))
    {
        setAccessibleName(QStringLiteral("おしらせ"));
        readAsStatusBar(*this);
        show();  // with the window, or now if the window is up already
    }
};

class NewsLabel final : public Unseen<QLabel> {
public:
    explicit NewsLabel(QWidget& bar) : Unseen(bar, QStringLiteral("announcer"))
    {
        hide();
        readAsNotification(*this);
    }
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
