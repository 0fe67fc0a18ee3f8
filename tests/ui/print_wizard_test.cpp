// The print wizard as the program opens it: Ctrl+P on a page, its steps, the report run,
// and the failures it reports.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

#include "document_fixture.h"
#include "fake_programs.h"
#include "engine/document/document_format.h"
#include "engine/reports/report_generator.h"
#include "engine/reports/report_request.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/reports/print_wizard.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

struct Chop : Dastur {
    PrintWizard& usta;
    QTemporaryDir dir;
    QList<QUrl> opened;
    QList<int> gaugeOnOpen;
    bool openWorks = true;
    QMap<QString, QString> programs;  // the programs the output step finds; none unless a check puts one here

    explicit Chop(Edition ed = Edition::uz) : Dastur(ed), usta(*windows.printWizard) {
        for (const char* nom : {"5-B", "5-A", "10-A"}) school.sinfbaza[static_cast<std::size_t>(school.yangiSinf())].nomi = nom;
        school.ustozbaza[static_cast<std::size_t>(school.yangiUstoz())].familiya = "Karimov <b>&\"'";
        usta.setHujjatlarPapkasi(dir.filePath("Hujjatlar"));
        windows.platform.desktop.setOpener([this](const QUrl& u) {
            opened << u;
            gaugeOnOpen << usta.findChild<QProgressBar*>("Gauge1")->value();
            return openWorks;
        });
        usta.output().setFinder([this](const QString& name) { return programs.value(name); });
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    void ctrlP() {
        mainWindow.activateWindow();
        QTest::keyClick(&mainWindow, Qt::Key_P, Qt::ControlModifier);
    }
    QWidget* page(int k) { return usta.findChild<QWidget*>(QString("TabbedNotebook%1").arg(k)); }
    QPushButton* button(const char* name) { return usta.findChild<QPushButton*>(name); }
    int shownPage() {
        for (int k = 1; k <= 6; ++k)
            if (page(k)->isVisible()) return k;
        return 0;
    }
    QByteArray file(const QString& name) { return baytlar(dir.filePath("Hujjatlar/" + name)); }
    QProgressBar* gauge() { return usta.findChild<QProgressBar*>("Gauge1"); }
    // The class list from the lists page, on the format page with this format chosen.
    void toFormat(const char* format) {
        mainWindow.showPage(MainWindow::ruyxatlar);
        named<QTabBar>(mainWindow.listsPage(), "TabSet1")->setCurrentIndex(0);
        ctrlP();
        QVERIFY(waitsOver(&mainWindow, &usta));
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QCOMPARE(shownPage(), 6);
        usta.findChild<QRadioButton*>(format)->click();
    }
};

}  // namespace

