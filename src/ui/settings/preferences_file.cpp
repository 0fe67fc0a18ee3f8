/*
 * Finds where the preferences file lives and moves its values between three windows and a
 * Preferences record. Any of the three window pointers may be null, and its share is then skipped.
 * joriy gathers the values the windows hold, and qullash hands values back to them. yozish writes
 * joriy to disk with the engine's error text. uqish reads into a record that starts from joriy,
 * applies it and then puts it in force. Errors go to the optional xatoXabari callback.
 */
#include "ui/settings/preferences_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "texts/preferences_file_texts.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/settings_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/swatch_colours.h"

namespace zenkora {

namespace {

// An existing folder may still refuse new files, so writability is tested by actually creating a
// temporary file. QTemporaryFile replaces the XXXXXX and removes the file when it goes out of
// scope.
bool yozsaBuladi(const QString& papka) {
    if (papka.isEmpty() || !QFileInfo(papka).isDir()) return false;
    QTemporaryFile sinov(QDir(papka).filePath(QStringLiteral("XXXXXX.sinov")));
    return sinov.open();
}

}  // namespace

// For example, an unwritable program folder makes the file go to the user's configuration folder.
QString parametrlarPapkasi(const QString& dasturPapka, const QString& sozlamaPapka) {
    return yozsaBuladi(dasturPapka) ? dasturPapka : sozlamaPapka;
}

QString parametrlarFayli() {
    const QString berilgan = qEnvironmentVariable(parametrlarPapkasiMuhiti);
    // The folder named by the environment is used as given, without any writability test.
    if (!berilgan.isEmpty()) return QDir(berilgan).filePath(QString::fromLatin1(parametrlarFaylNomi));
    const QString papka = parametrlarPapkasi(QCoreApplication::applicationDirPath(),
                                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return QDir(papka).filePath(QString::fromLatin1(parametrlarFaylNomi));
}

PreferencesFile::PreferencesFile(ColoursWindow* colours, SettingsWindow* settings, ListAppearance* lists)
    : colours_(colours), settings_(settings), lists_(lists) {}

Preferences PreferencesFile::joriy() const {
    Preferences p;
    if (colours_) {
        // Swatch birinchi (2) holds the list background. State h is stored from swatch 3 + h.
        p.fonRangi = colourToStore(colours_->rang(ColoursWindow::birinchi));
        for (int h = 0; h < holatlarSoni; ++h) p.ranglar[h] = colourToStore(colours_->rang(ColoursWindow::birinchi + 1 + h));
    }
    // The point size is taken from the lists' current font, which may be a dialog choice not yet
    // applied to the lists.
    if (lists_) p.shriftUlchami = lists_->listFont.pointSize();
    if (settings_) {
        // The options are interfaceForFile's, which may differ from those in force after
        // "Standart" on the interface page.
        const InterfaceOptions& o = settings_->interfaceForFile();
        p.tovush = o.tovush;
        p.uskunalarUslubi = o.uslub;
        p.sahifaTepada = o.yuqorida;
        p.miltillovchiKursorlar = o.miltillash;
        p.yulliQatorlar = o.shaxmat;
        p.yuklamaXaftalari = settings_->loadStatementWeeks();
    }
    return p;
}

void PreferencesFile::qullash(const Preferences& p) {
    if (lists_) {
        // The lists' background and the swatch 2 colour both come from the same stored fonRangi.
        lists_->backgroundColour = storedColour(p.fonRangi);
        // A size of zero or less in the record leaves the font's size unchanged.
        if (p.shriftUlchami > 0) lists_->listFont.setPointSize(p.shriftUlchami);
    }
    if (colours_) {
        colours_->setSwatchColour(ColoursWindow::birinchi, storedColour(p.fonRangi));
        for (int h = 0; h < holatlarSoni; ++h) colours_->setSwatchColour(ColoursWindow::birinchi + 1 + h, storedColour(p.ranglar[h]));
    }
    if (settings_) {
        InterfaceOptions o;
        o.tovush = p.tovush;
        o.uslub = p.uskunalarUslubi;
        o.yuqorida = p.sahifaTepada;
        o.miltillash = p.miltillovchiKursorlar;
        o.shaxmat = p.yulliQatorlar;
        settings_->interfeysniKursat(o);
        settings_->showLoadStatementWeeks(p.yuklamaXaftalari);
    }
}

bool PreferencesFile::yozish() {
    // The folder is created first. mkpath's result is not checked, so a failure shows up as the
    // write's error.
    QDir().mkpath(QFileInfo(yul).absolutePath());
    // The engine's own reason: a fresh QFile here would only ever say "Unknown error".
    std::string sabab;
    // Without a settings window, the write uses Edition::uz.
    const Edition edition = settings_ ? settings_->texts().edition : Edition::uz;
    if (faylgaYozish(yul.toStdString(), joriy(), &sabab, edition)) return true;
    if (xatoXabari) xatoXabari(QString::fromStdString(sabab));
    return false;
}

PreferencesFile::Natija PreferencesFile::uqish() {
    if (!QFile::exists(yul)) {
        // First start: the lesson states get the "Standart" colours rather than a blank
        // white, which would hide them; the file written next holds them.
        if (colours_) colours_->standartHolatRanglari();
        return Natija::yuq;
    }
    // The record starts from the windows' current values, and faylniUqish reads into it.
    Preferences p = joriy();
    const std::optional<PreferencesRead> r = faylniUqish(yul.toStdString(), p);
    if (!r) {
        // An unreadable file is reported with its path as the only text.
        if (xatoXabari) xatoXabari(yul);
        return Natija::buzuq;
    }
    // The record is applied before completeness is checked, so values from a short file are used
    // as well.
    qullash(p);
    // What was read is in force at once: the controls never show other values than those used.
    if (settings_) settings_->nastroyka();
    if (!r->tuliq()) {
        if (xatoXabari) {
            const PreferencesFileTexts& t = preferencesFileTexts(settings_ ? settings_->texts().edition : Edition::uz);
            // The line number is 1-based (qatorlar + 1). The reason names either an early end of
            // file or an entry that is not a number.
            xatoXabari(q(t.parametrlarXatosi)
                           .arg(QDir::toNativeSeparators(yul), QString::number(r->qatorlar + 1),
                                q(r->tugadi ? t.parametrlarTugadi : t.parametrSonEmas)));
        }
        return Natija::buzuq;
    }
    // Every early return skips this request, and refresh does nothing while nothing is pending.
    // After such a return the lists receive the font and background set in qullash only when some
    // later request marks them pending.
    if (lists_) lists_->requestRefresh(true, true);
    return Natija::uqildi;
}

}  // namespace zenkora
