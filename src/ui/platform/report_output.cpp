#include "ui/platform/report_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace zenkora {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

int dasturniBajarish(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(2000);
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString officeDasturi() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

}  // namespace

ReportOutput::ReportOutput(Desktop& desktop) : desktop_(desktop), runner_(dasturniBajarish), finder_(officeDasturi) {}

ReportOutput::Natija ReportOutput::brauzerda(const QString& html, const ReportsTexts& t) const {
    if (desktop_.openFile(html)) return {true, {}};
    return {false, q(t.ochilmadi) + QDir::toNativeSeparators(html)};
}

QString ReportOutput::wordgaAylantirish(const QString& office, const QString& html, const QString& wordNusxa) const {
    QTemporaryDir ish;
    if (!ish.isValid()) return ish.errorString();
    const QString profil = QUrl::fromLocalFile(ish.filePath(QStringLiteral("profile"))).toString();
    const QString chiqish = ish.filePath(QStringLiteral("out"));
    // Imported as a text document (not a web page), whose Word 97 export exists.
    const int kod = runner_(office, {QStringLiteral("-env:UserInstallation=") + profil, QStringLiteral("--headless"),
                                     QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
                                     QStringLiteral("doc:MS Word 97"), QStringLiteral("--outdir"), chiqish, html});
    const QString natija = QDir(chiqish).filePath(QFileInfo(html).completeBaseName() + QStringLiteral(".doc"));
    if (kod != 0 || !QFileInfo::exists(natija)) return QStringLiteral("soffice (%1)").arg(kod);
    QFile::remove(wordNusxa);
    if (!QFile::copy(natija, wordNusxa)) return QDir::toNativeSeparators(wordNusxa);
    return {};
}

ReportOutput::Natija ReportOutput::chiqarish(Bichim bichim, const QString& html, const QString& wordNusxa,
                                             const ReportsTexts& t, const std::function<void(int)>& gauge) const {
    gauge(70);
    if (bichim == Bichim::html) {
        Natija n = brauzerda(html, t);
        if (n.ochildi) gauge(100);
        return n;
    }
    const QString office = finder_();
    if (office.isEmpty()) {
        Natija n = brauzerda(html, t);
        if (!n.ochildi) return n;
        gauge(100);
        return {true, q(t.officeYuq)};
    }
    gauge(75);
    if (bichim == Bichim::word) {
        const QString xato = wordgaAylantirish(office, html, wordNusxa);
        if (!xato.isEmpty()) return {false, q(t.aylantirilmadi) + xato};
        gauge(85);
        if (!desktop_.launch(office, {QStringLiteral("--writer"), wordNusxa}))
            return {false, q(t.ochilmadi) + QDir::toNativeSeparators(wordNusxa)};
    } else if (!desktop_.launch(office, {QStringLiteral("--calc"), QStringLiteral("--infilter=HTML (StarCalc)"), html})) {
        return {false, q(t.ochilmadi) + QDir::toNativeSeparators(html)};
    }
    gauge(100);
    return {true, {}};
}

}  // namespace zenkora
