// Dates on screen and in the reports read dd.MM.yyyy whatever the system's locale: the
// ctest run starts this under an English (US) locale, whose month comes first, and
// under C.
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "document_fixture.h"
#include "engine/document/ole_date.h"
#include "ui/lists/lists_page.h"
#include "ui/reports/print_wizard.h"
#include "ui/substitutions/substitutions_page.h"
#include "edition_rows.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

double kun(int yil, int oy, int kun) { return sanaRaqami(yil, oy, kun); }

// The program on a small school whose pupils' birth dates sort differently as text and as
// dates, with its reports written into a folder of the check's own.
struct OchiqMaktab : Dastur {
    QTemporaryDir dir;
    QList<QUrl> opened;

    explicit OchiqMaktab(Edition ed) : Dastur(ed) {
        School s = kichikMaktab(ed);
        sinftype& c = s.sinfbaza[1];
        c.uquvchilar[1].tugilgansana = kun(2018, 1, 5);
        c.uquvchilar[s.yangiUquvchi(1)] = {"Aliyev Bobur", "7-B", "", "", "Erkak", kun(2017, 12, 20)};
        c.uquvchilar[s.yangiUquvchi(1)] = {"Karimova Dilnoza", "7-B", "", "", "Ayol", kun(2018, 2, 1)};
        s.zamenbaza[1].sana = kun(2024, 12, 11);
        const QString path = dir.filePath("maktab.kvt");
        if (!hujjatYoz(s, path)) qFatal("the document was not written");
        windows.printWizard->setHujjatlarPapkasi(dir.filePath("Hujjatlar"));
        windows.platform.desktop.setOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
        windows.printWizard->output().setFinder([](const QString&) { return QString(); });  // the system's browsers stay shut
        boshlash({path});
    }

    // Prints the page shown through Ctrl+P and the wizard's default choices; the report's text.
    QString chopEt() {
        opened.clear();
        mainWindow.activateWindow();
        QTest::keyClick(&mainWindow, Qt::Key_P, Qt::ControlModifier);
        PrintWizard* usta = windows.printWizard;
        if (!waitsOver(&mainWindow, usta)) return "the wizard did not open";
        // On to the format page, whose print button writes the report.
        QPushButton* next = usta->findChild<QPushButton*>("Button2");
        QPushButton* print = usta->findChild<QPushButton*>("Button4");
        for (int page = 0; page < 6 && !print->isVisible() && next->isVisible(); ++page)
            QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(print, Qt::LeftButton);
        if (opened.size() != 1) return "no report opened";
        QFile f(opened.front().toLocalFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }
};

}  // namespace

class SystemLocaleDatesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // The checks mean something only where the system's own date form is another.
        const QString system = QLocale::system().dateFormat(QLocale::ShortFormat);
        QVERIFY2(!system.startsWith("dd.MM."), qPrintable(system));
    }

    void listsAndReportsWriteDatesDayFirst_data() { editionRows(); }
    void listsAndReportsWriteDatesDayFirst() {
        QFETCH(Edition, edition);
        OchiqMaktab p{edition};
        QTRY_COMPARE(p.school.sinfsoni, 4);
        MainWindow& mw = p.mainWindow;
        QVERIFY(QTest::qWaitForWindowExposed(&mw));

        mw.showPage(MainWindow::ruyxatlar);
        ListsPage& lists = *mw.listsPage();
        named<QTabBar>(&lists, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        QTreeWidget* pupils = named<QTreeWidget>(&lists, "uquvchilist");
        QTRY_COMPARE(pupils->topLevelItemCount(), 3);
        QCOMPARE(ustun(pupils, 6), (QStringList{"05.01.2018", "20.12.2017", "01.02.2018"}));
        // Sorted by the dates the column shows, not as text or in the system's form.
        QHeaderView* h = pupils->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(6) + 5, h->height() / 2));
        const QStringList byDate{"20.12.2017", "05.01.2018", "01.02.2018"};
        const QStringList shown = ustun(pupils, 6);
        const QStringList backwards{byDate[2], byDate[1], byDate[0]};
        QVERIFY2(shown == byDate || shown == backwards, qPrintable(shown.join(' ')));
        const QString pupilReport = p.chopEt();
        for (const QString& date : byDate) QVERIFY2(pupilReport.contains(date), qPrintable(date));

        mw.showPage(MainWindow::almashtirishlar);
        QTreeWidget* substitutions = named<QTreeWidget>(mw.substitutionsPage(), "zamenlist");
        QCOMPARE(ustun(substitutions, 1), QStringList{"11.12.2024"});
        QVERIFY(p.chopEt().contains("11.12.2024"));
    }
};

QTEST_MAIN(SystemLocaleDatesTest)
#include "system_locale_dates_test.moc"
