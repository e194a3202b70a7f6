// ヌモリカ: starts the game with its title window.
#include "platform/qt_application.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_sound_output.h"
#include "windows/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numorika::setUpApplication(app);

    numorika::Module1 shared;
    numorika::SteadyClock clock;
    numorika::ClockSeededRandom random;
    numorika::SleepingPause pause;
    numorika::QtSoundOutput sound(numorika::bundledDataDir().toStdString() + "/sounds");
    numorika::CuePlayer cues(sound);
    numorika::QtDialogs dialogs;

    numorika::Form1 title({shared, dialogs, {clock, random, pause, cues}});
    title.show();
    return app.exec();
}