class PrintWizardTest : public QObject {
    Q_OBJECT
private slots:
    void teacherListFromTheListsPageOpensOverTheMainWindowAndWritesTheReport() {
        Chop c;
        c.mainWindow.showPage(MainWindow::ruyxatlar);
        named<QTabBar>(c.mainWindow.listsPage(), "TabSet1")->setCurrentIndex(3);
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QCOMPARE(c.usta.chopturi(), chop::ustozlar);
        QCOMPARE(c.shownPage(), 5);
        QVERIFY(!c.button("Button1")->isEnabled());
        QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        QCOMPARE(c.shownPage(), 6);
        QVERIFY(c.button("Button4")->isVisible());
        QVERIFY(!c.button("Button2")->isVisible());
        QTest::mouseClick(c.button("Button1"), Qt::LeftButton);
        QCOMPARE(c.shownPage(), 5);
        QVERIFY(!c.button("Button1")->isEnabled());
        QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        QTest::keyClick(&c.usta, Qt::Key_Return);  // starts the report on the format page

        const QString path = c.dir.filePath("Hujjatlar/Ustozlar_ruyxati.html");
        QCOMPARE(c.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(c.gaugeOnOpen, QList<int>{70});
        const QByteArray html = c.file("Ustozlar_ruyxati.html");
        QVERIFY(html.contains("<P >Karimov &lt;b&gt;&amp;&quot;&#39;</P>"));
        QVERIFY(html.contains("\r\n"));
        QVERIFY(!c.usta.isVisible());
        QVERIFY(backTo(&c.mainWindow));
    }

    void severalClassesWarnWhenNoneIsChosenThenPrintTheChosenInTheChosenColours() {
        Chop c;
        c.mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(c.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(TimetablePage::sinflar);
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QCOMPARE(c.shownPage(), 1);
        auto* group = c.usta.findChild<QWidget*>("RadioGroup1");
        group->findChildren<QRadioButton*>()[1]->click();  // several classes
        QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        QCOMPARE(c.shownPage(), 3);
        auto* list = c.usta.findChild<QListWidget*>("CheckListBox1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QString("10-A"));  // sorted by name

        QString warning;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            warning = matni(m);
            bos(m, "     &Ok     ");
        });
        QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(warning, QString("Sinflar tanlanmadi-ku! Davom etish uchun avval Sinflardan keraklarini tanlang."));
        QCOMPARE(c.shownPage(), 3);

        list->item(2)->setCheckState(Qt::Checked);  // 5-B
        list->item(1)->setCheckState(Qt::Checked);  // 5-A
        auto* chosen = c.usta.findChild<QListWidget*>("ListBox1");
        QCOMPARE(chosen->count(), 2);
        QVERIFY(c.usta.findChild<QCheckBox*>("CheckBox1")->isChecked());
        for (int next : {2, 4, 5}) {
            QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
            QCOMPARE(c.shownPage(), next);
        }
        // A confirmed pick colours the title swatch; a cancelled one leaves the header swatch.
        c.usta.rangTanlash = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 255)); };
        QTest::mouseClick(c.usta.findChild<QWidget*>("SpeedButton1"), Qt::LeftButton);
        c.usta.rangTanlash = [](const QColor&) { return std::optional<QColor>(); };
        QTest::mouseClick(c.usta.findChild<QWidget*>("SpeedButton2"), Qt::LeftButton);
        QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        QTest::mouseClick(c.button("Button4"), Qt::LeftButton);

        const QByteArray html = c.file("sinf dars jadvali.html");
        QVERIFY(html.contains("background-color: #0102ff;}"));
        QVERIFY(html.contains("TH.sub {font-size:x-small;font-family:Arial,Helvetica,sans-serif; background-color: #c0dcc0;}"));
        // Alphabetical order of the chosen names; per-day layout, one column per class.
        QVERIFY(html.indexOf("<TH COLSPAN=1 >5-A</TH>") < html.indexOf("<TH COLSPAN=1 >5-B</TH>"));
        QVERIFY(!html.contains(">10-A<"));
        QVERIFY(backTo(&c.mainWindow));
    }

    // The gauge moves once per timetable but is painted at once at most every 50 ms: a
    // paint per teacher cost more than the timetables themselves.
    void everyTeachersTimetablePaintsTheGaugeAtMostEveryFiftyMilliseconds() {
        Chop c;
        for (int i = 0; i < 60; ++i)
            c.school.ustozbaza[static_cast<std::size_t>(c.school.yangiUstoz())].familiya = "Ustoz " + std::to_string(i);
        ruyxatlarniTuldirish(c.mainWindow);
        c.mainWindow.refillTeacherLists();
        c.mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(c.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(TimetablePage::ustozlar);
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QCOMPARE(c.usta.chopturi(), chop::ustozJadvali);
        for (int step = 0; step < 8 && !c.button("Button4")->isVisible(); ++step) {
            if (auto* layout = c.usta.findChild<QWidget*>("RadioGroup2"); layout->isVisible())
                layout->findChildren<QRadioButton*>()[1]->click();  // one table each
            QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        }
        QVERIFY(c.button("Button4")->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&c.usta));
        struct Paints : QObject {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                n += e->type() == QEvent::Paint;
                return false;
            }
        } paints;
        auto* gauge = c.usta.findChild<QProgressBar*>("Gauge1");
        gauge->installEventFilter(&paints);
        QElapsedTimer took;
        took.start();
        QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
        const qint64 ms = took.elapsed();
        gauge->removeEventFilter(&paints);
        QVERIFY(!c.usta.isVisible());
        QVERIFY(c.file("ustoz dars jadvali.html").contains("Ustoz 59"));
        // A few more for the wizard's own steps around the report (its output, the close).
        QVERIFY2(paints.n <= ms / 50 + 10, qPrintable(QString("%1 paints in %2 ms").arg(paints.n).arg(ms)));
    }

    void theOverviewLauncherAlsoOpensOverTheMainWindow() {
        Chop c;
        c.mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(c.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(TimetablePage::maktab);
        named<QComboBox>(c.mainWindow.timetablePage(), "ComboBox6")->setCurrentIndex(1);
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QCOMPARE(c.usta.chopturi(), chop::sinfJadvali);
        QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
        QVERIFY(backTo(&c.mainWindow));
    }

    void aFailedOpenOrWriteIsReportedAndTheWizardStays() {
        Chop c;
        c.openWorks = false;
        c.mainWindow.showPage(MainWindow::ruyxatlar);
        named<QTabBar>(c.mainWindow.listsPage(), "TabSet1")->setCurrentIndex(0);
        c.ctrlP();
        QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
        QString message;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            message = matni(m);
            bos(m, "     &Ok     ");
        });
        QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
        QTRY_VERIFY(message.contains("sinflar_ruyxati.html"));
        QVERIFY(c.usta.isVisible());
        QCOMPARE(c.gaugeOnOpen, QList<int>{70});
        QCOMPARE(c.gauge()->value(), 0);  // the next run starts from nothing

        // A file where the documents folder should be: the write fails and says why.
        QFile(c.dir.filePath("blocked")).open(QIODevice::WriteOnly);
        c.usta.setHujjatlarPapkasi(c.dir.filePath("blocked"));
        message.clear();
        whenModal<MessageDialog>([&](MessageDialog* m) {
            message = matni(m);
            bos(m, "     &Ok     ");
        });
        QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
        QTRY_VERIFY(message.startsWith(QString::fromStdString(c.school.tx().reports.yozilmadi)));
        QVERIFY(c.usta.isVisible());
        QCOMPARE(c.gauge()->value(), 0);

        // The wizard has the keys again, and Escape leaves it as "Chiqish" does: no
        // further run, no further message.
        message.clear();
        BirXilJavoblar answers("     &Ok     ");
        QTRY_VERIFY(c.usta.isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!c.usta.isVisible());
        QVERIFY(backTo(&c.mainWindow));
        deliverQueued();
        QCOMPARE(answers.matnlar, QStringList{});
    }

    // A file named as the reports folder stands where the folder should be: the message
    // says so and names the file by its full path, in each edition's words; the file is
    // left as it was and the wizard stays for another try.
    void aFileWhereTheReportsFolderShouldBeIsNamed() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Chop c(ed);
            const QString blocking = c.dir.filePath("Hujjatlar");
            {
                QFile f(blocking);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("notes");
            }
            c.toFormat("RadioButton1");
            BirXilJavoblar answers("     &Ok     ");
            QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
            const ReportsTexts& t = c.school.tx().reports;
            QTRY_COMPARE(answers.matnlar, QStringList{q(t.yozilmadi + xabarTuzish(t.faylTuribdi, s(blocking)))});
            QVERIFY(answers.matnlar.front().contains(blocking));
            QCOMPARE(baytlar(blocking), QByteArray("notes"));
            QVERIFY(c.opened.isEmpty());
            QVERIFY(c.usta.isVisible());
            QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
            QVERIFY(backTo(&c.mainWindow));
        }
    }

    // Escape on any page of a timetable report is "Chiqish": the wizard closes and prints nothing.
    void escapeLeavesTheWizardFromEveryPage() {
        const int pages[] = {1, 2, 4, 5, 6};  // all classes: what, layout, options, colours, format
        for (int steps = 0; steps <= 4; ++steps) {
            Chop c;
            c.mainWindow.showPage(MainWindow::darsJadvali);
            named<QTabWidget>(c.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(TimetablePage::sinflar);
            c.ctrlP();
            QVERIFY(waitsOver(&c.mainWindow, &c.usta));
            for (int i = 0; i < steps; ++i) QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
            QCOMPARE(c.shownPage(), pages[steps]);
            QTest::keyClick(c.usta.focusWidget() ? c.usta.focusWidget() : &c.usta, Qt::Key_Escape);
            QVERIFY2(!c.usta.isVisible(), qPrintable(QString("page %1").arg(c.shownPage())));
            QVERIFY(backTo(&c.mainWindow));
            QVERIFY(c.opened.isEmpty());
            QVERIFY(!QFile::exists(c.dir.filePath("Hujjatlar/sinf dars jadvali.html")));
        }
    }

    // LibreOffice converting from a program folder with spaces and Cyrillic letters, under a
    // program name with them too: the wizard keeps answering, its gauge moving, and closes
    // once the copy is beside the report and handed to Writer.
    void wordKeepsTheWizardAnsweringAndLeavesTheCopyBesideTheReport() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            ProgramName name(QString::fromStdString(texts(ed).shell.dasturNomi));
            FakePrograms p;
            Chop c(ed);
            c.usta.setHujjatlarPapkasi(QDir(p.folder).filePath("Hujjatlar"));
            c.programs["soffice"] = p.office("1.5");
            c.toFormat("RadioButton2");
            BirXilJavoblar answers("     &Ok     ");
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
            QVERIFY2(clock.elapsed() < 1000, "the conversion held the window up");
            QVERIFY(c.usta.isVisible());
            QVERIFY(!c.button("Button4")->isEnabled());
            QVERIFY(c.button("Button3")->isEnabled());
            QVERIFY(c.gauge()->value() >= 75);
            QTRY_VERIFY_WITH_TIMEOUT(c.gauge()->value() > 75 || !c.usta.isVisible(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!c.usta.isVisible(), 20000);
            QCOMPARE(answers.matnlar, QStringList{});
            const QString doc = QDir(p.folder).filePath("Hujjatlar/" + QString::fromStdString(wordNusxaFayli(c.school, chop::sinflar)));
            QCOMPARE(contents(doc), QByteArray("doc"));
            QCOMPARE(p.calls().size(), 2);
            QCOMPARE(p.calls()[1], (QStringList{"--writer", doc}));
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            QVERIFY(backTo(&c.mainWindow));
        }
    }

    // No browser on the machine (xdg-open gives up), and for Excel a LibreOffice whose Calc
    // cannot start either: the user learns that the report could not be opened, and where it is.
    void printingWithNothingToShowItSaysWhereTheReportIs_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("HTML") << "RadioButton1";
        QTest::newRow("Excel") << "RadioButton3";
    }
    void printingWithNothingToShowItSaysWhereTheReportIs() {
        QFETCH(QString, format);
        for (Edition ed : {Edition::uz, Edition::ru}) {
            FakePrograms p;
            Chop c(ed);
            c.programs["xdg-open"] = p.write("xdg-open", "sleep 0.3; exit 3");
            c.programs["soffice"] = p.office("0", 0, 1);
            c.toFormat(qPrintable(format));
            BirXilJavoblar answers("     &Ok     ");
            QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
            const QString html = c.dir.filePath("Hujjatlar/" + QString::fromStdString(c.school.tx().reports.fayllar[chop::sinflar]));
            QTRY_COMPARE_WITH_TIMEOUT(answers.matnlar,
                                      QStringList{QString::fromStdString(c.school.tx().reports.ochilmadi) + html}, 10000);
            QVERIFY(QFile::exists(html));
            QVERIFY(c.usta.isVisible());
            QCOMPARE(c.gauge()->value(), 0);
            QVERIFY(c.button("Button4")->isEnabled());
            QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
            QVERIFY(backTo(&c.mainWindow));
        }
    }

    // Closing the wizard while LibreOffice hangs gives the run up and ends LibreOffice with
    // everything it started; nothing is said afterwards.
    void closingTheWizardEndsAConversionUnderWay() {
        FakePrograms p;
        Chop c;
        c.programs["soffice"] = p.write("soffice", "echo $$ > \"$here/pids\"\nsleep 300 & echo $! >> \"$here/pids\"\nsleep 300");
        c.toFormat("RadioButton2");
        BirXilJavoblar answers("     &Ok     ");
        QTest::mouseClick(c.button("Button4"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(p.pids("pids").size(), 2, 5000);
        QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
        QVERIFY(!c.usta.isVisible());
        QVERIFY(backTo(&c.mainWindow));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        for (pid_t pid : p.pids("pids")) QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 3000);
        deliverQueued();  // the ends of the killed processes
        QCOMPARE(answers.matnlar, QStringList{});
        // The next run starts afresh.
        c.mainWindow.activateWindow();
        QTRY_VERIFY(c.mainWindow.isActiveWindow());
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QVERIFY(c.button("Button4")->isEnabled());
        QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
    }

    void theRussianEditionSpeaksRussian() {
        Chop c(Edition::ru);
        c.mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(c.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(TimetablePage::xonalar);
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QCOMPARE(c.button("Button4")->text(), QString("Печать..."));
        QCOMPARE(c.usta.findChild<QCheckBox*>("CheckBox1")->text(), QString("Кабинеты"));
        QCOMPARE(c.usta.findChild<QCheckBox*>("CheckBox3")->text(), QString("Печатать названия предметов"));
        QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
        // Closing gives the rooms box its own caption back.
        QCOMPARE(c.usta.findChild<QCheckBox*>("CheckBox3")->text(), QString("Печатать кабинеты"));
    }
};

QTEST_MAIN(PrintWizardTest)
#include "print_wizard_test.moc"
