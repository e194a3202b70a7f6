/*
 * Sets up the application once: it installs font substitutes, makes Japanese (Japan) the default
 * locale, installs Qt's own qtbase translations when they load, and sets the application name.
 */
#include "platform/qt_application.h"

#include "platform/qt_fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numorika {

void setUpApplication(QApplication& app)
{
    installFontSubstitutes();
    // The default locale is set before loading, because QLocale() in the load call below reads it.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Parented to the application, so the translator lives as long as the application does; it is
    // installed only when its file loaded.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setApplicationName(QStringLiteral("numorika"));
}

}  // namespace numorika
