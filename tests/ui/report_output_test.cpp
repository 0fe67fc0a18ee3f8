// The output step of a report run: the browser for HTML, LibreOffice for Word and Excel,
// what happens when one of them is missing or fails, and that nothing of it blocks the
// window or outlives its time.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "engine/reports/report_generator.h"
#include "fake_programs.h"
#include "texts/texts.h"
#include "ui/platform/report_output.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

struct Fakes {
    Desktop desktop;
    ReportOutput output{desktop};
    QMap<QString, QString> programs;  // what the finder finds; nothing else is on the machine
    QList<QUrl> opened;
    // Every value the run hands to its progress callback, in call order, so a test can compare the
    // whole sequence, e.g. {70, 100} for a report that opened.
    QList<int> gauge;
    // Messages that arrive through the callback given to setKechXato, kept apart from the result
    // so a test can see a failure reported after the run has already finished.
    QStringList late;
    // Empty until the finishing callback fires; start() clears it, so a value here always belongs
    // to the latest run.
    std::optional<ReportOutput::Natija> result;
    // What the desktop opener answers; false stands for a desktop that cannot open the file.
    bool openWorks = true;
    Edition edition = Edition::uz;

    Fakes() {
        // The URL is recorded before the answer is returned, so a failed open still shows up in
        // opened.
        desktop.setOpener([this](const QUrl& u) {
            opened << u;
            return openWorks;
        });
        // Nothing in these tests may start a program detached: any attempt logs a warning and is
        // answered with failure.
        desktop.setLauncher([](const QString&, const QStringList&) {
            qWarning("nothing is started detached");
            return false;
        });
        // QMap::value gives an empty QString for a name that was never added, so every program a
        // test leaves out of programs is not found.
        output.setFinder([this](const QString& name) { return programs.value(name); });
        output.setKechXato([this](const QString& m) { late << m; });
    }
    const ReportsTexts& t() const { return texts(edition).reports; }
    // The result is cleared before chiqarish is called, so finished() waits for this run and not
    // for a value left by an earlier one on the same Fakes.
    void start(Bichim b, const QString& html, const QString& doc = {}) {
        result.reset();
        output.chiqarish(b, html, doc, t(), [this](int v) { gauge << v; },
                         [this](const ReportOutput::Natija& n) { result = n; });
    }
    // Turns the event loop until the finishing callback has fired, or gives up after ms (20 s by
    // default); the callback is expected to come from the loop, not from inside start().
    bool finished(int ms = 20000) {
        return QTest::qWaitFor([this] { return result.has_value(); }, ms);
    }
    // The expected message for a file nothing could show: the ochilmadi text followed directly by
    // the path, e.g. "/docs/Hujjatlar/a b.html".
    QString unopened(const QString& path) const { return q(t().ochilmadi) + path; }
};

// A report's HTML file in a folder with spaces and Cyrillic letters.
QString report(const FakePrograms& p, const QString& name = QStringLiteral("Список замен.html")) {
    // The folder is created inside the FakePrograms folder; the path is returned even if the file
    // could not be written.
    QDir(p.folder).mkpath(QStringLiteral("Hujjatlar"));
    const QString path = QDir(p.folder).filePath(QStringLiteral("Hujjatlar/") + name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("<html><title>x</title><body></body></html>\r\n");
    return path;
}

}  // namespace

class ReportOutputTest : public QObject {
    Q_OBJECT

private slots:
    // No xdg-open is registered, so the desktop opener is used with the path as a local-file URL;
    // success moves the gauge from 70 to 100, failure leaves it at 70.
    void withoutXdgOpenTheDesktopOpensTheAbsolutePath() {
        Fakes f;
        f.start(Bichim::html, QStringLiteral("/docs/Hujjatlar/Ustozlar_ruyxati.html"));
        QVERIFY(f.result && f.result->ochildi);
        QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/docs/Hujjatlar/Ustozlar_ruyxati.html"))});
        QCOMPARE(f.gauge, (QList<int>{70, 100}));

        // The same Fakes is reused: only the gauge is cleared, and opened is not checked again.
        f.openWorks = false;
        f.gauge.clear();
        f.start(Bichim::html, QStringLiteral("/docs/Hujjatlar/a b.html"));
        QVERIFY(f.result && !f.result->ochildi);
        QCOMPARE(f.result->xabar, f.unopened(QStringLiteral("/docs/Hujjatlar/a b.html")));
        QCOMPARE(f.gauge, QList<int>{70});
    }

