/*
 * Starts the Qt application for the edition chosen at build time, builds the school data and every
 * window, shows the splash window, and runs the event loop.
 */
#include <QApplication>

#include "engine/school/school.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/platform/qt_translations.h"
#include "ui/platform/sounds.h"
#include "ui/mainwindow/window_set.h"

namespace {
#ifdef ZENKORA_EDITION_RU
// Defining `ZENKORA_EDITION_RU` builds the Russian edition; otherwise the Uzbek one is built.
constexpr zenkora::Edition edition = zenkora::Edition::ru;
#else
constexpr zenkora::Edition edition = zenkora::Edition::uz;
#endif
}  // namespace

int main(int argc, char* argv[]) {
    int code = 0;
    {
        QApplication app(argc, argv);
        zenkora::School school(edition);
        QApplication::setApplicationName(zenkora::q(school.tx().shell.dasturNomi));
        zenkora::installQtTranslations(edition);
        zenkora::useEditionLocale(edition);
        // Every window is made before the event loop; the splash window's ticks do the rest.
        zenkora::WindowSet windows(school);
        windows.splashWindow->show();
        code = app.exec();
    }
    return zenkora::Sounds::endProcess(code);
}
