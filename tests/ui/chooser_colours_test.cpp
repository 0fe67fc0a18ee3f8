// The class and teacher choosers' tabs say whether each class or teacher has every lesson
// placed. Every command that changes placements leaves them true on the screen at once,
// whichever page it runs from.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "document_fixture.h"
#include "timetable_commands.h"
#include "engine/load/lesson_index.h"
#include "ui/builder/search_window.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/load/load_page.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The small school in a six-day week (its 7-B lesson stands on Saturday) plus Botirov, who
// teaches 5-A one unplaced Matematika hour: 7-B and Karimov have every lesson placed, 5-A
// and Botirov do not.
School maktab() {
    School s = kichikMaktab();
    s.sozlamalar.ishkuni = 6;
    ustoztype& botirov = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
    botirov.familiya = "Botirov";
    for (int d = 1; d <= ishKunlari; ++d)
        for (int p = 1; p <= soatlar; ++p) botirov.jadval[d].soatlar[p].toqish = botirov.jadval[d].soatlar[p].juftish = 1;
    darstype& dars = s.darsbaza[static_cast<std::size_t>(s.yangiDars())];
    dars.sinf = 2;  // 5-A
    dars.juftligi = s.tx().words.chiziq;
    dars.guruhsoni = 1;
    dars.haftasoat[1] = 2;
    dars.guruhlar[1].ustoz = static_cast<uint8_t>(s.ustozsoni);
    dars.guruhlar[1].fan = 1;
    dars.guruhlar[1].urni = s.tx().words.chiziq;
    rebuildLessonLists(s);
    s.uzgardi = 0;
    return s;
}

enum class Command { clear, searchAccept, eraseWizard, deleteOnLoads };

// The colour the screen shows inside tab `text` of `tabs`, away from its name: what was
// last painted there, not what a fresh paint would give.
QColor shownColour(QTabBar* tabs, const QString& text) {
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == text) index = i;
    if (index < 0) qFatal("no tab %s", qPrintable(text));
    const QRect r = tabs->tabRect(index);
    const QPoint at = tabs->mapTo(tabs->window(), QPoint(r.right() - 3, r.top() + 3));
    const QImage shot = tabs->screen()->grabWindow(tabs->window()->winId(), at.x(), at.y(), 1, 1).toImage();
    return shot.pixelColor(0, 0);
}

}  // namespace

class ChooserColoursTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
    }

    void tabsShowThePlacementsEveryCommandLeaves_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("view");   // the timetable view whose tabs are looked at
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("completeAfter");
        const int classes = TimetablePage::sinflar, teachers = TimetablePage::ustozlar;
        QTest::newRow("clear, class page") << Command::clear << classes << "7-B" << false;
        QTest::newRow("search accept, class page") << Command::searchAccept << classes << "5-A" << true;
        QTest::newRow("search accept, teacher page") << Command::searchAccept << teachers << "Botirov" << true;
        QTest::newRow("erase wizard") << Command::eraseWizard << classes << "7-B" << false;
        QTest::newRow("lesson deleted on the loads page") << Command::deleteOnLoads << classes << "5-A" << true;
    }
    void tabsShowThePlacementsEveryCommandLeaves() {
        QFETCH(Command, command);
        QFETCH(int, view);
        QFETCH(QString, tab);
        QFETCH(bool, completeAfter);
        const QString path = dir.filePath(QStringLiteral("%1.kvt").arg(QTest::currentDataTag()));
        QVERIFY(hujjatYoz(maktab(), path));
        Dastur d;
        d.mainWindow.resize(1300, 900);
        d.boshlash({path});
        QTRY_COMPARE(d.school.darssoni, 2);
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow));
        TimetablePage& page = *d.mainWindow.timetablePage();
        auto* views = named<QTabWidget>(&page, "TabbedNotebook2");
        auto showTimetable = [&] {
            d.mainWindow.showPage(MainWindow::darsJadvali);
            views->setCurrentIndex(view);
        };
        showTimetable();
        // Another class or teacher is chosen: the chosen tab has a colour of its own.
        auto* chooser = named<QComboBox>(&page, view == TimetablePage::sinflar ? "ComboBox4" : "ComboBox5");
        chooser->setCurrentIndex(chooser->findText(view == TimetablePage::sinflar ? "9-V" : "Vakant"));
        emit chooser->activated(chooser->currentIndex());
        QTabBar* tabs = named<QTabBar>(&page, view == TimetablePage::sinflar ? "TabControl4" : "TabControl5");
        // As on a desktop whose palette looks the same in an inactive window: the dialogs
        // coming and going repaint nothing.
        QPalette same = tabs->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            same.setColor(QPalette::Inactive, QPalette::ColorRole(role), same.color(QPalette::Active, QPalette::ColorRole(role)));
        tabs->setPalette(same);
        const QColor complete = page.swatch(4), incomplete = page.swatch(5);
        QTRY_COMPARE(shownColour(tabs, tab), completeAfter ? incomplete : complete);

        switch (command) {
        case Command::clear:
            answerYes();
            named<QAction>(&d.mainWindow, "Darsjadvalinitozalash1")->trigger();  // Ctrl+T
            QTRY_VERIFY(backTo(&d.mainWindow));
            break;
        case Command::searchAccept:
            // Seen behind the window while it stays open.
            acceptSearch(d, view == TimetablePage::sinflar ? "SpeedButton28" : "SpeedButton33",
                         [&] { QTRY_COMPARE(shownColour(tabs, tab), complete); });
            break;
        case Command::eraseWizard:
            runLockWizard(d, "SpeedButton42");
            showTimetable();
            break;
        case Command::deleteOnLoads:
            deleteFirstLessonOnLoads(d, "5-A");
            QCOMPARE(d.school.darssoni, 1);
            showTimetable();
            break;
        }
        if (QTest::currentTestFailed()) return;
        deliverQueued();
        QCOMPARE(shownColour(tabs, tab), completeAfter ? complete : incomplete);
    }
};

QTEST_MAIN(ChooserColoursTest)
#include "chooser_colours_test.moc"
