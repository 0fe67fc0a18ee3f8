// The pick lists of every window follow the school: the four refills, their order, their
// first items, the tab strips beside the selectors, the room grids and the class picker.
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <map>

#include "document_fixture.h"
#include "ui/editing/room_choice_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/pick_lists.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitutions_page.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Returns the item texts of a combo box, in order.
QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}
// Returns the tab texts of a strip, in order.
QStringList tabs(const QTabBar* t) {
    QStringList out;
    for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
    return out;
}
// Returns the row texts of a list widget, in order.
QStringList rows(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// A program holding the small school, its lists page filled and every pick list refilled.
struct Tuldirilgan : Dastur {
    // The lists page is filled before the refills. The refills read its rows: the copy wizard
    // below follows the class list's row order.
    Tuldirilgan() {
        school = kichikMaktab();
        ruyxatlarniTuldirish(mainWindow);
        refillAll();
    }
    // Runs all four refills, the same calls the main window makes for classes, subjects, rooms and
    // teachers.
    void refillAll() {
        mainWindow.refillClassLists();
        mainWindow.refillSubjectLists();
        mainWindow.refillRoomLists();
        mainWindow.refillTeacherLists();
    }
    // Returns the window as type W, or null when it is not a W.
    template <class W>
    W* oyna(QWidget* w) {
        return qobject_cast<W*>(w);
    }
};

}  // namespace

class PickListsTest : public QObject {
    Q_OBJECT
private slots:
    // The sorted boxes expect "aliyeva D." before "Karimov A.B.", so letter case does not decide
    // the order. Filter boxes lead with " [Hammasi]" and select it. The pupil editor's class box
    // has no all item and no selection (-1).
    void sortedListsStartWithAllAndSelectIt() {
        Tuldirilgan p;
        const QString all = " [Hammasi]";
        const QStringList classes = {"1-R", "5-A", "7-B", "9-V"};
        const QStringList teachers = {"aliyeva D.", "Karimov A.B.", "Vakant"};
        LoadPage& load = *p.mainWindow.loadPage();
        TimetablePage& grids = *p.mainWindow.timetablePage();
        // Each case gives a box, its expected items and its expected current index.
        struct Case {
            QComboBox* combo;
            QStringList expected;
            int selected;
        };
        const Case cases[] = {
            {named<QComboBox>(&load, "Comsinf"), QStringList{all} + classes, 0},
            {named<QComboBox>(p.mainWindow.listsPage(), "ComboBox1"), QStringList{all} + classes, 0},
            {named<QComboBox>(p.oyna<PupilEditor>(p.windows.pupilEditor), "ComboBox3"), classes, -1},
            {named<QComboBox>(&grids, "ComboBox4"), classes, 0},
            {named<QComboBox>(&load, "Comfan"), {all, "Fizika", "Matematika", "ona tili"}, 0},
            {named<QComboBox>(&grids, "ComboBox8"), {"101", "Sport zali"}, 0},
            {named<QComboBox>(&load, "Comustoz"), QStringList{all} + teachers, 0},
            {named<QComboBox>(&grids, "ComboBox5"), teachers, 0},
            {named<QComboBox>(p.oyna<TransferWizard>(p.windows.transferWizard), "ComboBox1"), teachers, 0},
            {named<QComboBox>(p.mainWindow.substitutionsPage(), "ComboBox7"), QStringList{all} + teachers, 0},
            {named<QComboBox>(&load, "ComboBox9"), teachers, 0},
        };
        for (const Case& c : cases) {
            QCOMPARE(items(c.combo), c.expected);
            QCOMPARE(c.combo->currentIndex(), c.selected);
        }
    }

