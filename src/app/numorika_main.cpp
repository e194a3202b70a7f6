// ヌモリカ: starts the game with its title window. Only what the title
// window needs comes before it; the board's fonts, Qt's translations and the
// sounds load once it is on screen.
//
//   numorika               the game
//   numorika FILE          the game, with the card set in FILE read
//   numorika --edit [FILE] the card-set editor, with FILE open
#include "app/application.h"
#include "app/game.h"
#include "services/process_end.h"
#include "services/file_paths.h"

#include <QApplication>
#include <QCommandLineParser>

#include <filesystem>

namespace {

// What the command line asks for.
struct Request {
    bool edit = false;
    QString file;  // empty when none was named
};

// Reads the command line; --help, --version and mistakes end the program
// here with Qt's own messages.
Request parseArguments(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ヌモリカ: カードあわせの ゲーム"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption editOption(QStringLiteral("edit"), QStringLiteral("カードを つくる（エディタを ひらく）"));
    parser.addOption(editOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("カードの ファイル"), QStringLiteral("[FILE]"));
    parser.process(app);
    return {parser.isSet(editOption), parser.positionalArguments().value(0)};
}

// Tells the player that the records file could not be read, and where it
// was put instead.
QString recordsSetAsideMessage(const std::filesystem::path& setAsideAs)
{
    return QStringLiteral("きろくの ファイルが こわれていたので、あたらしく はじめます。\nもとの ファイルは ここに あります：\n%1")
        .arg(numorika::toQString(setAsideAs));
}

// Plays until the last window closes. The game and the application are
// closed when this returns, and with them the sound (see SoundThread).
int playGame(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numorika::useGameFonts();
    QApplication::setApplicationVersion(QStringLiteral(NUMORIKA_VERSION));
    const Request request = parseArguments(app);
    numorika::setUpFirstWindow();
    numorika::endAsTheSystemAsks(app);

    numorika::Game game;
    game.settings = numorika::recalledSettings(*game.store);
    game.title.showSettings();
    if (request.edit && !request.file.isEmpty())
        game.title.editor().openFile(numorika::toPath(request.file));
    QWidget& first = request.edit ? static_cast<QWidget&>(game.title.editor()) : game.title;
    first.show();
    numorika::afterFirstFrame(first, [&] {
        numorika::warmBoardFonts();
        numorika::loadQtTranslations(app);
        game.sound.load(numorika::cuePathsInCurrentDirectory());
        if (game.loadedRecords.state == numorika::RecordsFileState::SetAside)
            game.dialogs.message(&first, recordsSetAsideMessage(game.loadedRecords.setAsideAs));
        // Read once the window is on screen, so that a screen reader hears
        // which set it is.
        if (!request.edit && !request.file.isEmpty())
            game.title.readCardSet(numorika::toPath(request.file));
    });
    const int exitCode = app.exec();
    // The process ends without the usual teardown: a game won just before
    // is written now, or never.
    game.keptRecords.finishWriting();
    numorika::keepSettings(*game.store, game.settings);
    numorika::keepReadAloud(*game.store, game.voice.wanted());
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[])
{
    numorika::endProcessWithoutLibraryTeardown(playGame(argc, argv));
}
