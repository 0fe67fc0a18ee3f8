#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "engine/school/school.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/window_set.h"

namespace {
#ifdef ZENKORA_EDITION_RU
constexpr zenkora::Edition edition = zenkora::Edition::ru;
#else
constexpr zenkora::Edition edition = zenkora::Edition::uz;
#endif
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zenkora::School school(edition);
    QApplication::setApplicationName(zenkora::q(school.tx().shell.dasturNomi));
    // Qt's own dialogs (file, font, colour) speak the edition's language where Qt has it:
    // Russian from the system's Qt translations; for Uzbek Qt offers what it has.
    QTranslator qtTexts;
    if (edition == zenkora::Edition::ru &&
        qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // Every window is made before the event loop; the splash window's ticks do the rest.
    zenkora::WindowSet windows(school);
    windows.splashWindow->show();
    return app.exec();
}