    // The unsorted boxes start with "-" and then keep table order: Matematika before Fizika, and
    // Karimov before aliyeva. Only the teacher editor's room box selects the dash (index 0); the
    // others select nothing.
    void unsortedListsKeepTableOrderAfterTheirDash() {
        Tuldirilgan p;
        auto* teacherEditor = p.oyna<TeacherEditor>(p.windows.teacherEditor);
        auto* lessonEditor = p.oyna<LessonEditor>(p.windows.lessonEditor);
        auto* substitutionEditor = p.oyna<SubstitutionEditor>(p.windows.substitutionEditor);
        const QStringList subjects = {"-", "Matematika", "Fizika", "ona tili"};
        const QStringList rooms = {"-", "101", "Sport zali"};
        struct Case {
            QComboBox* combo;
            QStringList expected;
            int selected;
        };
        const Case cases[] = {
            {named<QComboBox>(teacherEditor, "ComboBox1"), subjects, -1}, {named<QComboBox>(lessonEditor, "ComboBox3"), subjects, -1},
            {named<QComboBox>(lessonEditor, "ComboBox6"), subjects, -1}, {named<QComboBox>(substitutionEditor, "ComboBox2"), subjects, -1},
            {named<QComboBox>(teacherEditor, "ComboBox2"), rooms, 0},     {named<QComboBox>(substitutionEditor, "ComboBox3"), rooms, -1},
            {named<QComboBox>(lessonEditor, "ComboBox4"), {"-", "Karimov A.B.", "aliyeva D.", "Vakant"}, -1},
        };
        for (const Case& c : cases) {
            QCOMPARE(items(c.combo), c.expected);
            QCOMPARE(c.combo->currentIndex(), c.selected);
        }
    }

    // The class and teacher strips show exactly their selectors' items. The room strip pads each
    // name with one blank on each side.
    void tabStripsFollowTheirSelectors() {
        Tuldirilgan p;
        TimetablePage& grids = *p.mainWindow.timetablePage();
        QCOMPARE(tabs(named<QTabBar>(&grids, "TabControl4")), items(named<QComboBox>(&grids, "ComboBox4")));
        QCOMPARE(tabs(named<QTabBar>(&grids, "TabControl5")), items(named<QComboBox>(&grids, "ComboBox5")));
        QCOMPARE(tabs(named<QTabBar>(&grids, "TabSet5")), QStringList({" 101 ", " Sport zali "}));
    }

    // Each tab is as wide as its name (with the strip's prefix) in the strip's font, also
    // after the font changes and after a refill that keeps some names and changes others.
    void tabWidthsFollowTheirNamesAndTheFont() {
        // The window is started with no document and shown, so the tab rectangles are laid out
        // before they are measured.
        Tuldirilgan p;
        TimetablePage& grids = *p.mainWindow.timetablePage();
        p.mainWindow.showPage(MainWindow::darsJadvali);
        p.boshlash();
        QVERIFY(QTest::qWaitForWindowExposed(&p.mainWindow));
        auto widths = [](const QTabBar* t) {
            QList<int> out;
            for (int i = 0; i < t->count(); ++i) out << t->tabRect(i).width();
            return out;
        };
        // The strips draw the class names after four blanks, the teachers' after one.
        const std::map<const QTabBar*, QString> prefix = {
            {named<QTabBar>(&grids, "TabControl4"), "    "}, {named<QTabBar>(&grids, "TabControl5"), " "}, {named<QTabBar>(&grids, "TabSet5"), ""}};
        // Expected width of each tab: the advance of prefix plus name in the strip's current font,
        // plus 14 pixels.
        auto measured = [&](const QTabBar* t) {
            QList<int> out;
            for (int i = 0; i < t->count(); ++i)
                out << QFontMetrics(t->font()).horizontalAdvance(prefix.at(t) + t->tabText(i)) + 14;
            return out;
        };
        QTabBar* strips[] = {named<QTabBar>(&grids, "TabControl4"), named<QTabBar>(&grids, "TabControl5"), named<QTabBar>(&grids, "TabSet5")};
        for (QTabBar* t : strips) QCOMPARE(widths(t), measured(t));
        // Each strip's font grows by 6 points. The measured widths must then follow the new font,
        // not the old one.
        for (QTabBar* t : strips) {
            QFont bigger = t->font();
            bigger.setPointSize(bigger.pointSize() + 6);
            t->setFont(bigger);
        }
        // The renamed teacher now sorts first. After the lists page and the pick lists are filled
        // again, the teacher strip must hold the new order and select index 0.
        p.school.ustozbaza[2].familiya = "Aliyeva Dilnoza Rustamovna";
        ruyxatlarniTuldirish(p.mainWindow);
        p.refillAll();
        QCOMPARE(tabs(named<QTabBar>(&grids, "TabControl5")), QStringList({"Aliyeva Dilnoza Rustamovna", "Karimov A.B.", "Vakant"}));
        QCOMPARE(named<QTabBar>(&grids, "TabControl5")->currentIndex(), 0);
        for (QTabBar* t : strips) QCOMPARE(widths(t), measured(t));
    }

