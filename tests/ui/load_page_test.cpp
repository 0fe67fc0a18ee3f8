// The loads page driven as the user drives it: the three views with their toolbars and
// context-menu entries, the lesson list grouped by class, teacher and subject with its
// total, the curriculum grid with its in-place hours editor, the load statement, and the
// clear, delete and create commands with their questions.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <set>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/editing/lesson_deletion.h"
#include "engine/load/hour_texts.h"
#include "engine/load/name_lookup.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/subject_editor.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/transfer_wizard.h"
#include "ui/settings/preferences_file.h"
#include "ui/settings/settings_window.h"
#include "ui/widgets/list_look.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString namuna = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// Answers every message dialog with its first button, collecting the texts.
struct HarBiriga {
    HarBiriga() {
        timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [this] {
            auto* w = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible() || w == oxirgi) return;
            oxirgi = w;
            matnlar << matni(w);
            QPointer<MessageDialog> dialog(w);
            QMetaObject::invokeMethod(
                qApp, [dialog] { if (dialog && !dialog->buttons().isEmpty()) dialog->buttons().first()->click(); },
                Qt::QueuedConnection);
        });
        timer->start();
    }
    ~HarBiriga() { delete timer; }
    QStringList matnlar;
    QTimer* timer;
    QPointer<MessageDialog> oxirgi;
};

// The program started on the sample school, its loads page shown.
struct Namuna : Dastur {
    explicit Namuna(Edition ed = Edition::uz) : Dastur(ed) {
        boshlash({namuna});
        mainWindow.showPage(MainWindow::yuklamalar);
    }
    LoadPage& page() { return *mainWindow.loadPage(); }
    QString sanoq() { return mainWindow.statusText(1); }
};

// Whether the curriculum grid's hours list is shown on a cell.
bool hoursEditorShown(const LoadPage& p) {
    for (const QComboBox* c : p.findChildren<QComboBox*>("ComboBox2"))
        if (c->isVisible()) return true;
    return false;
}

// Visible buttons as name@position in button widths.
QStringList tugmalar(const LoadPage& p) {
    QStringList out;
    const int W = named<QToolButton>(&p, "SpeedButton6")->width();
    for (QToolButton* b : {named<QToolButton>(&p, "SpeedButton4"), named<QToolButton>(&p, "SpeedButton5"), named<QToolButton>(&p, "SpeedButton6"), named<QToolButton>(&p, "SpeedButton7"), named<QToolButton>(&p, "SpeedButton13"),
                           named<QToolButton>(&p, "SpeedButton8"), named<QToolButton>(&p, "SpeedButton44"), named<QToolButton>(&p, "SpeedButton10")})
        if (!b->isHidden()) out << b->objectName() + "@" + QString::number(b->x() / W);
    return out;
}

// The context menu's entries 0..8 shown.
QString menyu(const LoadPage& p) {
    QString out;
    for (QAction* a : {named<QAction>(&p, "Qoshish1"), named<QAction>(&p, "Malumotnitaxrirlash1"), named<QAction>(&p, "Yaratish2"), named<QAction>(&p, "Ochirish1"), named<QAction>(&p, "Nusxalash1"), named<QAction>(&p, "Sozlash3"),
                       named<QAction>(&p, "ekshirish1"), named<QAction>(&p, "Otkazish1"), named<QMenu>(&p, "PopupMenu1")->actions().at(8)})
        out += a->isVisible() ? '+' : '-';
    return out;
}

// Lesson numbers of the rows, each once, and every row carrying one.
std::set<int> darslari(const QTreeWidget* list) {
    std::set<int> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const int L = list->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        if (L <= 0) return {};
        out.insert(L);
    }
    return out;
}

QString katak(const QTableWidget* t, int row, int column) {
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// Half-hours as the total label writes them.
QString soat(long long yarim) { return QString::number(yarim / 2) + (yarim % 2 ? ",5" : ""); }

// What a key pressed in a view of the page brings up: the objectName of the window then
// waiting over the main window (closed again), "?" and the text of a message dialog
// (answered with its last button), or "" when nothing comes up.
QString tusi(Namuna& d, QWidget* view, const QKeySequence& key, const std::function<void()>& tanla = {}) {
    QString out;
    QPointer<QTimer> t = whenModal<MessageDialog>([&out](MessageDialog* m) {
        out = "?" + matni(m);
        m->buttons().last()->click();
    });
    d.mainWindow.activateWindow();
    view->setFocus();
    if (!QTest::qWaitFor([view] { return view->hasFocus(); })) {
        qWarning() << "no focus" << view << QApplication::activeWindow() << QApplication::focusWidget() << view->isVisible();
        return "no focus";
    }
    // Refills queued by the window closed last are done before the rows are chosen.
    deliverQueued();
    if (tanla) tanla();
    QTest::keySequence(QApplication::focusWidget(), key);
    deliverQueued();
    delete t.data();
    if (out.isEmpty()) out = closeOpenedWindow();
    return out;
}

}  // namespace

