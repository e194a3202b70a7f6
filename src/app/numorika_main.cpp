// ヌモリカ: starts the game with its title window. Only what the title
// window needs comes before it; the board's fonts, Qt's translations and the
// sounds load once it is on screen.
#include "qt/application.h"
#include "app/game.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numorika::setUpFirstWindow();

    numorika::Game game;
    game.title.show();
    numorika::afterFirstFrame(game.title, [&] {
        numorika::warmBoardFonts();
        numorika::loadQtTranslations(app);
        game.sound.load(numorika::gameCuePaths());
    });
    return app.exec();
}