    // The class list starts in table order 7-B, 5-A, 9-V, 1-R. Re-adding items 2, 3, 0 and 1 gives
    // 9-V, 1-R, 7-B, 5-A. After the refill, both copy-wizard lists take that order, with every
    // target unchecked and no source row selected, while the timetable selector stays
    // alphabetical.
    void copyWizardFollowsTheClassListOrderWhileSelectorsStayAlphabetical() {
        Tuldirilgan p;
        // The user sorted the class list: its rows now run 9-V, 1-R, 7-B, 5-A.
        QTreeWidget* list = named<QTreeWidget>(p.mainWindow.listsPage(), "sinflist");
        QList<QTreeWidgetItem*> taken;
        while (list->topLevelItemCount() > 0) taken << list->takeTopLevelItem(0);
        for (int i : {2, 3, 0, 1}) list->addTopLevelItem(taken[i]);
        p.mainWindow.refillClassLists();
        auto* copyWizard = p.oyna<CopyWizard>(p.windows.copyWizard);
        const QStringList order = {"9-V", "1-R", "7-B", "5-A"};
        QCOMPARE(rows(named<QListWidget>(copyWizard, "ListBox1")), order);
        QCOMPARE(rows(named<QListWidget>(copyWizard, "CheckListBox1")), order);
        QListWidget* targets = named<QListWidget>(copyWizard, "CheckListBox1");
        for (int i = 0; i < targets->count(); ++i) QCOMPARE(targets->item(i)->checkState(), Qt::Unchecked);
        QCOMPARE(named<QListWidget>(copyWizard, "ListBox1")->currentRow(), -1);
        QCOMPARE(items(named<QComboBox>(p.mainWindow.timetablePage(), "ComboBox4")), QStringList({"1-R", "5-A", "7-B", "9-V"}));
    }

