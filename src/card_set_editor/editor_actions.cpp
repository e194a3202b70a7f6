/*
 * Builds the editor's commands as QActions, each parented to and added to the window so that its
 * keys work anywhere in it. showAction then ties a button to one action: the button copies the
 * action's caption, enabled state and key tooltip now and again on every change, and a click
 * triggers the action. Standard commands take the platform's key bindings. Save-as has a fallback
 * for platforms that define none.
 */
#include "card_set_editor/editor_actions.h"

#include "card_set_editor/card_set_editor_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace numorika {
namespace {

using Texts = EditorTexts;

// Keys for what the buttons do, so that the hands stay on the rows.
const QList<QKeySequence> kAddPairKeys{QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)};
const QKeySequence kRemovePairKeys(Qt::CTRL | Qt::Key_Delete);
const QKeySequence kMoveUpKeys(Qt::ALT | Qt::Key_Up);
const QKeySequence kMoveDownKeys(Qt::ALT | Qt::Key_Down);

// The desktop's keys for saving under another name; where it has none,
// those most desktops use.
QList<QKeySequence> saveAsKeys()
{
    // On a platform with no SaveAs binding the list is empty, and Ctrl+Shift+S is used instead.
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(QKeySequence::SaveAs);
    return desktops.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)} : desktops;
}

// The window owns the action through its parent. Only the first key sequence appears in the
// tooltip. An action without keys keeps the default tooltip, which showAction then hides.
QAction* command(QWidget& window, const QString& caption, const QList<QKeySequence>& keys = {})
{
    auto* action = new QAction(caption, &window);
    action->setShortcuts(keys);
    if (!keys.isEmpty())
        action->setToolTip(Texts::keysText(keys.front()));
    window.addAction(action);
    return action;
}

}  // namespace

EditorActions createEditorActions(QWidget& window)
{
    // readings, picture, example, play and close are given no keys. Undo, redo, open and save get
    // whatever the platform lists, which may be nothing.
    return {
        .addPair = command(window, Texts::addPairCaption(), kAddPairKeys),
        .removePair = command(window, Texts::removePairCaption(), {kRemovePairKeys}),
        .moveUp = command(window, Texts::moveUpCaption(), {kMoveUpKeys}),
        .moveDown = command(window, Texts::moveDownCaption(), {kMoveDownKeys}),
        .readings = command(window, Texts::readingsCaption()),
        .picture = command(window, Texts::pictureCaption()),
        .undo = command(window, Texts::undoCaption(), QKeySequence::keyBindings(QKeySequence::Undo)),
        .redo = command(window, Texts::redoCaption(), QKeySequence::keyBindings(QKeySequence::Redo)),
        .open = command(window, Texts::openCaption(), QKeySequence::keyBindings(QKeySequence::Open)),
        .example = command(window, Texts::exampleCaption()),
        .save = command(window, Texts::saveCaption(), QKeySequence::keyBindings(QKeySequence::Save)),
        .saveAs = command(window, Texts::saveAsCaption(), saveAsKeys()),
        .play = command(window, Texts::playCaption()),
        .close = command(window, Texts::closeCaption()),
    };
}

void showAction(QAbstractButton& button, QAction& action)
{
    const auto show = [&button, &action] {
        button.setText(action.text());
        button.setEnabled(action.isEnabled());
        // Without keys an action's tooltip is its caption, which the button
        // shows already.
        button.setToolTip(action.shortcuts().isEmpty() ? QString() : action.toolTip());
    };
    // Run once so the button matches before the action first changes. Both connections use the
    // button as context, so they end when the button is destroyed.
    show();
    QObject::connect(&action, &QAction::changed, &button, show);
    QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
}

}  // namespace numorika