class LoadPageTest : public QObject {
    Q_OBJECT
private slots:
    void eachViewShowsItsButtonsAndMenuEntries() {
        Namuna d;
        LoadPage& p = d.page();
        QCOMPARE(tugmalar(p), (QStringList{"SpeedButton6@0", "SpeedButton7@1", "SpeedButton13@2", "SpeedButton10@3"}));
        QCOMPARE(menyu(p), QString("--+++---+"));
        QCOMPARE(named<QToolButton>(&p, "SpeedButton6")->text(), QString("Tozalash"));
        QVERIFY(named<QWidget>(&p, "Panel1")->isHidden() && named<QWidget>(&p, "Panel16")->isHidden());
        QCOMPARE(d.sanoq(), "Hammasi: " + QString::number(d.school.sinfsoni) + " ta");

        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        QCOMPARE(tugmalar(p), (QStringList{"SpeedButton4@0", "SpeedButton5@1", "SpeedButton6@2", "SpeedButton7@3",
                                           "SpeedButton13@4", "SpeedButton8@5", "SpeedButton10@6"}));
        QCOMPARE(menyu(p), QString("++-++-+-+"));
        QCOMPARE(named<QToolButton>(&p, "SpeedButton6")->text(), QString("O'chirish"));
        QVERIFY(!named<QWidget>(&p, "Panel1")->isHidden() && named<QWidget>(&p, "Panel16")->isHidden());
        // The filter strip starts right of the last button.
        QVERIFY(named<QWidget>(&p, "Panel1")->x() >= named<QToolButton>(&p, "SpeedButton10")->geometry().right());

        QTest::mouseClick(named<QPushButton>(&p, "Panel10"), Qt::LeftButton);
        const QStringList byOther{"SpeedButton4@0", "SpeedButton5@1", "SpeedButton6@2", "SpeedButton44@3", "SpeedButton10@4"};
        QCOMPARE(tugmalar(p), byOther);
        QCOMPARE(menyu(p), QString("++-+---++"));
        QTest::mouseClick(named<QPushButton>(&p, "Panel10"), Qt::LeftButton);
        QCOMPARE(tugmalar(p), byOther);

        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya);
        QCOMPARE(tugmalar(p), QStringList{"SpeedButton10@0"});
        QCOMPARE(menyu(p), QString("--------+"));
        QVERIFY(named<QWidget>(&p, "Panel1")->isHidden() && !named<QWidget>(&p, "Panel16")->isHidden());