    // xdg-open answers for the desktop: whether it found a browser is known only from how it ends.
    void theBrowserIsWatchedUntilItHasShownTheReport_data() {
        QTest::addColumn<QByteArray>("xdgOpen");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("failsLate");
        // Each row is the body of a fake xdg-open script: the first writes its first argument to
        // $here/arg and exits, the second exits 3 after 0.2 s, the third stays up for 3 s, the
        // fourth exits 4 after 1 s.
        QTest::newRow("opens and returns") << QByteArray("printf '%s' \"$1\" > \"$here/arg\"") << true << false;
        QTest::newRow("no browser on the machine") << QByteArray("sleep 0.2; exit 3") << false << false;
        QTest::newRow("the browser stays up") << QByteArray("exec sleep 3") << true << false;
        QTest::newRow("gives up after counting as open") << QByteArray("sleep 1; exit 4") << true << true;
    }
    void theBrowserIsWatchedUntilItHasShownTheReport() {
        QFETCH(QByteArray, xdgOpen);
        QFETCH(bool, opened);
        QFETCH(bool, failsLate);
        for (Edition ed : {Edition::uz, Edition::ru}) {
            FakePrograms p;
            Fakes f;
            f.edition = ed;
            // The 500 ms limits are shorter than the 1 s and 3 s rows: those scripts are still
            // running when the watch ends, so the report counts as opened, and an exit with an
            // error after that can only be reported late.
            f.output.setMuddatlar({.aylantirish = 60000, .ochilish = 500, .brauzer = 500});
            f.programs[QStringLiteral("xdg-open")] = p.write(QStringLiteral("xdg-open"), xdgOpen);
            const QString html = report(p);
            f.start(Bichim::html, html);
            QVERIFY(f.finished());
            QCOMPARE(f.result->ochildi, opened);
            // With xdg-open found, the desktop opener is never asked.
            QVERIFY(f.opened.isEmpty());
            if (opened) {
                QVERIFY(f.result->xabar.isEmpty());
                QCOMPARE(f.gauge, (QList<int>{70, 100}));
            } else {
                // It says that the report could not be opened and where it is.
                QCOMPARE(f.result->xabar, f.unopened(html));
                QCOMPARE(f.gauge, QList<int>{70});
            }
            // Only the first row's script writes arg; it must hold the report path unchanged,
            // spaces and Cyrillic letters included.
            if (QFile::exists(QDir(p.folder).filePath(QStringLiteral("arg"))))
                QCOMPARE(QString::fromUtf8(contents(QDir(p.folder).filePath(QStringLiteral("arg")))), html);
            // In the late-failure row this waits up to 3 s for exactly one message, the unopened
            // text with the report's path.
            QTRY_COMPARE_WITH_TIMEOUT(f.late, failsLate ? QStringList{f.unopened(html)} : QStringList{}, 3000);
        }
    }

    // No soffice is registered, so both Word and Excel fall back to the browser; the run counts as
    // opened, but the result carries the officeYuq text.
    void withoutLibreOfficeWordAndExcelOpenTheBrowserAndSaySo() {
        for (Bichim b : {Bichim::word, Bichim::excel}) {
            Fakes f;
            // The .doc path is passed but never made, since no conversion can run.
            f.start(b, QStringLiteral("/d/x.html"), QStringLiteral("/d/x1.doc"));
            QVERIFY(f.result && f.result->ochildi);
            QCOMPARE(f.result->xabar, q(f.t().officeYuq));
            QCOMPARE(f.opened.size(), 1);
            QCOMPARE(f.gauge, (QList<int>{70, 100}));
        }
    }

