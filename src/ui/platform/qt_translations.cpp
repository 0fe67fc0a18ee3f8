#include "ui/platform/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zenkora {

QTranslator* installQtTranslations(Edition edition) {
    // The application owns the translator, so it lives as long as the windows it speaks for.
    auto* translator = new QTranslator(qApp);
    if (edition == Edition::uz) {
        if (translator->load(QStringLiteral(":/translations/qtbase_uz.qm")) && QApplication::installTranslator(translator))
            return translator;
        delete translator;
        return nullptr;
    }
    const bool qtsOwn = translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                        QApplication::installTranslator(translator);
    if (!qtsOwn) {
        delete translator;
        translator = nullptr;
    }
    // Our supplement, for the few texts Qt's own leaves in English. Installed after it, it
    // is asked first; it belongs to Qt's own translator when there is one, so removing that
    // one removes both.
    auto* supplement = new QTranslator(translator ? static_cast<QObject*>(translator) : qApp);
    if (supplement->load(QStringLiteral(":/translations/qtbase_ru_supplement.qm")) &&
        QApplication::installTranslator(supplement))
        return translator ? translator : supplement;
    delete supplement;
    return translator;
}

QLocale editionLocale(bool russian) {
    return russian ? QLocale(QLocale::Russian, QLocale::Russia)
                   : QLocale(QLocale::Uzbek, QLocale::LatinScript, QLocale::Uzbekistan);
}

void useEditionLocale(Edition edition) {
    QLocale::setDefault(editionLocale(edition == Edition::ru));
}

}  // namespace zenkora
