#include "app/application.h"

#include "app/data_paths.h"
#include "app/font_config.h"
#include "services/platform.h"
#include "text_layout/text_fitting.h"
#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/game_window.h"
#include "words/word_finder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <array>

namespace numorika {
namespace {

// Waits for the window's first paint event and, once that paint is done,
// hands the work to the event loop.
class FirstFrameWatcher final : public QObject {
public:
    FirstFrameWatcher(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [work = std::move(work_)] { work(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void useGameFonts()
{
    for (const std::filesystem::path& config : gameFontConfigCandidates())
        if (useGameFontConfig(config))
            return;
}

void setUpFirstWindow()
{
    installFontSubstitutes();
    readTextFieldsByWords(japaneseWords);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QApplication::setApplicationName(QStringLiteral("numorika"));
}

void loadQtTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void setUpApplication(QApplication& app)
{
    setUpFirstWindow();
    loadQtTranslations(app);
}

void warmBoardFonts()
{
    // Kana and a digit load a font's files, its engine and its shaping of
    // Japanese; the few glyphs of each caption are then quickly added.
    const QString sample = QStringLiteral("あア0");
    // Kept, so that Qt's font cache keeps them until the board opens.
    static const std::array fonts{cardFaceFont(), boardButtonFont(), clockFont(), cheerFont()};
    for (const QFont& font : fonts)
        warmText(sample, font);
}

void afterFirstFrame(QWidget& window, std::function<void()> work)
{
    new FirstFrameWatcher(window, std::move(work));
}

void endAsTheSystemAsks(QApplication& app)
{
    const int requests = platform::catchEndRequests();
    if (requests < 0)
        return;
    auto* notifier = new QSocketNotifier(requests, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [requests] {
        if (platform::takeEndRequests(requests))
            endProgram();
    });
}

}  // namespace numorika