    // Calc first; when it cannot show the report the browser does, and the user learns why;
    // when nothing can, the run does not pass for a success.
    void excelOpensTheReportInCalcOrSaysWhatHappened_data() {
        QTest::addColumn<int>("calc");
        QTest::addColumn<bool>("windowless");  // LibreOffice installed without any window system
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("calcCalls");
        QTest::newRow("Calc opens it") << 0 << false << true << true << 1;
        QTest::newRow("Calc fails, the browser opens it") << 1 << false << true << true << 1;
        QTest::newRow("Calc fails, no browser") << 1 << false << false << false << 1;
        QTest::newRow("windowless LibreOffice, the browser") << 0 << true << true << true << 0;
        QTest::newRow("windowless LibreOffice, no browser") << 0 << true << false << false << 0;
    }
    void excelOpensTheReportInCalcOrSaysWhatHappened() {
        QFETCH(int, calc);
        QFETCH(bool, windowless);
        QFETCH(bool, browser);
        QFETCH(bool, opened);
        QFETCH(int, calcCalls);
        FakePrograms p;
        Fakes f;
        f.openWorks = browser;
        // The third argument comes from the calc column; it is 0 in the rows where Calc shows the
        // report.
        f.programs[QStringLiteral("soffice")] = p.office("0", 0, calc);
        // An empty soffice.bin beside the fake script marks the windowless rows, and in those rows
        // calcCalls is 0, so Calc is never started.
        if (windowless) QFile(QDir(p.folder).filePath(QStringLiteral("soffice.bin"))).open(QIODevice::WriteOnly);
        const QString html = report(p, QStringLiteral("sinf dars jadvali.html"));
        f.start(Bichim::excel, html);
        QVERIFY(f.finished());
        QCOMPARE(f.result->ochildi, opened);
        const QList<QStringList> calls = p.calls();
        QCOMPARE(calls.size(), calcCalls);
        // The path is passed as a single argument, after the Calc switch and the HTML (StarCalc)
        // filter.
        if (calcCalls) QCOMPARE(calls[0], (QStringList{QStringLiteral("--calc"), QStringLiteral("--infilter=HTML (StarCalc)"), html}));
        // The browser is asked exactly when Calc was not started or failed.
        QCOMPARE(f.opened.size(), calc == 0 && !windowless ? 0 : 1);
        if (!opened)
            QCOMPARE(f.result->xabar, f.unopened(html));
        else
            QCOMPARE(f.result->xabar, calc == 0 && !windowless ? QString() : q(f.t().calcOchmadi));
        // The gauge ends at 100 when something showed the report, and stops at 75 otherwise.
        QCOMPARE(f.gauge.last(), opened ? 100 : 75);
    }

    // The temporary folders carry the program's name, and the program may sit in any folder:
    // the conversion works with spaces and Cyrillic letters in both, and waits for LibreOffice
    // from the event loop while the gauge creeps on.
    void wordConvertsWithoutBlockingAndOpensTheCopy() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            // Kept alive for the whole iteration, so this edition's program name is in force for
            // the run.
            ProgramName name(q(texts(ed).shell.dasturNomi));
            FakePrograms p;
            Fakes f;
            f.edition = ed;
            f.programs[QStringLiteral("soffice")] = p.office("1.5");
            const QString html = report(p, QStringLiteral("Uquv reja.html"));
            const QString doc = QDir(p.folder).filePath(QStringLiteral("Hujjatlar/Uquv reja1.doc"));
            QElapsedTimer clock;
            clock.start();
            f.start(Bichim::word, html, doc);
            // start() has to return within a second: the conversion goes on while finished() turns
            // the event loop.
            QVERIFY2(clock.elapsed() < 1000, "the conversion held the window up");
            QVERIFY(!f.result);
            QVERIFY(f.output.band());
            QVERIFY(f.finished());
            QVERIFY2(f.result->ochildi, qPrintable(f.result->xabar));
            QVERIFY(!f.output.band());
            // The fake LibreOffice wrote the bytes "doc" to the output path, which proves the copy
            // went where the test expected.
            QCOMPARE(contents(doc), QByteArray("doc"));

            const QList<QStringList> calls = p.calls();
            QCOMPARE(calls.size(), 2);
            // First call: a private LibreOffice profile given as a file URL, then a headless
            // conversion with the Writer HTML filter to Word 97, with the report last; second
            // call: Writer opens the copy.
            QVERIFY(calls[0][0].startsWith(QStringLiteral("-env:UserInstallation=file:///")));
            QCOMPARE(calls[0].mid(1, 4), (QStringList{QStringLiteral("--headless"), QStringLiteral("--infilter=HTML (StarWriter)"),
                                                      QStringLiteral("--convert-to"), QStringLiteral("doc:MS Word 97")}));
            QCOMPARE(calls[0].last(), html);
            QCOMPARE(calls[1], (QStringList{QStringLiteral("--writer"), doc}));