    // Choices are first moved off index 0 and status pane 1 is set to "x". Spies then watch every
    // combo box of the main window and the three strips. A refill must emit no index or tab
    // change, and it resets the choices to 0.
    void refillRunsNoChangeHandlerAndForgetsTheChoice() {
        Tuldirilgan p;
        LoadPage& load = *p.mainWindow.loadPage();
        TimetablePage& grids = *p.mainWindow.timetablePage();
        named<QComboBox>(&load, "Comsinf")->setCurrentIndex(3);
        named<QComboBox>(&grids, "ComboBox5")->setCurrentIndex(2);
        p.mainWindow.setStatusText(1, "x");
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QComboBox* c : p.mainWindow.findChildren<QComboBox*>())
            spies.push_back(std::make_unique<QSignalSpy>(c, &QComboBox::currentIndexChanged));
        for (QTabBar* t : {named<QTabBar>(&grids, "TabControl4"), named<QTabBar>(&grids, "TabControl5"), named<QTabBar>(&grids, "TabSet5")})
            spies.push_back(std::make_unique<QSignalSpy>(t, &QTabBar::currentChanged));
        p.refillAll();
        for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
        // The substitutions page's filter handler would have written its count.
        QCOMPARE(p.mainWindow.statusText(1), QString("x"));
        QCOMPARE(named<QComboBox>(&load, "Comsinf")->currentIndex(), 0);
        QCOMPARE(named<QComboBox>(&grids, "ComboBox5")->currentIndex(), 0);
    }

    // The picker grid has 5 columns and the choice grid 6. Each starts with a "-" cell followed by
    // one cell per room, so the rows are (rooms+1)/5 and (rooms+1)/6 rounded up. For 150 rooms
    // that is 151 cells, giving 31 and 26 rows.
    void roomGridsSizeThemselvesToTheRooms_data() {
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("pickerRows");
        QTest::addColumn<int>("choiceRows");
        QTest::newRow("none") << 0 << 1 << 1;
        QTest::newRow("five") << 5 << 2 << 1;
        QTest::newRow("full") << 150 << 31 << 26;
    }
    void roomGridsSizeThemselvesToTheRooms() {
        QFETCH(int, rooms);
        QFETCH(int, pickerRows);
        QFETCH(int, choiceRows);
        Dastur p;
        // Each new room from yangiXona is named X1, X2 and so on, in the order it was added.
        for (int k = 1; k <= rooms; ++k) p.school.xonabaza[static_cast<std::size_t>(p.school.yangiXona())].nomi = QString("X%1").arg(k).toStdString();
        p.mainWindow.refillRoomLists();
        auto* roomPicker = p.windows.roomPicker;
        QTableWidget* roomGrid = named<QTableWidget>(roomPicker, "StringGrid1");
        auto* roomChoiceWindow = p.windows.roomChoiceWindow;
        QCOMPARE(roomGrid->rowCount(), pickerRows);
        QCOMPARE(roomGrid->columnCount(), 5);
        // Each grid row is 18 pixels high, and the grid and its window add fixed margins on top of
        // that.
        QCOMPARE(roomGrid->height(), pickerRows * 18 + 9);
        QCOMPARE(roomPicker->height(), pickerRows * 18 + 136);
        QCOMPARE(named<QTableWidget>(roomChoiceWindow, "StringGrid1")->rowCount(), choiceRows);
        QCOMPARE(named<QTableWidget>(roomChoiceWindow, "StringGrid1")->columnCount(), 6);
        QCOMPARE(named<QTableWidget>(roomChoiceWindow, "StringGrid1")->height(), choiceRows * 18 + 5);
        QCOMPARE(roomChoiceWindow->height(), choiceRows * 18 + 211);
        QCOMPARE(katakMatni(roomGrid, 0, 0), QString("-"));
        QCOMPARE(katakMatni(named<QTableWidget>(roomChoiceWindow, "StringGrid1"), 0, 0), QString("-"));
        // Filled row by row: the last room, then empty cells to the end of its row.
        const int last = rooms % 5, lastRow = rooms / 5;
        if (rooms > 0) QCOMPARE(katakMatni(roomGrid, last, lastRow), "X" + QString::number(rooms));
        for (int c = last + 1; c < 5; ++c) QVERIFY(katakMatni(roomGrid, c, lastRow).isEmpty());
        if (rooms == 5) QCOMPARE(katakMatni(roomGrid, 4, 0), QString("X4"));
    }

    // The name grid marks a class's cell with two blanks. The lesson class picker writes the class
    // name into the same cell, and only the small school's four classes are filled.
    void classPickerNamesTheClassesTheNameGridMarks() {
        Tuldirilgan p;
        QTableWidget* names = named<QTableWidget>(p.windows.classNamePicker, "StringGrid1");
        QTableWidget* picker = named<QTableWidget>(p.windows.lessonClassPicker, "StringGrid1");
        // Grade row, letter column: 5-A, 7-B, 9-V, 1-R ("R" is the 15th letter).
        const struct {
            int column, row;
            const char* name;
        } marked[] = {{1, 5, "5-A"}, {2, 7, "7-B"}, {3, 9, "9-V"}, {15, 1, "1-R"}};
        int filled = 0;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 15; ++c) filled += katakMatni(picker, c, r).isEmpty() ? 0 : 1;
        QCOMPARE(filled, 4);
        for (const auto& m : marked) {
            QCOMPARE(katakMatni(names, m.column, m.row), QString("  "));
            QCOMPARE(katakMatni(picker, m.column, m.row), QString(m.name));
        }
    }

    // With no classes, the load page's filter keeps only its all item. The timetable selector is
    // empty with index -1, and its strip has no tabs.
    void withoutClassesTheClassListsHoldOnlyTheirAllItem() {
        Dastur p;
        p.mainWindow.refillClassLists();
        TimetablePage& grids = *p.mainWindow.timetablePage();
        QCOMPARE(items(named<QComboBox>(p.mainWindow.loadPage(), "Comsinf")), QStringList{" [Hammasi]"});
        QCOMPARE(named<QComboBox>(&grids, "ComboBox4")->count(), 0);
        QCOMPARE(named<QComboBox>(&grids, "ComboBox4")->currentIndex(), -1);
        QCOMPARE(named<QTabBar>(&grids, "TabControl4")->count(), 0);
    }

    // The Russian edition's all item is " [Все]". Refilling the teacher lists alone is enough to
    // fill the substitutions filter.
    void russianEditionOpensWithItsOwnAllItem() {
        Dastur p(Edition::ru);
        p.mainWindow.refillTeacherLists();
        QCOMPARE(items(named<QComboBox>(p.mainWindow.substitutionsPage(), "ComboBox7")), QStringList{" [Все]"});
    }
};

// Creates the application and runs each private slot in the order they are declared.
QTEST_MAIN(PickListsTest)
#include "pick_lists_test.moc"
