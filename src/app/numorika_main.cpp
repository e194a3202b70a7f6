// ヌモリカ: starts the game with its title window. Only what the title
// window needs comes before it; the board's fonts, Qt's translations and the
// sounds load once it is on screen.
//
//   numorika               the game
//   numorika --edit [FILE] the card-set editor, with FILE open
#include "qt/application.h"
#include "app/game.h"
#include "windows/card_set_editor_window.h"
#include "windows/qt_editor_dialogs.h"

#include <QApplication>
#include <QFile>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numorika::setUpFirstWindow();

    numorika::Game game;
    game.settings = numorika::recalledSettings(game.store);
    game.title.showSettings();
    numorika::QtEditorDialogs editorDialogs;
    std::unique_ptr<numorika::CardSetEditorWindow> editor;
    const QStringList args = QApplication::arguments();
    if (args.value(1) == QStringLiteral("--edit")) {
        editor = std::make_unique<numorika::CardSetEditorWindow>(numorika::EditorServices{editorDialogs, game.title});
        if (args.size() > 2)
            editor->openFile(QFile::encodeName(args[2]).toStdString());
    }
    QWidget& first = editor ? static_cast<QWidget&>(*editor) : game.title;
    first.show();
    numorika::afterFirstFrame(first, [&] {
        numorika::warmBoardFonts();
        numorika::loadQtTranslations(app);
        game.sound.load(numorika::gameCuePaths());
        if (game.loadedRecords.state == numorika::RecordsFileState::SetAside)
            game.dialogs.message(&first, numorika::recordsSetAsideMessage(game.loadedRecords.setAsideAs).toStdString());
    });
    const int exitCode = app.exec();
    numorika::keepSettings(game.store, game.settings);
    return exitCode;
}
