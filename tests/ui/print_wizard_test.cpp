// The print wizard as the program opens it: Ctrl+P on a page, its steps, the report run,
// and the failures it reports.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "document_fixture.h"
#include "engine/reports/report_request.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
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

    explicit Chop(Edition ed = Edition::uz) : Dastur(ed), usta(*windows.printWizard) {
        for (const char* nom : {"5-B", "5-A", "10-A"}) school.sinfbaza[static_cast<std::size_t>(school.yangiSinf())].nomi = nom;
        school.ustozbaza[static_cast<std::size_t>(school.yangiUstoz())].familiya = "Karimov <b>&\"'";
        usta.setHujjatlarPapkasi(dir.filePath("Hujjatlar"));
        windows.platform.desktop.setOpener([this](const QUrl& u) {
            opened << u;
            gaugeOnOpen << usta.findChild<QProgressBar*>("Gauge1")->value();
            return openWorks;
        });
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
};

}  // namespace

class PrintWizardTest : public QObject {
    Q_OBJECT
private slots:
    void teacherListFromTheListsPageOpensOverTheMainWindowAndWritesTheReport() {
        Chop c;
        c.mainWindow.TabbedNotebook1->setCurrentIndex(MainWindow::ruyxatlar);
        c.mainWindow.listsPage->TabSet1->setCurrentIndex(3);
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
        QTest::keyClick(&c.usta, Qt::Key_Escape);  // starts the report on the format page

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
        c.mainWindow.TabbedNotebook1->setCurrentIndex(MainWindow::darsJadvali);
        c.mainWindow.timetablePage->TabbedNotebook2->setCurrentIndex(TimetablePage::sinflar);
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

    void theOverviewLauncherAlsoOpensOverTheMainWindow() {
        Chop c;
        c.mainWindow.TabbedNotebook1->setCurrentIndex(MainWindow::darsJadvali);
        c.mainWindow.timetablePage->TabbedNotebook2->setCurrentIndex(TimetablePage::maktab);
        c.mainWindow.timetablePage->ComboBox6->setCurrentIndex(1);
        c.ctrlP();
        QVERIFY(waitsOver(&c.mainWindow, &c.usta));
        QCOMPARE(c.usta.chopturi(), chop::sinfJadvali);
        QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
        QVERIFY(backTo(&c.mainWindow));
    }

    void aFailedOpenOrWriteIsReportedAndTheWizardStays() {
        Chop c;
        c.openWorks = false;
        c.mainWindow.TabbedNotebook1->setCurrentIndex(MainWindow::ruyxatlar);
        c.mainWindow.listsPage->TabSet1->setCurrentIndex(0);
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
        QCOMPARE(c.usta.findChild<QProgressBar*>("Gauge1")->value(), 70);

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
        QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
        QVERIFY(backTo(&c.mainWindow));
    }

    void theRussianEditionSpeaksRussian() {
        Chop c(Edition::ru);
        c.mainWindow.TabbedNotebook1->setCurrentIndex(MainWindow::darsJadvali);
        c.mainWindow.timetablePage->TabbedNotebook2->setCurrentIndex(TimetablePage::xonalar);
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
