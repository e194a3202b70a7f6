#include "widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

namespace numorika {
namespace {

// A label showing a whole number, read by its name with the number as value.
class NumberLabelAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NumberLabelAccessible(QLabel& label) : QAccessibleWidget(&label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? label().text() : QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return label().text().toInt(); }
    void setCurrentValue(const QVariant&) override {}  // only the game sets it
    QVariant minimumValue() const override { return 0; }
    // A count that has no end: the highest it has reached is what it shows.
    QVariant maximumValue() const override { return currentValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const QLabel& label() const { return *static_cast<const QLabel*>(widget()); }
};

// Hands a field the focus brought by Tab as focus from elsewhere, which
// selects nothing.
class FocusWithoutSelection final : public QObject {
public:
    explicit FocusWithoutSelection(QLineEdit& field) : QObject(&field) { field.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &unselecting);
        return true;
    }
};

// A window whose tree holds only the controls that are not hidden.
class ShownControlsAccessible final : public QAccessibleWidget {
public:
    ShownControlsAccessible(QWidget& window, QAccessible::Role role) : QAccessibleWidget(&window, role) {}

    int childCount() const override { return int(shownControls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> controls = shownControls();
        return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(shownControls().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> shownControls() const
    {
        QList<QWidget*> shown;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && !control->isHidden())
                shown << control;
        return shown;
    }
};

// Watches a list's window for the moment it comes forward.
class CurrentLineTeller final : public QObject {
public:
    explicit CurrentLineTeller(QListView& list) : QObject(&list), list_(list)
    {
        list.window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { tellCurrentLine(); });
        return false;
    }

private:
    void tellCurrentLine()
    {
        const QModelIndex current = list_.currentIndex();
        if (!list_.hasFocus() || !current.isValid())
            return;
        QAccessibleEvent event(&list_, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }

    QListView& list_;
};

// Puts iface in place of whatever Qt has made for its widget so far: a
// label tells screen readers of its text as soon as it has one.
void replaceInterface(QAccessibleInterface* iface)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(iface->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(iface);
}

}  // namespace

void readAsNumber(QLabel& label, const QString& name)
{
    label.setAccessibleName(name);
    replaceInterface(new NumberLabelAccessible(label));
}

void readShownControlsOnly(QWidget& window)
{
    const QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&window);
    replaceInterface(new ShownControlsAccessible(window, made ? made->role() : QAccessible::Window));
}

void announceNumber(QLabel& label)
{
    QAccessibleValueChangeEvent event(&label, label.text().toInt());
    QAccessible::updateAccessibility(&event);
}

void readAsAlert(QLabel& label)
{
    label.setAccessibleName(label.text());
    replaceInterface(new QAccessibleWidget(&label, QAccessible::AlertMessage));
}

void readAsNotification(QLabel& label)
{
    replaceInterface(new QAccessibleWidget(&label, QAccessible::Notification));
}

void tellCurrentLineWhenWindowComesForward(QListView& list)
{
    new CurrentLineTeller(list);
}

void readAsStatusBar(QWidget& widget)
{
    replaceInterface(new QAccessibleWidget(&widget, QAccessible::StatusBar));
}

void keepTextUnselectedOnTab(QLineEdit& field)
{
    new FocusWithoutSelection(field);
}

}  // namespace numorika
