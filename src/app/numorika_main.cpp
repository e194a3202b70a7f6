// ヌモリカ: starts the game with its title window. Only what the title
// window needs comes before it; the board's fonts, Qt's translations and the
// sounds load once it is on screen.
#include "platform/qt_application.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_sound_module.h"
#include "platform/runtime_services.h"
#include "windows/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numorika::setUpFirstWindow();

    numorika::Module1 shared;
    numorika::SteadyClock clock;
    numorika::ClockSeededRandom random;
    numorika::SleepingPause pause;
    numorika::SoundModuleOutput sound(numorika::gameSoundModulePath(), numorika::gameSoundsDir());
    numorika::CuePlayer cues(sound);
    numorika::QtDialogs dialogs;

    numorika::Form1 title({shared, dialogs, {clock, random, pause, cues}});
    title.show();
    numorika::afterFirstFrame(title, [&] {
        numorika::warmBoardFonts();
        numorika::loadQtTranslations(app);
        sound.load(numorika::gameCuePaths());
    });
    return app.exec();
}
