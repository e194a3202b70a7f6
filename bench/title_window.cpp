// The game's title window, built as the game builds it, with only some of
// what the game does after the window's first frame, so that bench/run can
// weigh each part of the game's memory:
//
//   title_window          the title window alone
//   title_window fonts    and the board's fonts loaded after its first frame
//   title_window sound    and the sound output loaded after its first frame
#include "app/application.h"
#include "app/game.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numorika::useGameFonts();
    numorika::setUpFirstWindow();
    const bool fonts = argc > 1 && std::strcmp(argv[1], "fonts") == 0;
    const bool sound = argc > 1 && std::strcmp(argv[1], "sound") == 0;

    numorika::Game game;
    game.title.show();
    numorika::afterFirstFrame(game.title, [&] {
        if (fonts)
            numorika::warmBoardFonts();
        if (sound)
            game.sound.load(numorika::cuePathsInCurrentDirectory());
    });
    return app.exec();
}