            // The gauge starts 70, 75 and ends 85, 100; the values in between must rise without
            // falling, stay below 85 and end above 75, e.g. 70, 75, 77, 80, 85, 100 passes while
            // 70, 75, 85, 100 fails.
            QCOMPARE(f.gauge.mid(0, 2), (QList<int>{70, 75}));
            QCOMPARE(f.gauge.mid(f.gauge.size() - 2), (QList<int>{85, 100}));
            const QList<int> creeping = f.gauge.mid(2, f.gauge.size() - 4);
            QVERIFY2(!creeping.isEmpty() && creeping.last() > 75, "the gauge stood still during the conversion");
            QVERIFY(std::is_sorted(creeping.begin(), creeping.end()) && creeping.last() < 85);
        }
    }

    // The Word copy is made; when Writer cannot show it the desktop is asked, and when nothing
    // can, the user learns where the copy is.
    void aWordCopyNoProgramShowsIsReportedWithItsPath_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("windowless");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Writer fails, the desktop opens it") << 1 << false << true << true;
        QTest::newRow("Writer fails, nothing opens it") << 1 << false << false << false;
        QTest::newRow("windowless LibreOffice, nothing opens it") << 0 << true << false << false;
    }
    void aWordCopyNoProgramShowsIsReportedWithItsPath() {
        QFETCH(int, writer);
        QFETCH(bool, windowless);
        QFETCH(bool, desktop);
        QFETCH(bool, opened);
        FakePrograms p;
        Fakes f;
        f.openWorks = desktop;
        // A nonzero writer value makes Writer fail, as the row names say.
        f.programs[QStringLiteral("soffice")] = p.office("0", writer);
        if (windowless) QFile(QDir(p.folder).filePath(QStringLiteral("soffice.bin"))).open(QIODevice::WriteOnly);
        const QString html = report(p, QStringLiteral("tarifikatsiya.html"));
        const QString doc = QDir(p.folder).filePath(QStringLiteral("Hujjatlar/tarifikatsiya1.doc"));
        f.start(Bichim::word, html, doc);
        QVERIFY(f.finished());
        QVERIFY(QFile::exists(doc));
        // Windowless LibreOffice gets only the conversion call; otherwise Writer is also started
        // on the copy.
        QCOMPARE(p.calls().size(), windowless ? 1 : 2);
        // In all three rows the desktop is asked to open the copy itself, not the HTML.
        QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(doc)});
        QCOMPARE(f.result->ochildi, opened);
        if (!opened) QCOMPARE(f.result->xabar, f.unopened(doc));
        // A copy nothing showed leaves the gauge at 85, past the conversion but short of 100.
        QCOMPARE(f.gauge.last(), opened ? 100 : 85);
    }

    void aFailedConversionIsReportedAndStopsBefore85() {
        FakePrograms p;
        Fakes f;
        // The script fails at once, so the message names the program with its exit code, "soffice
        // (1)", and then the report's path.
        f.programs[QStringLiteral("soffice")] = p.write(QStringLiteral("soffice"), "exit 1");
        const QString html = report(p, QStringLiteral("x.html"));
        f.start(Bichim::word, html, QDir(p.folder).filePath(QStringLiteral("Hujjatlar/x1.doc")));
        QVERIFY(f.finished());
        QVERIFY(!f.result->ochildi);
        QCOMPARE(f.result->xabar, q(f.t().aylantirilmadi) + QStringLiteral("soffice (1)") + q(f.t().hisobotFayli) + html);
        QCOMPARE(f.gauge.mid(0, 2), (QList<int>{70, 75}));
        QVERIFY(f.gauge.last() < 85);
        QVERIFY(f.opened.isEmpty());
    }

    // A conversion that hangs is ended at its time limit, and so is a cancelled one: the
    // script, its child, and a grandchild that left the process group all go.
    void aHangingConversionIsEndedWithEverythingItStarted_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("time limit") << false;
        QTest::newRow("cancelled") << true;
    }
    void aHangingConversionIsEndedWithEverythingItStarted() {
        QFETCH(bool, cancel);
        for (Edition ed : {Edition::uz, Edition::ru}) {
            FakePrograms p;
            Fakes f;
            f.edition = ed;
            // Only the time-limit row gets a 1.5 s limit; the cancel row's 60 s limit keeps the
            // timeout from ending the run before the cancel does.
            f.output.setMuddatlar({.aylantirish = cancel ? 60000 : 1500});
            // The script writes its own pid, a background child's and a setsid grandchild's to
            // pids, then sleeps; the setsid one has left the script's process group.
            f.programs[QStringLiteral("soffice")] =
                p.write(QStringLiteral("soffice"),
                        "echo $$ > \"$here/pids\"\n"
                        "sleep 300 & echo $! >> \"$here/pids\"\n"
                        "setsid sleep 300 & echo $! >> \"$here/pids\"\n"
                        "sleep 300");
            const QString html = report(p);
            const QString doc = QDir(p.folder).filePath(QStringLiteral("Hujjatlar/Список замен1.doc"));
            f.start(Bichim::word, html, doc);
            // All three pids must be known and alive before the run is ended, or the check
            // afterwards would prove nothing.
            QTRY_COMPARE_WITH_TIMEOUT(p.pids(QStringLiteral("pids")).size(), 3, 5000);
            const QList<pid_t> pids = p.pids(QStringLiteral("pids"));
            for (pid_t pid : pids) QVERIFY(alive(pid));
            if (cancel) {
                f.output.bekorQilish();
                QVERIFY(!f.output.band());
            } else {
                QVERIFY(f.finished());
                QVERIFY(!f.result->ochildi);
                QCOMPARE(f.result->xabar, q(f.t().aylantirilmadi) + q(f.t().vaqtTugadi.oldi) + QStringLiteral("2") +
                                              q(f.t().vaqtTugadi.keyin) + q(f.t().hisobotFayli) + html);
            }
            // Each one, the setsid grandchild included, has to be gone within 3 s.
            for (pid_t pid : pids) QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 3000);
            // A cancelled run says nothing, even once the processes it started have ended.
            deliverQueued();
            if (cancel) QVERIFY(!f.result);
            // An ended conversion leaves no Word copy behind.
            QVERIFY(!QFile::exists(doc));
            QVERIFY(f.opened.isEmpty());
        }
    }

    // With LibreOffice on the machine: a real conversion, the report in a program folder with
    // spaces and Cyrillic letters, the temporary folders too, leaves the Word copy beside the
    // report within the time limit and no LibreOffice behind. Showing the copy is left to a
    // stand-in, so no window opens.
    void realLibreOfficeLeavesTheWordCopyBesideTheReport() {
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty()) QSKIP("LibreOffice is not installed");
        FakePrograms p;
        // The test's own pid makes the token distinct, and it appears in the temporary folder's
        // name, so leftover processes can be found by their command lines.
        const QString token = QStringLiteral("zk%1lo").arg(QCoreApplication::applicationPid());
        const QString tmp = QDir(p.folder).filePath(QStringLiteral("временные файлы ") + token);
        QDir().mkpath(tmp);
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // TMPDIR is put back right after the wait and before any check, so a failed check cannot
        // leave it pointing at the test folder.
        qputenv("TMPDIR", QFile::encodeName(tmp));
        ProgramName name(q(texts(Edition::ru).shell.dasturNomi));

        School s(Edition::ru);
        s.yangiSinf();
        // A class name with a Cyrillic letter goes into the report that is converted.
        s.sinfbaza[1].nomi = "5-Б";
        HisobotSorovi r;
        r.chopturi = chop::sinflar;
        const QString papka = QDir(p.folder).filePath(QStringLiteral("Hujjatlar"));
        const YozishNatija w = hisobotniYozish(papka.toStdString(), hisobotTuz(s, r, {}));
        QVERIFY(w.yozildi);
        const QString doc = QDir(papka).filePath(QString::fromStdString(wordNusxaFayli(s, r.chopturi)));
        Fakes f;
        f.edition = Edition::ru;
        // The wrapper answers the --writer call by writing the path to shown and exiting 0, so no
        // window opens; every other call is handed to the real soffice with the same arguments.
        f.programs[QStringLiteral("soffice")] = p.write(
            QStringLiteral("soffice"),
            "case \"$1\" in --writer) printf '%s' \"$2\" > \"$here/shown\"; exit 0;; esac\nexec '" + office.toUtf8() + "' \"$@\"");
        QElapsedTimer clock;
        clock.start();
        f.start(Bichim::word, QString::fromStdString(w.yul), doc);
        // A real conversion is given up to 90 s.
        const bool done = f.finished(90000);
        qputenv("TMPDIR", oldTmp);
        QVERIFY(done);
        QVERIFY2(f.result->ochildi, qPrintable(f.result->xabar));
        qInfo("converted in %lld ms", static_cast<long long>(clock.elapsed()));
        // Only the file's first four bytes are checked.
        QCOMPARE(contents(doc).left(4), QByteArray("\xD0\xCF\x11\xE0"));  // a Word 97 file
        QCOMPARE(QString::fromUtf8(contents(QDir(p.folder).filePath(QStringLiteral("shown")))), doc);
        // Nothing started for the conversion runs on.
        auto leftOver = [&token] {
            QStringList found;
            for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (cmd.open(QIODevice::ReadOnly) && cmd.readAll().contains(token.toUtf8()) && alive(pid.toInt())) found << pid;
            }
            return found;
        };
        // Retried for up to 5 s, since processes may take a moment to exit after the result
        // arrives.
        QTRY_COMPARE_WITH_TIMEOUT(leftOver(), QStringList{}, 5000);
    }
};

QTEST_MAIN(ReportOutputTest)
#include "report_output_test.moc"
