// The card-set editor's commands, one QAction each: its caption, its keys
// (which work anywhere in the window) and the tooltip that tells them. The
// window enables them and acts on them; its buttons show them.
#pragma once

class QAbstractButton;
class QAction;
class QWidget;

namespace numorika {

struct EditorActions {
    QAction* addPair;
    QAction* removePair;
    QAction* moveUp;
    QAction* moveDown;
    QAction* readings;
    QAction* picture;
    QAction* undo;
    QAction* redo;
    QAction* open;
    QAction* example;
    QAction* save;
    QAction* saveAs;
    QAction* play;
    QAction* close;
};

// The commands, each added to window, whose keys it takes.
EditorActions createEditorActions(QWidget& window);

// Has button show action from now on: its caption, whether it can be
// pressed, and the keys as its tooltip; a click triggers it.
void showAction(QAbstractButton& button, QAction& action);

}  // namespace numorika
