#include "ui/platform/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zenkora {

QTranslator* installQtTranslations(Edition edition) {
    // The application owns the translator, so it lives as long as the windows it speaks for.
    auto* translator = new QTranslator(qApp);
    const bool loaded =
        edition == Edition::ru
            ? translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            : translator->load(QStringLiteral(":/translations/qtbase_uz.qm"));
    if (loaded && QApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace zenkora