        // From a grouping by teacher, back on the curriculum the transfer button is gone.
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::reja_);
        QCOMPARE(tugmalar(p), (QStringList{"SpeedButton6@0", "SpeedButton7@1", "SpeedButton13@2", "SpeedButton10@3"}));
        QCOMPARE(named<QToolButton>(&p, "SpeedButton6")->text(), QString("Tozalash"));
    }

    // Each key of the context menu does on each view what its entry, or the button whose
    // hint names the key, does there; with neither shown it does nothing: Ctrl+T, the
    // check's key on this page, never clears the timetable where the check is not offered.
    void menuKeysActOnTheViewShown() {
        Namuna d;
        LoadPage& p = d.page();
        WindowSet& w = d.windows;
        d.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.mainWindow));
        const QString nusxa = w.copyWizard->objectName(),
                      reja = w.curriculumUpdate->objectName(), dars = w.lessonEditor->objectName(),
                      utkazish = w.transferWizard->objectName();
        // On the lesson list of the first class: lessons from the curriculum ask first, the
        // check reports on that class.
        const QString sinf = q(d.school.sinfbaza[1].nomi);
        QCOMPARE(named<QComboBox>(&p, "Comsinf")->itemText(1), sinf);
        const QString yaratish = "?" + sinf + q(d.school.tx().loadPage.rejadanSinfSavol),
                      mos = "?" + sinf + q(d.school.tx().load.mosKeyin[1]);
        struct Holat {
            const char* nomi;
            std::function<QWidget*()> tayyorla;
            QStringList kutilgan;  // F7, F5, Ctrl+T, Ctrl+X, Ctrl+F4
        };
        const std::function<void()> birQator = [&p] {
            named<QTreeWidget>(&p, "syuk")->clearSelection();
            named<QTreeWidget>(&p, "syuk")->setCurrentItem(named<QTreeWidget>(&p, "syuk")->topLevelItem(0));
            named<QTreeWidget>(&p, "syuk")->topLevelItem(0)->setSelected(true);
        };
        const Holat holatlar[] = {
            {"curriculum", [&p] { named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::reja_); return static_cast<QWidget*>(named<QTableWidget>(&p, "reja")); },
             {reja, nusxa, "", "", ""}},
            {"lessons by class", [&p] { named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar); return static_cast<QWidget*>(named<QTreeWidget>(&p, "syuk")); },
             {yaratish, nusxa, mos, "", dars}},
            {"lessons by teacher", [&p] { QTest::mouseClick(named<QPushButton>(&p, "Panel10"), Qt::LeftButton); return static_cast<QWidget*>(named<QTreeWidget>(&p, "syuk")); },
             {"", "", "", utkazish, dars}},
            {"load statement",
             [&p] { named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya); return static_cast<QWidget*>(named<QTreeWidget>(&p, "Tarifikatsiya")); },
             {"", "", "", "", ""}},
        };
        const QKeySequence keys[] = {QKeySequence("F7"), QKeySequence("F5"), QKeySequence("Ctrl+T"), QKeySequence("Ctrl+X"),
                                     QKeySequence("Ctrl+F4")};
        for (const Holat& h : holatlar) {
            QWidget* view = h.tayyorla();
            QStringList natija;
            const int darslar = d.school.darssoni;
            // The commands act on one lesson of the list.
            for (const QKeySequence& key : keys) natija << tusi(d, view, key, view == named<QTreeWidget>(&p, "syuk") ? birQator : nullptr);
            QCOMPARE(natija, h.kutilgan);
            QCOMPARE(d.school.darssoni, darslar);  // nothing answered yes
        }

        // From another page the keys do nothing: the lists page's list carries the same menu.
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        QTreeWidget* list = named<QTreeWidget>(d.mainWindow.listsPage(), "sinflist");
        list->clearSelection();
        for (const char* key : {"F5", "Ctrl+X"}) QCOMPARE(tusi(d, list, QKeySequence(key)), QString());
    }

    void groupingCyclesAndListsEveryLessonOnceWithItsTotal() {
        Namuna d;
        LoadPage& p = d.page();
        const School& s = d.school;
        QCOMPARE(s.darssoni, 600);
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        QCOMPARE(named<QPushButton>(&p, "Panel10")->text(), QString("Sinf"));
        QCOMPARE(named<QComboBox>(&p, "Comsinf")->currentIndex(), 1);  // the alphabetically first class
        const int first = sinfNomidan(s, named<QComboBox>(&p, "Comsinf")->currentText().toStdString());
        for (int L : darslari(named<QTreeWidget>(&p, "syuk"))) QCOMPARE(int(s.darsbaza[L].sinf), first);
        QCOMPARE(int(darslari(named<QTreeWidget>(&p, "syuk")).size()), s.sinfdarslari[first].soni);

        long long yarim = 0;
        for (int L = 1; L <= s.darssoni; ++L) yarim += s.darsbaza[L].haftasoat[1];
        const QStringList order{"Sinf", "Ustoz", "Fan"};
        const std::array<QComboBox*, 3> filters{named<QComboBox>(&p, "Comsinf"), named<QComboBox>(&p, "Comustoz"), named<QComboBox>(&p, "Comfan")};
        for (int step = 0; step < 3; ++step) {
            QCOMPARE(named<QPushButton>(&p, "Panel10")->text(), order[step]);
            for (int f = 0; f < 3; ++f) QCOMPARE(filters[f]->isHidden(), f != step);
            filters[step]->setCurrentIndex(0);  // " [Hammasi]"
            QCOMPARE(darslari(named<QTreeWidget>(&p, "syuk")).size(), std::size_t(600));
            QCOMPARE(named<QLabel>(&p, "Label4")->text(), soat(yarim) + " soat");
            QCOMPARE(d.sanoq(), QString("Hammasi: 600 ta"));
            QTest::mouseClick(named<QPushButton>(&p, "Panel10"), Qt::LeftButton);
        }
        QCOMPARE(named<QPushButton>(&p, "Panel10")->text(), QString("Sinf"));

        // One teacher: every lesson in which the teacher teaches any group, and the load
        // statement follows the teacher. A press on the switch's frame works it too.
        QTest::mousePress(named<QFrame>(&p, "Shape3"), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(named<QPushButton>(&p, "Panel10")->text(), QString("Ustoz"));
        named<QComboBox>(&p, "Comustoz")->setCurrentIndex(2);
        const int t = ustozNomidan(s, named<QComboBox>(&p, "Comustoz")->currentText().toStdString());
        std::set<int> own;
        for (int L = 1; L <= s.darssoni; ++L)
            for (int g = 1; g <= s.darsbaza[L].guruhsoni; ++g)
                if (s.darsbaza[L].guruhlar[g].ustoz == t) own.insert(L);
        QCOMPARE(darslari(named<QTreeWidget>(&p, "syuk")), own);
        QCOMPARE(named<QComboBox>(&p, "ComboBox9")->currentText(), named<QComboBox>(&p, "Comustoz")->currentText());
        // A lesson of several groups shows one row per group, all with its number.
        int rows = 0;
        for (int L : own) rows += std::max<int>(1, s.darsbaza[L].guruhsoni);
        QCOMPARE(named<QTreeWidget>(&p, "syuk")->topLevelItemCount(), rows);
        // The step arrows move the filter and refill.
        named<QToolButton>(&p, "UpDown3")->click();
        QCOMPARE(named<QComboBox>(&p, "Comustoz")->currentIndex(), 3);
        QVERIFY(darslari(named<QTreeWidget>(&p, "syuk")) != own);
        named<QToolButton>(&p, "UpDown4")->click();
        QCOMPARE(darslari(named<QTreeWidget>(&p, "syuk")), own);
    }

    void loadStatementOfTheChosenTeacher() {
        Namuna d;
        LoadPage& p = d.page();
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya);
        QTreeWidget* list = named<QTreeWidget>(&p, "Tarifikatsiya");
        QVERIFY(list->topLevelItemCount() > 4);
        const int n = list->topLevelItemCount();
        QCOMPARE(list->topLevelItem(n - 4)->text(2), QString("Jami:"));
        QVERIFY(list->topLevelItem(n - 4)->font(2).bold());
        QCOMPARE(list->topLevelItem(n - 3)->text(1), QString("Eslatma:"));
        QCOMPARE(d.sanoq(), "Hammasi: " + QString::number(n - 4) + " ta");
        const QString before = list->topLevelItem(0)->text(1) + list->topLevelItem(n - 4)->text(3);
        named<QToolButton>(&p, "UpDown13")->click();
        QCOMPARE(named<QComboBox>(&p, "ComboBox9")->currentIndex(), 1);
        QCOMPARE(d.mainWindow.ustoztanlov, ustozNomidan(d.school, named<QComboBox>(&p, "ComboBox9")->currentText().toStdString()));
        named<QToolButton>(&p, "UpDown14")->click();
        named<QToolButton>(&p, "UpDown14")->click();  // on the first teacher: stays, rebuilt
        QCOMPARE(named<QComboBox>(&p, "ComboBox9")->currentIndex(), 0);
        QCOMPARE(list->topLevelItem(0)->text(1) + list->topLevelItem(list->topLevelItemCount() - 4)->text(3), before);
    }

    // The hours column holds its texts whole for every teacher, the bold total ("Jami:
    // 610,5 / 16,5") included, in both editions and after the list font grows.
    void loadStatementHoursShowWhole_data() {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("uz") << Edition::uz;
        QTest::newRow("ru") << Edition::ru;
    }
    void loadStatementHoursShowWhole() {
        QFETCH(Edition, edition);
        Namuna d(edition);
        d.school.yuklamaXaftalari.xaftalar = 37;  // a long year makes the longest totals
        LoadPage& p = d.page();
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya);
        QTreeWidget* list = named<QTreeWidget>(&p, "Tarifikatsiya");
        QComboBox* teachers = named<QComboBox>(&p, "ComboBox9");
        auto allWhole = [&](const QString& when) {
            for (int t = 0; t < teachers->count(); ++t) {
                teachers->setCurrentIndex(t);
                p.showTeacherLoad();
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* row = list->topLevelItem(i);
                    // The text, the item's margins either side and a pixel of air.
                    const QFont font = row->font(3).resolve(list->font());  // as the view draws it
                    const int need = QFontMetrics(font).horizontalAdvance(row->text(3)) + 8;
                    if (need > list->columnWidth(3))
                        return QStringLiteral("%1, %2: \"%3\" needs %4 px of %5").arg(when, teachers->itemText(t), row->text(3))
                            .arg(need).arg(list->columnWidth(3));
                }
            }
            return QString();
        };
        QCOMPARE(allWhole("as started"), QString());
        ListFont larger;
        larger.font = list->font();
        larger.font.setPointSizeF(larger.font.pointSizeF() + 3);
        p.setListFont(larger);
        QCOMPARE(allWhole("larger font"), QString());
        QCOMPARE(list->columnWidth(3) >= 80, true);
    }

    // OK in the settings window (its button, or Escape, which acts as OK) with other weeks
    // shows the load statement for them at once: as choosing its teacher again shows it.
    void theLoadStatementFollowsTheWeeksAtOk_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<bool>("escape");
        for (Edition ed : {Edition::uz, Edition::ru})
            for (bool escape : {false, true})
                QTest::newRow(qPrintable(QString("%1, %2").arg(ed == Edition::uz ? "uz" : "ru", escape ? "Escape" : "OK")))
                    << ed << escape;
    }
    void theLoadStatementFollowsTheWeeksAtOk() {
        QFETCH(Edition, edition);
        QFETCH(bool, escape);
        Namuna d(edition);
        // The weeks OK writes go to a file of this check's own, not to the one the later
        // checks of this program read.
        QTemporaryDir preferences;
        d.windows.preferences->yul = preferences.filePath("Parametrlar.ini");
        LoadPage& p = d.page();
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya);
        QTreeWidget* list = named<QTreeWidget>(&p, "Tarifikatsiya");
        QComboBox* teachers = named<QComboBox>(&p, "ComboBox9");
        teachers->setCurrentIndex(1);
        QVERIFY(list->topLevelItemCount() > 4);  // a teacher with lessons, whose hours count the weeks
        const QStringList before = ustun(list, 3);

        SettingsWindow* settings = d.windows.settingsWindow;
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        QVERIFY(waitsOver(&d.mainWindow, settings));
        QSpinBox* weeks = named<QSpinBox>(settings, "SpinEdit20");
        weeks->setValue(weeks->value() + 7);
        if (escape) QTest::keyClick(settings, Qt::Key_Escape);
        else named<QPushButton>(settings, "Button2")->click();
        QVERIFY(backTo(&d.mainWindow));
        const QStringList shown = ustun(list, 3);

        named<QToolButton>(&p, "UpDown13")->click();
        named<QToolButton>(&p, "UpDown14")->click();
        QCOMPARE(teachers->currentIndex(), 1);
        QCOMPARE(shown, ustun(list, 3));
        QVERIFY2(shown != before, qPrintable(shown.join(" | ")));
    }

    // OK in the settings window puts the toolbar style in force again; each view keeps its own
    // buttons, the delete button's caption and its filter strip, with no view switch after.
    void eachViewKeepsItsToolbarAfterSettingsOk_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("view");
        for (Edition ed : {Edition::uz, Edition::ru})
            for (int view : {int(LoadPage::reja_), int(LoadPage::darslar), int(LoadPage::tarifikatsiya)})
                QTest::newRow(qPrintable(QString("%1, view %2").arg(ed == Edition::uz ? "uz" : "ru").arg(view))) << ed << view;
    }
    void eachViewKeepsItsToolbarAfterSettingsOk() {
        QFETCH(Edition, edition);
        QFETCH(int, view);
        Namuna d(edition);
        QTemporaryDir preferences;
        d.windows.preferences->yul = preferences.filePath("Parametrlar.ini");
        LoadPage& p = d.page();
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(view);
        const auto holat = [&p] {
            return tugmalar(p).join(' ') + " | " + named<QToolButton>(&p, "SpeedButton6")->text() + " | " +
                   (named<QWidget>(&p, "Panel1")->isHidden() ? "-" : "filter") + " " +
                   (named<QWidget>(&p, "Panel16")->isHidden() ? "-" : "teacher");
        };
        const QString before = holat();
        SettingsWindow* settings = d.windows.settingsWindow;
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        QVERIFY(waitsOver(&d.mainWindow, settings));
        named<QPushButton>(settings, "Button2")->click();
        QVERIFY(backTo(&d.mainWindow));
        QCOMPARE(holat(), before);
    }

    void curriculumGridShowsTheHoursAndTheEditorTotalsThem() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        QTableWidget* reja = named<QTableWidget>(&p, "reja");
        QCOMPARE(reja->rowCount(), s.fansoni + 2);
        QCOMPARE(reja->columnCount(), s.sinfsoni + 4);
        long long all = 0;
        for (int f = 1; f <= s.fansoni; ++f)
            for (int c = 1; c <= s.sinfsoni; ++c) all += s.fanbaza[f].uquvreja[c];
        QVERIFY(all > 0);
        QCOMPARE(katak(reja, 1, 3), " " + soat(all));
        QCOMPARE(katak(reja, 0, 3), QString(" Jami:"));
        // Every cell shows its record's hours, found by the names of its row and column.
        for (int r = 2; r < reja->rowCount(); ++r)
            for (int k = 4; k < reja->columnCount(); ++k) {
                const int f = fanNomidan(s, katak(reja, r, 2).mid(1).toStdString());
                const int c = sinfNomidan(s, katak(reja, 1, k).mid(1).toStdString());
                QCOMPARE(katak(reja, r, k), q(soatMatni(s.fanbaza[f].uquvreja[c])));
            }

        // An empty row: "0,5" chosen in two of its classes gives the row total " 1".
        const int row = 2;
        const int fan = fanNomidan(s, katak(reja, row, 2).mid(1).toStdString());
        for (int c = 1; c <= s.sinfsoni; ++c) s.fanbaza[fan].uquvreja[c] = 0;
        d.mainWindow.refreshCurriculum();
        QCOMPARE(katak(reja, row, 3), QString(" "));
        s.uzgardi = 0;
        for (int k : {4, 5}) {
            reja->setCurrentCell(row, k);
            QVERIFY(named<QComboBox>(&p, "ComboBox2")->isVisible());
            QCOMPARE(named<QComboBox>(&p, "ComboBox2")->currentIndex(), 0);
            named<QComboBox>(&p, "ComboBox2")->setCurrentIndex(1);
            emit named<QComboBox>(&p, "ComboBox2")->activated(1);
            QCOMPARE(katak(reja, row, k), QString(" 0,5"));
        }
        reja->setCurrentCell(row + 1, 4);  // the edit ends where another cell is chosen
        QVERIFY(named<QComboBox>(&p, "ComboBox2")->isVisible());
        QCOMPARE(katak(reja, row, 3), QString(" 1"));
        QCOMPARE(s.fanbaza[fan].uquvreja[sinfNomidan(s, katak(reja, 1, 5).mid(1).toStdString())], 1);
        // The edit is a change of the document.
        QCOMPARE(s.uzgardi, uint8_t(1));
        // Item 0 empties the cell and stores 0; the totals it touches show " 0" for zero.
        reja->setCurrentCell(row, 4);
        named<QComboBox>(&p, "ComboBox2")->setCurrentIndex(0);
        p.endHoursEdit();
        QVERIFY(!hoursEditorShown(p));
        QCOMPARE(katak(reja, row, 4), QString());
        QCOMPARE(katak(reja, row, 3), QString(" 0,5"));
        // Header cells cannot be edited.
        reja->setCurrentCell(1, 4);
        QVERIFY(!hoursEditorShown(p));
    }

    // The curriculum grid keeps one order of its classes all session, the order the lists
    // page gives its class list once it has tidied it (by name): from the start, while the
    // list still stands in the document's own order, and after every edit that lays the
    // frame again, the class list sorted by another column or not.
    void theCurriculumGridKeepsOneClassOrderAllSession_data() { editionRows(); }
    void theCurriculumGridKeepsOneClassOrderAllSession() {
        QFETCH(Edition, edition);
        Namuna d(edition);
        QTableWidget* reja = named<QTableWidget>(&d.page(), "reja");
        const auto columns = [reja] {
            QStringList v;
            for (int k = 4; k < reja->columnCount(); ++k) v << katak(reja, 1, k).mid(1);
            return v;
        };
        const QStringList atStart = columns();
        ListsPage* lists = d.mainWindow.listsPage();
        QTreeWidget* classList = listOfTab(lists, ListsPage::sinflar);
        // The example keeps 5-V before 5-G; entering the lists page tidies the class list.
        QVERIFY(ustun(classList, 1).indexOf("5-V") < ustun(classList, 1).indexOf("5-G"));
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        const QStringList tidied = ustun(classList, 1);
        QVERIFY(tidied.indexOf("5-G") < tidied.indexOf("5-V"));
        QCOMPARE(atStart, tidied);

        const auto enter = [&d](QDialog* editor, const char* box) {
            QTest::keyClick(named<QLineEdit>(editor, box), Qt::Key_Return);
            QTRY_VERIFY(backTo(&d.mainWindow));
        };
        struct Edit {
            const char* name;
            std::function<void()> make;
        };
        const Edit edits[] = {
            {"a class changed",
             [&] {
                 QVERIFY(changeRow(&d.mainWindow, lists, ListsPage::sinflar, 3, d.windows.classEditor));
                 enter(d.windows.classEditor, "Memo1");
             }},
            {"a subject changed",
             [&] {
                 QVERIFY(changeRow(&d.mainWindow, lists, ListsPage::fanlar, 3, d.windows.subjectEditor));
                 enter(d.windows.subjectEditor, "Edit1");
             }},
            {"a class changed in the class list sorted by pupils",
             [&] {
                 QTreeWidget* list = showListOfTab(lists, ListsPage::sinflar);
                 QHeaderView* header = list->header();
                 QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                   QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
                 QVERIFY(ustun(classList, 1) != tidied);
                 QVERIFY(changeRow(&d.mainWindow, lists, ListsPage::sinflar, 3, d.windows.classEditor));
                 enter(d.windows.classEditor, "Memo1");
             }},
        };
        for (const Edit& e : edits) {
            d.mainWindow.showPage(MainWindow::ruyxatlar);
            e.make();
            if (QTest::currentTestFailed()) return;
            d.mainWindow.showPage(MainWindow::yuklamalar);
            QVERIFY2(columns() == tidied, e.name);
        }
    }

    void clearingTheCurriculumAsksFirst() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        const ShellTexts& t = s.tx().shell;
        const QString total = katak(named<QTableWidget>(&p, "reja"), 1, 3);
        {
            BirXilJavoblar no(t.tugmaYuq);
            named<QToolButton>(&p, "SpeedButton6")->click();
            QCOMPARE(no.matnlar, QStringList{q(s.tx().loadPage.rejaTozalashSavol)});
        }
        QCOMPARE(katak(named<QTableWidget>(&p, "reja"), 1, 3), total);
        QCOMPARE(s.uzgardi, uint8_t(0));
        {
            BirXilJavoblar yes(t.tugmaHa);
            named<QToolButton>(&p, "SpeedButton6")->click();
        }
        QCOMPARE(katak(named<QTableWidget>(&p, "reja"), 1, 3), QString(" "));
        long long all = 0;
        for (int f = 1; f <= s.fansoni; ++f)
            for (int c = 1; c <= s.sinfsoni; ++c) all += s.fanbaza[f].uquvreja[c];
        QCOMPARE(all, 0LL);
        QCOMPARE(s.uzgardi, uint8_t(1));
    }

    void deletingTheSelectedLessons() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        const ShellTexts& t = s.tx().shell;
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        {
            BirXilJavoblar ok(t.tugmaOk);
            named<QToolButton>(&p, "SpeedButton6")->click();
            QCOMPARE(ok.matnlar, QStringList{q(s.tx().loadPage.uchirishTanlanmadi)});
        }
        QCOMPARE(s.darssoni, 600);
        QCOMPARE(s.uzgardi, uint8_t(0));

        // Two rows of one lesson and a row of another: two lessons go.
        const int n = named<QTreeWidget>(&p, "syuk")->topLevelItemCount();
        QVERIFY(n >= 3);
        const int a = named<QTreeWidget>(&p, "syuk")->topLevelItem(0)->data(0, Qt::UserRole).toInt();
        const int b = named<QTreeWidget>(&p, "syuk")->topLevelItem(n - 1)->data(0, Qt::UserRole).toInt();
        named<QTreeWidget>(&p, "syuk")->topLevelItem(0)->setSelected(true);
        named<QTreeWidget>(&p, "syuk")->topLevelItem(n - 1)->setSelected(true);
        for (int i = 1; i < n; ++i)
            if (named<QTreeWidget>(&p, "syuk")->topLevelItem(i)->data(0, Qt::UserRole).toInt() == a) named<QTreeWidget>(&p, "syuk")->topLevelItem(i)->setSelected(true);
        QVERIFY(a != b);
        const int before = named<QTreeWidget>(&p, "syuk")->topLevelItemCount();
        int ownRows = 0;
        for (int i = 0; i < n; ++i) {
            const int L = named<QTreeWidget>(&p, "syuk")->topLevelItem(i)->data(0, Qt::UserRole).toInt();
            ownRows += L == a || L == b;
        }
        {
            BirXilJavoblar no(t.tugmaYuq);
            named<QToolButton>(&p, "SpeedButton6")->click();
            QCOMPARE(no.matnlar, QStringList{q(s.tx().loadPage.uchirishSavol[1])});
        }
        QCOMPARE(s.darssoni, 600);
        QCOMPARE(s.uzgardi, uint8_t(1));  // marked before the question
        {
            BirXilJavoblar yes(t.tugmaHa);
            named<QToolButton>(&p, "SpeedButton6")->click();
        }
        QCOMPARE(s.darssoni, 598);
        QCOMPARE(named<QTreeWidget>(&p, "syuk")->topLevelItemCount(), before - ownRows);
        QCOMPARE(d.sanoq(), "Hammasi: " + QString::number(darslari(named<QTreeWidget>(&p, "syuk")).size()) + " ta");
        for (int L : darslari(named<QTreeWidget>(&p, "syuk"))) QVERIFY(L <= s.darssoni);
    }

    void lessonsFromTheCurriculumAddTheVacancyFirst() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        const ShellTexts& t = s.tx().shell;
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        // A class whose lessons are gone, and a subject no teacher has as main subject.
        const int c = sinfNomidan(s, named<QComboBox>(&p, "Comsinf")->currentText().toStdString());
        for (int u = 1; u <= s.ustozsoni; ++u)
            if (s.ustozbaza[u].familiya == "Vakant") s.ustozbaza[u].familiya = "Vakantlar";
        s.vakantindeks = 0;
        const int teachers = s.ustozsoni;
        named<QTreeWidget>(&p, "syuk")->selectAll();
        {
            BirXilJavoblar yes(t.tugmaHa);
            named<QToolButton>(&p, "SpeedButton6")->click();
        }
        QCOMPARE(named<QTreeWidget>(&p, "syuk")->topLevelItemCount(), 0);
        const int lessons = s.darssoni;
        int expected = 0;
        for (int f = 1; f <= s.fansoni; ++f) expected += s.fanbaza[f].uquvreja[c] != 0;
        QVERIFY(expected > 0);
        for (int u = 1; u <= s.ustozsoni; ++u) s.ustozbaza[u].asosiyfan = 0;
        s.uzgardi = 0;
        named<QToolButton>(&p, "SpeedButton13")->click();  // no row shown: no question
        QCOMPARE(s.ustozsoni, teachers + 1);
        QCOMPARE(s.vakantindeks, teachers + 1);
        QCOMPARE(s.darssoni, lessons + expected);
        QCOMPARE(named<QTreeWidget>(&p, "syuk")->topLevelItemCount(), expected);
        for (int L : darslari(named<QTreeWidget>(&p, "syuk"))) QCOMPARE(int(s.darsbaza[L].guruhlar[1].ustoz), s.vakantindeks);
        QCOMPARE(s.uzgardi, uint8_t(1));
        // Again: everything is covered, and the question comes first.
        {
            BirXilJavoblar yes(t.tugmaHa);
            named<QToolButton>(&p, "SpeedButton13")->click();
            QCOMPARE(yes.matnlar.size(), 1);
        }
        QCOMPARE(s.darssoni, lessons + expected);
    }

    // The vacancy teacher is added before the question; declined, the count under the
    // lesson list still counts its lessons, not the teachers.
    void lessonsFromTheCurriculumDeclinedKeepTheListsCount() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        for (int u = 1; u <= s.ustozsoni; ++u)
            if (s.ustozbaza[u].familiya == "Vakant") s.ustozbaza[u].familiya = "Vakantlar";
        s.vakantindeks = 0;
        const int teachers = s.ustozsoni, lessons = s.darssoni;
        QTreeWidget* list = named<QTreeWidget>(&p, "syuk");
        const QString count = "Hammasi: " + QString::number(darslari(list).size()) + " ta";
        QVERIFY(darslari(list).size() > 0 && int(darslari(list).size()) != teachers + 1);
        QCOMPARE(d.sanoq(), count);
        {
            BirXilJavoblar no(s.tx().shell.tugmaYuq);
            named<QToolButton>(&p, "SpeedButton13")->click();
            QCOMPARE(no.matnlar.size(), 1);
        }
        QCOMPARE(s.ustozsoni, teachers + 1);
        QCOMPARE(s.darssoni, lessons);
        QCOMPARE(d.sanoq(), count);
    }

    void lessonsFromTheCurriculumRefusedWithoutTheVacancy() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        named<QComboBox>(&p, "Comsinf")->setCurrentIndex(0);
        for (int u = 1; u <= s.ustozsoni; ++u) {
            if (s.ustozbaza[u].familiya == "Vakant") s.ustozbaza[u].familiya = "Vakantlar";
            s.ustozbaza[u].asosiyfan = 0;
        }
        s.vakantindeks = 0;
        // A full teacher table, so "Vakant" cannot be added, and a class whose lessons
        // cover nothing of its curriculum.
        while (s.ustozsoni < maxUstoz) s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())].familiya = QString("U%1").arg(s.ustozsoni).toStdString();
        const int c = s.darsbaza[1].sinf;
        long long hours = 0;
        for (int f = 1; f <= s.fansoni; ++f) hours += s.fanbaza[f].uquvreja[c];
        QVERIFY(hours > 0);
        for (int L = 1; L <= s.darssoni; ++L)
            if (s.darsbaza[L].sinf == c) s.darsbaza[L].guruhsoni = 0;
        const int lessons = s.darssoni;
        HarBiriga first;  // the full table, the question, the refusal
        named<QToolButton>(&p, "SpeedButton13")->click();
        QCOMPARE(s.darssoni, lessons);
        QCOMPARE(s.ustozsoni, maxUstoz);
        QCOMPARE(first.matnlar.size(), 3);
        QCOMPARE(first.matnlar[1], q(s.tx().loadPage.rejadanMaktabSavol));
        QCOMPARE(first.matnlar[2], q(s.tx().load.vakantYuq));
    }

    void enteringThePageShowsTheLessonsAsTheyAreNow() {
        Namuna d;
        LoadPage& p = d.page();
        School& s = d.school;
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        // From the rooms page the page switch leaves the lesson list as it was; lessons
        // deleted meanwhile must not stay listed under numbers that now name others.
        named<QTabWidget>(d.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(2);
        const int c = sinfNomidan(s, named<QComboBox>(&p, "Comsinf")->currentText().toStdString());
        QVERIFY(c > 0);
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        // Entering the lists page on its classes tab starts the class filter from " [Hammasi]".
        QCOMPARE(named<QComboBox>(&p, "Comsinf")->currentIndex(), 0);
        const int L = s.sinfdarslari[c].ruyxat[1];
        yuklamaniuchirish(s, {L});
        d.mainWindow.showPage(MainWindow::yuklamalar);
        QTRY_COMPARE(int(darslari(named<QTreeWidget>(&p, "syuk")).size()), s.darssoni);
        for (int k : darslari(named<QTreeWidget>(&p, "syuk"))) QVERIFY(k >= 1 && k <= s.darssoni);
    }

    void anEmptySchoolShowsEmptyViews() {
        Dastur d;
        d.boshlash();
        d.mainWindow.showPage(MainWindow::yuklamalar);
        LoadPage& p = *d.mainWindow.loadPage();
        QCOMPARE(named<QTableWidget>(&p, "reja")->rowCount(), 2);
        QCOMPARE(named<QTableWidget>(&p, "reja")->columnCount(), 4);
        QCOMPARE(katak(named<QTableWidget>(&p, "reja"), 1, 3), QString(" "));
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        QCOMPARE(named<QComboBox>(&p, "Comsinf")->currentIndex(), 0);
        QCOMPARE(named<QTreeWidget>(&p, "syuk")->topLevelItemCount(), 0);
        QCOMPARE(named<QLabel>(&p, "Label4")->text(), QString("0 soat"));
        QCOMPARE(d.mainWindow.statusText(1), QString("Hammasi: 0 ta"));
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya);
        QCOMPARE(named<QTreeWidget>(&p, "Tarifikatsiya")->topLevelItemCount(), 4);
        QCOMPARE(named<QTreeWidget>(&p, "Tarifikatsiya")->topLevelItem(0)->text(3), QString("0 / 0"));
        QCOMPARE(d.mainWindow.statusText(1), QString("Hammasi: 0 ta"));
    }

    void russianEditionCaptions() {
        Namuna d(Edition::ru);
        LoadPage& p = d.page();
        QCOMPARE(katak(named<QTableWidget>(&p, "reja"), 0, 3), QString(" Все:"));
        QCOMPARE(named<QToolButton>(&p, "SpeedButton6")->text(), QString("Стереть"));
        named<QTabBar>(&p, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        QCOMPARE(named<QPushButton>(&p, "Panel10")->text(), QString("Класс"));
        QCOMPARE(named<QToolButton>(&p, "SpeedButton6")->text(), QString("Удалить"));
        QVERIFY(named<QLabel>(&p, "Label4")->text().endsWith(" час"));
        named<QPushButton>(&p, "Panel10")->click();
        QCOMPARE(named<QPushButton>(&p, "Panel10")->text(), QString("Учитель"));
        QVERIFY(named<QLabel>(&p, "Label4")->text().endsWith(" час"));  // the Russian edition counts hours in Russian
        QVERIFY(!named<QLabel>(&p, "Label4")->text().contains(QStringLiteral("soat")));
    }
};

QTEST_MAIN(LoadPageTest)
#include "load_page_test.moc"
