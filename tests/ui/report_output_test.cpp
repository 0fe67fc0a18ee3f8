// The output step of a report run: the browser for HTML, LibreOffice for Word and Excel,
// and what happens when one of them is missing or fails.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "engine/reports/report_generator.h"
#include "texts/texts.h"
#include "ui/platform/report_output.h"

using namespace zenkora;

class ReportOutputTest : public QObject {
    Q_OBJECT

    struct Fakes {
        Desktop desktop;
        ReportOutput output{desktop};
        QList<QUrl> opened;
        QList<QStringList> launched, run;
        QList<int> gauge;
        bool openWorks = true, launchWorks = true;
        Fakes(const QString& office) {
            desktop.setOpener([this](const QUrl& u) {
                opened << u;
                return openWorks;
            });
            desktop.setLauncher([this](const QString& p, const QStringList& a) {
                launched << (QStringList{p} + a);
                return launchWorks;
            });
            output.setFinder([office] { return office; });
        }
        ReportOutput::Natija run_(Bichim b, const QString& html, const QString& doc) {
            return output.chiqarish(b, html, doc, texts(Edition::uz).reports, [this](int v) { gauge << v; });
        }
    };

private slots:
    void htmlOpensTheAbsolutePathInTheBrowser() {
        Fakes f(QStringLiteral("/usr/bin/soffice"));
        const auto n = f.run_(Bichim::html, QStringLiteral("/docs/Hujjatlar/Ustozlar_ruyxati.html"), {});
        QVERIFY(n.ochildi);
        QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/docs/Hujjatlar/Ustozlar_ruyxati.html"))});
        QCOMPARE(f.gauge, (QList<int>{70, 100}));
        QVERIFY(f.launched.isEmpty());
    }

    void aFailedOpenIsReportedAndTheGaugeStays() {
        Fakes f(QStringLiteral("/usr/bin/soffice"));
        f.openWorks = false;
        const auto n = f.run_(Bichim::html, QStringLiteral("/docs/Hujjatlar/a b.html"), {});
        QVERIFY(!n.ochildi);
        QVERIFY(n.xabar.contains(QStringLiteral("/docs/Hujjatlar/a b.html")));
        QCOMPARE(f.gauge, QList<int>{70});
    }

    void withoutLibreOfficeWordAndExcelOpenTheBrowserAndSaySo() {
        for (Bichim b : {Bichim::word, Bichim::excel}) {
            Fakes f{QString()};
            const auto n = f.run_(b, QStringLiteral("/d/x.html"), QStringLiteral("/d/x1.doc"));
            QVERIFY(n.ochildi);
            QCOMPARE(n.xabar, QString::fromStdString(texts(Edition::uz).reports.officeYuq));
            QCOMPARE(f.opened.size(), 1);
            QCOMPARE(f.gauge, (QList<int>{70, 100}));
        }
    }

    void excelOpensTheHtmlInTheSpreadsheet() {
        Fakes f(QStringLiteral("/opt/lo/soffice"));
        const auto n = f.run_(Bichim::excel, QStringLiteral("/d/sinf dars jadvali.html"), {});
        QVERIFY(n.ochildi);
        QCOMPARE(f.launched, (QList<QStringList>{{QStringLiteral("/opt/lo/soffice"), QStringLiteral("--calc"),
                                                  QStringLiteral("--infilter=HTML (StarCalc)"),
                                                  QStringLiteral("/d/sinf dars jadvali.html")}}));
        QCOMPARE(f.gauge, (QList<int>{70, 75, 100}));
    }

    void wordConvertsWithAPrivateProfileAndOpensTheCopy() {
        QTemporaryDir dir;
        const QString html = dir.filePath(QStringLiteral("Uquv reja.html"));
        const QString doc = dir.filePath(QStringLiteral("Uquv reja1.doc"));
        QFile(html).open(QIODevice::WriteOnly);
        Fakes f(QStringLiteral("/opt/lo/soffice"));
        f.output.setRunner([&](const QString& p, const QStringList& a) {
            f.run << (QStringList{p} + a);
            const int out = a.indexOf(QStringLiteral("--outdir"));
            QDir().mkpath(a[out + 1]);
            QFile made(QDir{a[out + 1]}.filePath(QStringLiteral("Uquv reja.doc")));
            made.open(QIODevice::WriteOnly);
            made.write("doc");
            return 0;
        });
        const auto n = f.run_(Bichim::word, html, doc);
        QVERIFY2(n.ochildi, qPrintable(n.xabar));
        QCOMPARE(f.gauge, (QList<int>{70, 75, 85, 100}));
        QCOMPARE(f.run.size(), 1);
        QVERIFY(f.run[0][1].startsWith(QStringLiteral("-env:UserInstallation=file:///")));
        QVERIFY(f.run[0].contains(QStringLiteral("--headless")));
        QCOMPARE(f.run[0].last(), html);
        QVERIFY(QFile::exists(doc));
        QCOMPARE(f.launched, (QList<QStringList>{{QStringLiteral("/opt/lo/soffice"), QStringLiteral("--writer"), doc}}));
    }

    void aFailedConversionIsReportedAndStopsAt75() {
        Fakes f(QStringLiteral("/opt/lo/soffice"));
        f.output.setRunner([](const QString&, const QStringList&) { return 1; });
        const auto n = f.run_(Bichim::word, QStringLiteral("/d/x.html"), QStringLiteral("/d/x1.doc"));
        QVERIFY(!n.ochildi);
        QVERIFY(n.xabar.startsWith(QString::fromStdString(texts(Edition::uz).reports.aylantirilmadi)));
        QCOMPARE(f.gauge, (QList<int>{70, 75}));
        QVERIFY(f.launched.isEmpty());
    }

    // With LibreOffice on the machine: a real conversion leaves the Word copy beside the report.
    void realLibreOfficeLeavesTheWordCopyBesideTheReport() {
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty()) QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        School s(Edition::ru);
        s.yangiSinf();
        s.sinfbaza[1].nomi = "5-Б";
        HisobotSorovi r;
        r.chopturi = chop::sinflar;
        const YozishNatija w = hisobotniYozish(dir.filePath(QStringLiteral("Hujjatlar")).toStdString(), hisobotTuz(s, r, {}));
        QVERIFY(w.yozildi);
        const QString doc = dir.filePath(QStringLiteral("Hujjatlar/") + QString::fromStdString(wordNusxaFayli(s, r.chopturi)));
        Fakes f(office);
        const auto n = f.output.chiqarish(Bichim::word, QString::fromStdString(w.yul), doc, s.tx().reports, [](int) {});
        QVERIFY2(n.ochildi, qPrintable(n.xabar));
        QVERIFY(QFileInfo(doc).size() > 0);
        QCOMPARE(f.launched.size(), 1);
    }
};

QTEST_MAIN(ReportOutputTest)
#include "report_output_test.moc"
