// The room editor, the pupil editor's change mode, the list entry dialog and the lists
// page's sorting and hints, driven as the user drives them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QLabel>
#include <algorithm>
#include <QTreeWidget>

#include "document_fixture.h"
#include "engine/document/document_format.h"
#include "engine/document/document_reader.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/substitutions/substitution_editor.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Types text one character at a time as a keyboard with that letter would.
void yoz(QWidget* w, const QString& text) {
    // Each code point goes out as its own press and release with no key code, only text. The
    // widget's own filtering then sees what a layout with that letter would send. toUcs4 keeps a
    // letter beyond 16 bits as a single event.
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &release);
    }
}

// Works like findChild by object name, but logs the missing name first. A renamed widget then
// shows in the test log before the caller dereferences null.
template <class W>
W* control(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    if (!w) qWarning("no control %s", name);
    return w;
}

// Clicks the middle of the header section of `column`. The x is the section's viewport start plus
// half its width, and the y is half the header's height.
void ustunniBos(QTreeWidget* list, int column) {
    QHeaderView* h = list->header();
    const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
    // Two clicks in a row on one place would be a double click, which a header takes as no click.
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, at, QApplication::doubleClickInterval() + 1);
    // The release at the same point completes the click that the header reacts to.
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, at);
}

// A main window showing the lists page on `tab`, with the school's lists filled.
struct Sahifa {
    // d is declared before p, so it is built first, and p can bind to the lists page of d's main
    // window. boshlash() then starts the program before the tab is chosen.
    explicit Sahifa(Edition ed = Edition::uz, int tab = ListsPage::xonalar) : d(ed), p(*d.mainWindow.listsPage()) {
        d.boshlash();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(tab);
    }
    // Refills the four list tabs and the class and room pick lists from d.school. Tests call it
    // after replacing d.school with a fixture, so the widgets show the new school.
    void tuldir() {
        for (int tab = 0; tab < 4; ++tab) d.mainWindow.refillList(tab);
        d.mainWindow.refillClassLists();
        d.mainWindow.refillRoomLists();
    }
    // Must stay declared above p, because p's initialiser reads d.mainWindow.
    Dastur d;
    ListsPage& p;
};

}  // namespace

class ListWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void roomAddedThenChangedStoresWhatWasEntered() {
        Sahifa s;
        School& school = s.d.school;
        // Insert goes to the widget that holds focus, so the main window is activated and awaited
        // before the key is sent.
        s.d.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.d.mainWindow));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &s.d.mainWindow, Qt::Key_Insert);  // Add, by its key
        RoomEditor* editor = s.d.windows.roomEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        // This label text marks add mode. Change mode shows "Xona xossalari", checked further
        // down.
        QCOMPARE(control<QLabel>(editor, "Panel2")->text(), QString("Xona qo'shish"));
        // A comma-separated entry: one OK is expected to add two rooms, "101" and "Sport zali".
        QTest::keyClicks(control<QLineEdit>(editor, "Edit1"), "101, Sport zali");
        control<QSpinBox>(editor, "SpinEdit1")->setValue(25);
        control<QSpinBox>(editor, "SpinEdit2")->setValue(3);
        {
            // Return in the name box acts as OK. The test expects exactly one message,
            // yanaKiritasizmi, before the main window is back, with tugmaYuq handed to
            // BirXilJavoblar.
            BirXilJavoblar j(school.tx().shell.tugmaYuq);
            QTest::keyClick(control<QLineEdit>(editor, "Edit1"), Qt::Key_Return);
            QTRY_VERIFY(backTo(&s.d.mainWindow));
            QCOMPARE(j.matnlar, QStringList{q(school.tx().lists.yanaKiritasizmi)});
        }
        // Both rooms count, and the change mark goes from 0 to 1.
        QCOMPARE(school.xonasoni, 2);
        QCOMPARE(school.uzgardi, 1);
        // Both rooms take the seats and building from the spin boxes. The sampled days 1 and 6 and
        // periods 1 and 14 check that toqish and juftish start at 1 across the room's grid.
        for (int r : {1, 2}) {
            QCOMPARE(int(school.xonabaza[r].joysoni), 25);
            QCOMPARE(int(school.xonabaza[r].bino), 3);
            for (int kun : {1, 6})
                for (int soat : {1, 14}) {
                    QCOMPARE(int(school.xonabaza[r].jadval[kun].soatlar[soat].toqish), 1);
                    QCOMPARE(int(school.xonabaza[r].jadval[kun].soatlar[soat].juftish), 1);
                }
        }
        QCOMPARE(school.xonabaza[2].nomi, std::string("Sport zali"));
        // Column 1 of the room list holds the names, and column 3 holds the building.
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "xonalist"), 1), (QStringList{"101", "Sport zali"}));
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "xonalist"), 3), (QStringList{"3", "3"}));
        // statusText(1) carries the row count of the list on show.
        QCOMPARE(s.d.mainWindow.statusText(1), QString("Hammasi: 2 ta"));
        // The pick lists know the new rooms once the editor has closed.
        auto* substitutionRooms = control<QComboBox>(s.d.windows.substitutionEditor, "ComboBox3");
        // Three entries, the two rooms and one more at index 0, so the second room is at index 2.
        QCOMPARE(substitutionRooms->count(), 3);
        QCOMPARE(substitutionRooms->itemText(2), QString("Sport zali"));

        // Enter on the second row opens it for change, with its own seats and building.
        named<QTreeWidget>(&s.p, "xonalist")->setFocus();
        // The row must be current, not only focused, for Return to open that row.
        named<QTreeWidget>(&s.p, "xonalist")->setCurrentItem(named<QTreeWidget>(&s.p, "xonalist")->topLevelItem(1));
        QTest::keyClick(named<QTreeWidget>(&s.p, "xonalist"), Qt::Key_Return);
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        QCOMPARE(control<QLabel>(editor, "Panel2")->text(), QString("Xona xossalari"));
        auto* edit = control<QLineEdit>(editor, "Edit1");
        QCOMPARE(edit->text(), QString("Sport zali"));
        // A single room in change mode keeps the name box editable. With several rooms selected it
        // becomes read-only, as the next test shows.
        QVERIFY(!edit->isReadOnly());
        edit->setText("Katta zal");
        control<QSpinBox>(editor, "SpinEdit1")->setValue(60);
        // Building 0 is accepted and stored. The list shows it as an empty cell.
        control<QSpinBox>(editor, "SpinEdit2")->setValue(0);
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        QCOMPARE(school.xonabaza[2].nomi, std::string("Katta zal"));
        QCOMPARE(int(school.xonabaza[2].joysoni), 60);
        QCOMPARE(int(school.xonabaza[2].bino), 0);
        QCOMPARE(named<QTreeWidget>(&s.p, "xonalist")->topLevelItem(1)->text(1), QString("Katta zal"));
        QCOMPARE(named<QTreeWidget>(&s.p, "xonalist")->topLevelItem(1)->text(2), QString("60"));
        QCOMPARE(named<QTreeWidget>(&s.p, "xonalist")->topLevelItem(1)->text(3), QString());  // building 0 shows nothing
        // The substitution editor's room box follows the rename, not only the add.
        QCOMPARE(substitutionRooms->itemText(2), QString("Katta zal"));
        // A change adds no room.
        QCOMPARE(school.xonasoni, 2);
    }

    void severalRoomsTakeOneSeatCountAndKeepTheirNames() {
        Sahifa s;
        s.d.school = kichikMaktab();
        s.tuldir();
        School& school = s.d.school;
        // Two rows are selected, so SpeedButton3 opens one change for both rooms.
        for (int r = 0; r < 2; ++r) named<QTreeWidget>(&s.p, "xonalist")->topLevelItem(r)->setSelected(true);
        named<QToolButton>(&s.p, "SpeedButton3")->click();
        RoomEditor* editor = s.d.windows.roomEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        auto* edit = control<QLineEdit>(editor, "Edit1");
        // The name box joins the selected names with ", " and is read-only, so several names
        // cannot be rewritten at once.
        QCOMPARE(edit->text(), QString("101, Sport zali"));
        QVERIFY(edit->isReadOnly());
        // The lesson of 7-B (25 pupils, one group) sits in room 101: 20 seats no longer hold it.
        QCOMPARE(int(school.darsbaza[1].guruhlar[1].biriktirilgan), 1);
        control<QSpinBox>(editor, "SpinEdit1")->setValue(20);
        control<QSpinBox>(editor, "SpinEdit2")->setValue(4);
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        QCOMPARE(school.xonabaza[1].nomi, std::string("101"));
        QCOMPARE(school.xonabaza[2].nomi, std::string("Sport zali"));
        // Both rooms take the one seat count and building, and each keeps its own name.
        for (int r : {1, 2}) QCOMPARE(int(school.xonabaza[r].joysoni), 20);
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "xonalist"), 2), (QStringList{"20", "20"}));
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "xonalist"), 3), (QStringList{"4", "4"}));
        QCOMPARE(int(school.darsbaza[1].guruhlar[1].biriktirilgan), 0);
        QCOMPARE(int(school.sinfbaza[1].jadval[6][2].toqxona[1]), 0);  // still placed, without its room
        // The class grid still holds the lesson at day 6, period 2, while the room's own grid at
        // that slot is cleared.
        QCOMPARE(school.sinfbaza[1].jadval[6][2].toqdars[1], 1);
        QCOMPARE(school.xonabaza[1].jadval[6].soatlar[2].toqdars, 0);
    }

    // A double click on a row changes that row's record, as the change button would.
    void aDoubleClickedRowOpensForChange() {
        Sahifa s;
        s.d.school = kichikMaktab();
        s.tuldir();
        auto* list = named<QTreeWidget>(&s.p, "xonalist");
        // Waits until the list is on screen, since item rectangles of a hidden view give no usable
        // click point.
        QTRY_VERIFY(list->isVisible());
        // The view takes the double click for the row the first press chose.
        const QPoint at = list->visualItemRect(list->topLevelItem(1)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        RoomEditor* editor = s.d.windows.roomEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        QCOMPARE(control<QLineEdit>(editor, "Edit1")->text(), QString("Sport zali"));
        // Button2 closes the editor without saving. The test only checks which row opened.
        control<QPushButton>(editor, "Button2")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
    }

    void roomRefusalsShowTheirTextAndChangeNothing() {
        // One refusal case: the edition, the typed entry, the exact message expected, and the room
        // count afterwards.
        struct Row {
            Edition ed;
            const char* yozuv;  // typed into the name box of the add mode
            QString xabar;
            int xonasoni;       // after OK
        };
        // A blank name and an empty name are refused in both editions. So is a name that matches
        // an existing room in another letter case. The fixture's two rooms stay.
        const Row rows[] = {
            {Edition::uz, "  ", "\"Xona(lar) nomi\" kiritilmadi. Saqlash mumkin emas!", 2},
            {Edition::ru, "", "Не могу сохранить данные: название кабинета не задано.", 2},
            {Edition::uz, "SPORT ZALI", "\"SPORT ZALI\" bu xona  takroran kiritilmoqda. Iltimos tekshiring.", 2},
            {Edition::ru, "sport zali", "\"sport zali\": такой кабинет уже есть. Сохранить невозможно.", 2},
        };
        for (const Row& r : rows) {
            Sahifa s(r.ed);
            s.d.school = kichikMaktab(r.ed);
            s.tuldir();
            named<QToolButton>(&s.p, "SpeedButton1")->click();
            RoomEditor* editor = s.d.windows.roomEditor;
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            control<QLineEdit>(editor, "Edit1")->setText(QString::fromUtf8(r.yozuv));
            const Texts& tx = s.d.school.tx();
            // An empty entry, including the two-space one after trimmed(), is expected to raise a
            // message with the room editor's own button text nomiBushTugma. A duplicate raises one
            // with the plain OK text.
            BirXilJavoblar j(QString(r.yozuv).trimmed().isEmpty() ? tx.roomEditor.nomiBushTugma : tx.shell.tugmaOk);
            control<QPushButton>(editor, "Button1")->click();
            QTRY_COMPARE(j.matnlar, QStringList{r.xabar});
            QCOMPARE(s.d.school.xonasoni, r.xonasoni);
            // A refusal leaves the change mark at 0.
            QCOMPARE(s.d.school.uzgardi, 0);
            QCOMPARE(named<QTreeWidget>(&s.p, "xonalist")->topLevelItemCount(), 2);
            QVERIFY(editor->isVisible());  // the user may mend the entry
            control<QPushButton>(editor, "Button2")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        // Renaming a room to another room's name in another case is refused; the editor stays.
        Sahifa s;
        s.d.school = kichikMaktab();
        s.tuldir();
        // The first row is selected, so change mode opens room 101 alone.
        named<QTreeWidget>(&s.p, "xonalist")->topLevelItem(0)->setSelected(true);
        named<QToolButton>(&s.p, "SpeedButton3")->click();
        RoomEditor* editor = s.d.windows.roomEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        control<QLineEdit>(editor, "Edit1")->setText("sport ZALI");
        control<QSpinBox>(editor, "SpinEdit1")->setValue(5);
        BirXilJavoblar j(s.d.school.tx().shell.tugmaOk);
        control<QPushButton>(editor, "Button1")->click();
        // The message quotes the entry as typed, not the stored name it matched.
        QTRY_COMPARE(j.matnlar, QStringList{"\"sport ZALI\" bu xona  takroran kiritilmoqda. Iltimos tekshiring."});
        // The editor stays open after the refusal, so the user can mend the name.
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        QCOMPARE(s.d.school.xonabaza[1].nomi, std::string("101"));
        // The seat count set to 5 is not stored either. 30 is the fixture's value for room 101.
        QCOMPARE(int(s.d.school.xonabaza[1].joysoni), 30);
        QCOMPARE(s.d.school.uzgardi, 0);        // A new name of its own is taken, and the teacher whose own room it is shows it.
        control<QLineEdit>(editor, "Edit1")->setText("Fizika xonasi");
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        QCOMPARE(s.d.school.xonabaza[1].nomi, std::string("Fizika xonasi"));
        QCOMPARE(named<QTreeWidget>(&s.p, "ustozlist")->topLevelItem(0)->text(4), QString("Fizika xonasi"));  // Karimov's own room
        // The second teacher's cell stays empty, so only the room's owner follows the rename.
        QCOMPARE(named<QTreeWidget>(&s.p, "ustozlist")->topLevelItem(1)->text(4), QString());
    }

    void aFullRoomTableStopsThePassAndClosesTheEditor() {
        Sahifa s;
        School& school = s.d.school;
        // Adds 149 rooms named X1 to X149 to an empty table, leaving one free place before the 150
        // the test expects as the limit.
        for (int r = 1; r <= 149; ++r) school.xonabaza[school.yangiXona()].nomi = QString("X%1").arg(r).toStdString();
        s.tuldir();
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        RoomEditor* editor = s.d.windows.roomEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        control<QLineEdit>(editor, "Edit1")->setText("A, B, C");
        BirXilJavoblar j(school.tx().roomEditor.nomiBushTugma);
        // Of "A, B, C" only A fits. The pass stops at the limit, reports it once with
        // nomiBushTugma, and closes the editor.
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        QCOMPARE(j.matnlar, QStringList{"Xonalar soni 150 taga yetdi. Endi saqlash mumkin emas!"});
        QCOMPARE(school.xonasoni, 150);
        QCOMPARE(school.xonabaza[150].nomi, std::string("A"));
        QCOMPARE(named<QTreeWidget>(&s.p, "xonalist")->topLevelItemCount(), 150);
        QCOMPARE(s.d.mainWindow.statusText(1), QString("Hammasi: 150 ta"));
        // The name box is left empty after the stopped pass.
        QCOMPARE(control<QLineEdit>(editor, "Edit1")->text(), QString());
    }

    // The Russian edition names the genders in Russian; the document keeps the words both
    // editions read.
    void pupilGenderReadsInTheEditionAndStoresTheDocumentsWord() {
        Sahifa s(Edition::ru, ListsPage::uquvchilar);
        s.d.school = kichikMaktab(Edition::ru);
        s.tuldir();
        School& school = s.d.school;
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        PupilEditor* editor = s.d.windows.pupilEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        auto* gender = control<QComboBox>(editor, "ComboBox2");
        // The gender box shows the edition's own words.
        QCOMPARE(gender->itemText(0), QString("Мужской"));
        QCOMPARE(gender->itemText(1), QString("Женский"));
        named<QComboBox>(editor, "ComboBox3")->setCurrentText("5-A");
        control<QLineEdit>(editor, "Edit1")->setText("Алиева Нодира");
        // The second gender is chosen by position, not by text.
        gender->setCurrentIndex(1);
        {
            BirXilJavoblar j(school.tx().shell.tugmaYuq);
            control<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        QCOMPARE(int(school.sinfbaza[2].kiritilgansoni), 1);
        // Class 2 is 5-A in the fixture. Its first record holds "Ayol" though the box showed
        // "Женский".
        QCOMPARE(school.sinfbaza[2].uquvchilar[1].jinsi, std::string("Ayol"));
        named<QTreeWidget>(&s.p, "uquvchilist")->topLevelItem(0)->setSelected(true);
        named<QToolButton>(&s.p, "SpeedButton3")->click();
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        // Reopening in change mode maps the stored word back to the edition's text.
        QCOMPARE(gender->currentText(), QString("Женский"));
        control<QPushButton>(editor, "Button2")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
    }

    void pupilAddedThenChangedStoresWhatWasEntered() {
        Sahifa s(Edition::uz, ListsPage::uquvchilar);
        s.d.school = kichikMaktab();
        s.tuldir();
        School& school = s.d.school;
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        PupilEditor* editor = s.d.windows.pupilEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        named<QComboBox>(editor, "ComboBox3")->setCurrentText("5-A");
        QTest::keyClicks(control<QLineEdit>(editor, "Edit1"), "Aliyeva Nodira");
        // Choices are made by index. Index 2 is expected to store "Gumanitar" and index 3
        // "Tabiiy-matematik", as checked below.
        control<QComboBox>(editor, "ComboBox1")->setCurrentIndex(2);
        control<QComboBox>(editor, "ComboBox2")->setCurrentIndex(1);
        control<QLineEdit>(editor, "Edit3")->setText("a'lochi");
        control<QDateEdit>(editor, "DateTimePicker1")->setDate(QDate(2012, 5, 4));
        {
            BirXilJavoblar j(school.tx().shell.tugmaYuq);
            control<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        const int c = 2;  // 5-A
        QCOMPARE(int(school.sinfbaza[c].kiritilgansoni), 1);
        const uquvchitype& u = school.sinfbaza[c].uquvchilar[1];
        QCOMPARE(u.familiya, std::string("Aliyeva Nodira"));
        QCOMPARE(u.sinfi, std::string("5-A"));
        QCOMPARE(u.kimu, std::string("Gumanitar"));
        QCOMPARE(u.tavsif, std::string("a'lochi"));
        QCOMPARE(u.jinsi, std::string("Ayol"));
        // The birth date is kept as a day count from 30.12.1899, so 4 May 2012 is compared as
        // QDate(1899, 12, 30).daysTo of it.
        QCOMPARE(u.tugilgansana, double(QDate(1899, 12, 30).daysTo(QDate(2012, 5, 4))));
        // After the add, the lists page's class filter shows 5-A, the class the pupil went into.
        QCOMPARE(named<QComboBox>(&s.p, "ComboBox1")->currentText(), QString("5-A"));
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "uquvchilist"), 1), QStringList{"Aliyeva Nodira"});

        // Change: the class box is locked, a comma is refused, the pupil keeps its number.
        school.uzgardi = 0;
        named<QTreeWidget>(&s.p, "uquvchilist")->topLevelItem(0)->setSelected(true);
        named<QToolButton>(&s.p, "SpeedButton3")->click();
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        QCOMPARE(control<QLabel>(editor, "Panel2")->text(), QString("O'quvchi xossalari"));
        QVERIFY(!named<QComboBox>(editor, "ComboBox3")->isEnabled());
        QCOMPARE(named<QComboBox>(editor, "ComboBox3")->currentText(), QString("5-A"));
        auto* edit = control<QLineEdit>(editor, "Edit1");
        QCOMPARE(edit->text(), QString("Aliyeva Nodira"));
        QCOMPARE(control<QComboBox>(editor, "ComboBox1")->currentText(), QString("Gumanitar"));
        QCOMPARE(control<QComboBox>(editor, "ComboBox2")->currentText(), QString("Ayol"));
        QCOMPARE(control<QDateEdit>(editor, "DateTimePicker1")->date(), QDate(2012, 5, 4));
        // end(false) puts the cursor after the text without selecting it, so the typed keys
        // append.
        edit->end(false);
        QTest::keyClicks(edit, ", Karimovna");
        // Only the comma is gone. The space typed after it stays, and the added part joins the
        // name.
        QCOMPARE(edit->text(), QString("Aliyeva Nodira Karimovna"));
        control<QLineEdit>(editor, "Edit3")->setText("sportchi");
        control<QComboBox>(editor, "ComboBox1")->setCurrentIndex(3);
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        // Still one record, so the change replaced the pupil instead of adding one.
        QCOMPARE(int(school.sinfbaza[c].kiritilgansoni), 1);
        QCOMPARE(school.sinfbaza[c].uquvchilar[1].familiya, std::string("Aliyeva Nodira Karimovna"));
        QCOMPARE(school.sinfbaza[c].uquvchilar[1].tavsif, std::string("sportchi"));
        QCOMPARE(school.sinfbaza[c].uquvchilar[1].kimu, std::string("Tabiiy-matematik"));
        QCOMPARE(school.uzgardi, 1);
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "uquvchilist"), 1), QStringList{"Aliyeva Nodira Karimovna"});
        // The next Add starts from an empty, unlocked editor.
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        QVERIFY(named<QComboBox>(editor, "ComboBox3")->isEnabled());
        // The editor widget is reused between openings, so the same edit pointer now shows the
        // emptied box.
        QCOMPARE(edit->text(), QString());
        control<QPushButton>(editor, "Button2")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
    }

    // The pupil filter moves the pupil editor's class with it, so Add puts the typed
    // pupils into the class the list shows; its arrows step through the classes.
    void pupilFilterSetsTheEditorsClassAndItsArrowsStep() {
        Sahifa s(Edition::uz, ListsPage::sinflar);
        s.d.school = kichikMaktab();
        s.tuldir();
        School& school = s.d.school;
        PupilEditor* editor = s.d.windows.pupilEditor;
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        // On entering the pupils tab the filter starts at its first entry, " [Hammasi]".
        QCOMPARE(named<QComboBox>(&s.p, "ComboBox1")->currentText(), QString(" [Hammasi]"));
        // Both arrow buttons are children of Panel2. UpDown1 steps forward and UpDown2 steps back,
        // as the table below shows.
        auto* avvalgi = named<QWidget>(&s.p, "Panel2")->findChild<QToolButton*>("UpDown2");
        auto* keyingi = named<QWidget>(&s.p, "Panel2")->findChild<QToolButton*>("UpDown1");
        QVERIFY(avvalgi && keyingi);
        QVERIFY(avvalgi->isVisible() && keyingi->isVisible());

        // The user chooses 5-A with the keys: " [Hammasi]", 1-R, 5-A.
        s.d.mainWindow.activateWindow();
        named<QComboBox>(&s.p, "ComboBox1")->setFocus();
        // Two Down presses move from the first entry to the third.
        QTest::keyClick(named<QComboBox>(&s.p, "ComboBox1"), Qt::Key_Down);
        QTest::keyClick(named<QComboBox>(&s.p, "ComboBox1"), Qt::Key_Down);
        QCOMPARE(named<QComboBox>(&s.p, "ComboBox1")->currentText(), QString("5-A"));
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        // The editor opens with the filter's class already chosen.
        QCOMPARE(named<QComboBox>(editor, "ComboBox3")->currentText(), QString("5-A"));
        QTest::keyClicks(control<QLineEdit>(editor, "Edit1"), "Ali, Vali");
        {
            BirXilJavoblar j(school.tx().shell.tugmaYuq);
            control<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        QCOMPARE(int(school.sinfbaza[2].kiritilgansoni), 2);  // 5-A
        QCOMPARE(int(school.sinfbaza[4].kiritilgansoni), 0);  // 1-R, the class box's first class
        QCOMPARE(school.sinfbaza[2].uquvchilar[2].sinfi, std::string("5-A"));
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "uquvchilist"), 1), (QStringList{"Ali", "Vali"}));

        // Each arrow press shows the next or previous entry and moves the editor's class;
        // past either end nothing moves.
        struct Row {
            QToolButton* tugma;
            QString sinf;         // the filter's text after the press
            QStringList uquvchi;  // the pupils listed
            QString tahrir;       // the editor's class
        };
        // The list for all classes: 7-B's one pupil first, then 5-A's two in entry order.
        const QStringList hammasi{"Olimov Sardor", "Ali", "Vali"};
        // From 5-A the rows walk forward to the last class, 9-V, where a further press stays put.
        // They then walk back to the first entry, which leaves the editor on its first class, 1-R.
        const Row rows[] = {
            {keyingi, "7-B", {"Olimov Sardor"}, "7-B"},
            {keyingi, "9-V", {}, "9-V"},
            {keyingi, "9-V", {}, "9-V"},  // the last class
            {avvalgi, "7-B", {"Olimov Sardor"}, "7-B"},
            {avvalgi, "5-A", {"Ali", "Vali"}, "5-A"},
            {avvalgi, "1-R", {}, "1-R"},
            {avvalgi, " [Hammasi]", hammasi, "1-R"},  // all classes: the editor's first class
            {avvalgi, " [Hammasi]", hammasi, "1-R"},
        };
        for (const Row& r : rows) {
            QTest::mouseClick(r.tugma, Qt::LeftButton);
            QCOMPARE(named<QComboBox>(&s.p, "ComboBox1")->currentText(), r.sinf);
            QCOMPARE(ustun(named<QTreeWidget>(&s.p, "uquvchilist"), 1), r.uquvchi);
            // The status count follows the rows listed, 0 included.
            QCOMPARE(s.d.mainWindow.statusText(1), "Hammasi: " + QString::number(r.uquvchi.size()) + " ta");
            QCOMPARE(named<QComboBox>(editor, "ComboBox3")->currentText(), r.tahrir);
        }
        // With nothing chosen, the left arrow does nothing and the right one chooses all classes.
        named<QComboBox>(&s.p, "ComboBox1")->setCurrentIndex(-1);
        QTest::mouseClick(avvalgi, Qt::LeftButton);
        QCOMPARE(named<QComboBox>(&s.p, "ComboBox1")->currentIndex(), -1);
        QTest::mouseClick(keyingi, Qt::LeftButton);
        QCOMPARE(named<QComboBox>(&s.p, "ComboBox1")->currentText(), QString(" [Hammasi]"));
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "uquvchilist"), 1), hammasi);
    }

    void pupilEditRefusesWithoutOneRow() {
        Sahifa s(Edition::uz, ListsPage::uquvchilar);
        s.d.school = kichikMaktab();
        School& school = s.d.school;
        // A second pupil for 7-B, so that two rows can be selected below.
        school.sinfbaza[1].uquvchilar[school.yangiUquvchi(1)] = {"Sodiqov Anvar", "7-B", "", "", "Erkak", 40000};
        s.tuldir();
        named<QComboBox>(&s.p, "ComboBox1")->setCurrentText("7-B");
        // The list is refilled for 7-B, so it shows that class's two pupils.
        s.d.mainWindow.fillPupilList();
        QCOMPARE(named<QTreeWidget>(&s.p, "uquvchilist")->topLevelItemCount(), 2);
        struct Row {
            int tanlangan;
            QString xabar;
        };
        // No row selected and two rows selected each give their own message.
        for (const Row& r : {Row{0, "Taxrirlash uchun qator tanlanmadi!"}, Row{2, "Taxrirlash uchun faqat bitta qator tanlang!"}}) {
            named<QTreeWidget>(&s.p, "uquvchilist")->clearSelection();
            for (int i = 0; i < r.tanlangan; ++i) named<QTreeWidget>(&s.p, "uquvchilist")->topLevelItem(i)->setSelected(true);
            BirXilJavoblar j(school.tx().shell.tugmaOk);
            named<QToolButton>(&s.p, "SpeedButton3")->click();
            QTRY_COMPARE(j.matnlar, QStringList{r.xabar});
            // Neither case opens the editor, and the main window stays active.
            QVERIFY(!s.d.windows.pupilEditor->isVisible());
            QVERIFY(backTo(&s.d.mainWindow));
        }
    }

    void pupilRefusalsShowTheirTextAndChangeNothing() {
        struct Row {
            Edition ed;
            const char* sinf;  // chosen in the class box; "" for none
            const char* nomi;
            QString xabar;
        };
        // A blank name, and a missing class in both editions.
        const Row rows[] = {
            {Edition::uz, "5-A", " ", "\"Familiyasi, ismi, sharifi\" kiritilmadi. Saqlash mumkin emas!"},
            {Edition::uz, "", "Ali", "O'quvchi qo'shish uchun sinf tanlanmadi!"},
            {Edition::ru, "", "Ali", "Не могу сохранить данные: название класса не задано!"},
        };
        for (const Row& r : rows) {
            Sahifa s(r.ed, ListsPage::uquvchilar);
            s.d.school = kichikMaktab(r.ed);
            s.tuldir();
            // The editor's class box is emptied before Add. The rows with an empty sinf rely on it
            // staying unset once the editor opens.
            named<QComboBox>(s.d.windows.pupilEditor, "ComboBox3")->setCurrentIndex(-1);
            named<QToolButton>(&s.p, "SpeedButton1")->click();
            PupilEditor* editor = s.d.windows.pupilEditor;
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            // *r.sinf is false for an empty C string, so those rows leave the class box as it is.
            if (*r.sinf) named<QComboBox>(editor, "ComboBox3")->setCurrentText(r.sinf);
            control<QLineEdit>(editor, "Edit1")->setText(r.nomi);
            BirXilJavoblar j(s.d.school.tx().shell.tugmaOk);
            control<QPushButton>(editor, "Button1")->click();
            QTRY_COMPARE(j.matnlar, QStringList{r.xabar});
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            // Only class 1 (7-B) keeps its one fixture pupil. No class gained a record.
            for (int c = 1; c <= s.d.school.sinfsoni; ++c) QCOMPARE(int(s.d.school.sinfbaza[c].kiritilgansoni), c == 1 ? 1 : 0);
            QCOMPARE(s.d.school.uzgardi, 0);
        }
    }

    void aClassPlannedBeyondTheRecordsRoomNamesTheLimitItReached() {
        Sahifa s(Edition::uz, ListsPage::uquvchilar);
        s.d.school = kichikMaktab();
        School& school = s.d.school;
        school.sinfbaza[2].uquvchisoni = 60;  // 5-A, planned beyond the 55 records a class holds
        // 5-A starts with none, so 54 records leave one free. Ali takes record 55 and Vali is
        // refused.
        for (int k = 1; k <= 54; ++k) school.sinfbaza[2].uquvchilar[school.yangiUquvchi(2)].familiya = "O'quvchi";
        s.tuldir();
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        PupilEditor* editor = s.d.windows.pupilEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        named<QComboBox>(editor, "ComboBox3")->setCurrentText("5-A");
        control<QLineEdit>(editor, "Edit1")->setText("Ali, Vali");
        BirXilJavoblar j(school.tx().shell.tugmaOk);
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        // The message names the record limit 55, not the planned 60 in uquvchisoni.
        QCOMPARE(j.matnlar, QStringList{"5-A sinfdagi o'quvchilar soni belgilangan 55 tadan ortib ketdi.\nOrtiqchasini saqlash mumkin emas!"});
        QCOMPARE(int(school.sinfbaza[2].kiritilgansoni), 55);
        QCOMPARE(school.sinfbaza[2].uquvchilar[55].familiya, std::string("Ali"));
    }

    void listEntryDialogJoinsTypedAndPastedLines() {
        Sahifa s;
        RoomEditor* editor = s.d.windows.roomEditor;
        ListEntryDialog* dialog = s.d.windows.listEntryDialog;
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        QVERIFY(waitsOver(&s.d.mainWindow, editor));
        auto* edit = control<QLineEdit>(editor, "Edit1");
        // The trailing comma shows that the dialog's lines are appended right after the existing
        // text, with no separator added.
        edit->setText("Tarix,");
        control<QToolButton>(editor, "SpeedButton1")->click();
        QVERIFY(waitsOver(editor, dialog));
        // The dialog takes its title and group caption from the editor that opened it: rooms here,
        // subjects further down.
        QCOMPARE(dialog->windowTitle(), QString("Xonalar"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox1")->title(), QString("Xonalar ro'yxati"));
        auto* memo = control<QPlainTextEdit>(dialog, "Memo1");
        QTest::keyClick(memo, Qt::Key_Return);  // no empty first line
        QTest::keyClicks(memo, " 201/");        // no space first, no slash
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Return);  // no empty line
        QTest::keyClicks(memo, "202");
        QCOMPARE(memo->toPlainText(), QString("201\n202"));
        QApplication::clipboard()->setText("Zal\nOshxona");
        // The dialog's SpeedButton1 appends the clipboard's lines after the memo's own lines.
        control<QToolButton>(dialog, "SpeedButton1")->click();
        QCOMPARE(memo->toPlainText(), QString("201\n202\nZal\nOshxona"));
        control<QPushButton>(dialog, "Button1")->click();
        QTRY_VERIFY(waitsOver(&s.d.mainWindow, editor));
        // The memo lines join with ", ", directly after the text already in the box.
        QCOMPARE(edit->text(), QString("Tarix,201, 202, Zal, Oshxona"));
        BirXilJavoblar j(s.d.school.tx().shell.tugmaYuq);
        control<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        // One OK adds five rooms from the joined text, in order.
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "xonalist"), 1), (QStringList{"Tarix", "201", "202", "Zal", "Oshxona"}));
        QCOMPARE(memo->toPlainText(), QString());  // the editor empties it after adding

        // The subject editor takes the first line as the short name too.
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::fanlar);
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        SubjectEditor* fan = s.d.windows.subjectEditor;
        QVERIFY(waitsOver(&s.d.mainWindow, fan));
        control<QToolButton>(fan, "SpeedButton1")->click();
        QVERIFY(waitsOver(fan, dialog));
        QCOMPARE(dialog->windowTitle(), QString("Fanlar"));
        memo->setPlainText("Fizika\nKimyo\nBiologiya");
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton);  // a double click is OK
        QTRY_VERIFY(waitsOver(&s.d.mainWindow, fan));
        QCOMPARE(control<QLineEdit>(fan, "Edit1")->text(), QString("Fizika, Kimyo, Biologiya"));
        // The short name here is "Fizik", taken from the first line, "Fizika".
        QCOMPARE(control<QLineEdit>(fan, "Edit2")->text(), QString("Fizik"));
        control<QPushButton>(fan, "Button2")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
        QCOMPARE(memo->toPlainText(), QString());  // and when it closes
        // Cancelling the subject editor adds no subject.
        QCOMPARE(s.d.school.fansoni, 0);
    }

    void everyTextFieldKeepsToTheDocumentsLetters() {
        Sahifa s;
        s.d.school = kichikMaktab();
        s.tuldir();
        // One line edit to test: the tab whose Add opens the editor, the editor, and the field's
        // object name.
        struct Row {
            int tab;
            QDialog* window;
            const char* field;
        };
        const Row rows[] = {
            {ListsPage::fanlar, s.d.windows.subjectEditor, "Edit1"},
            {ListsPage::fanlar, s.d.windows.subjectEditor, "Edit2"},
            {ListsPage::xonalar, s.d.windows.roomEditor, "Edit1"},
            {ListsPage::uquvchilar, s.d.windows.pupilEditor, "Edit1"},
            {ListsPage::uquvchilar, s.d.windows.pupilEditor, "Edit3"},
        };
        for (const Row& r : rows) {
            named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(r.tab);
            named<QToolButton>(&s.p, "SpeedButton1")->click();
            QVERIFY(waitsOver(&s.d.mainWindow, r.window));
            auto* field = control<QLineEdit>(r.window, r.field);
            field->clear();
            yoz(field, QString::fromUtf8("Oʻg\u049Ba"));  // an Uzbek apostrophe, and Қ the document cannot hold
            // The typed apostrophe arrives as ', and the letter the document cannot hold is
            // dropped, in every field alike.
            QCOMPARE(field->text(), QString("O'ga"));
            control<QPushButton>(r.window, "Button2")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::xonalar);
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        // The room editor's SpeedButton1 opens the list entry dialog on top of it.
        control<QToolButton>(s.d.windows.roomEditor, "SpeedButton1")->click();
        auto* memo = control<QPlainTextEdit>(s.d.windows.listEntryDialog, "Memo1");
        memo->clear();
        yoz(memo, QString::fromUtf8("Oʻg\u049Ba"));
        QApplication::clipboard()->setText(QString::fromUtf8("Xona 1\nZal"));
        control<QToolButton>(s.d.windows.listEntryDialog, "SpeedButton1")->click();
        // Typed text follows the same rules in the memo. A paste the document holds is appended
        // line by line.
        QCOMPARE(memo->toPlainText(), QString("O'ga\nXona 1\nZal"));
        // Both windows close through their own Button2, the dialog first.
        control<QPushButton>(s.d.windows.listEntryDialog, "Button2")->click();
        control<QPushButton>(s.d.windows.roomEditor, "Button2")->click();
        QTRY_VERIFY(backTo(&s.d.mainWindow));
    }

    // A field of education the editor's list does not hold (here all three of the school's)
    // stays through a change of the name or the difficulty, of one subject or of several;
    // only a field the user picks replaces it.
    void subjectFieldTheListDoesNotHoldStaysUnlessAnotherIsPicked() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Sahifa s(ed, ListsPage::fanlar);
            s.d.school = kichikMaktab(ed);
            s.tuldir();
            School& school = s.d.school;
            SubjectEditor* editor = s.d.windows.subjectEditor;
            auto* name = control<QLineEdit>(editor, "Edit1");
            auto* field = control<QComboBox>(editor, "ComboBox1");
            auto* difficulty = control<QSpinBox>(editor, "SpinEdit1");
            // Selects exactly the given rows of the subjects list, presses the change button and
            // waits for the editor.
            auto uzgartir = [&](std::initializer_list<int> qatorlar) {
                named<QTreeWidget>(&s.p, "fanlist")->clearSelection();
                for (int r : qatorlar) named<QTreeWidget>(&s.p, "fanlist")->topLevelItem(r)->setSelected(true);
                named<QToolButton>(&s.p, "SpeedButton3")->click();
                QVERIFY(waitsOver(&s.d.mainWindow, editor));
            };
            // One subject: OK with no change, then a new name.
            uzgartir({0});
            // No list entry is chosen, and the kept field shows only as placeholder text.
            QCOMPARE(field->currentIndex(), -1);
            QCOMPARE(field->placeholderText(), QString("Aniq fanlar"));
            control<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
            QCOMPARE(school.fanbaza[1].soxasi, std::string("Aniq fanlar"));
            uzgartir({0});
            name->setText("Algebra");
            // Return in the name box saves as OK would.
            QTest::keyClick(name, Qt::Key_Return);
            QTRY_VERIFY(backTo(&s.d.mainWindow));
            QCOMPARE(school.fanbaza[1].nomi, std::string("Algebra"));
            QCOMPARE(school.fanbaza[1].soxasi, std::string("Aniq fanlar"));
            // Three subjects: only the difficulty changes.
            uzgartir({0, 1, 2});
            difficulty->setValue(7);
            control<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
            QCOMPARE(school.fanbaza[1].soxasi, std::string("Aniq fanlar"));
            QCOMPARE(school.fanbaza[2].soxasi, std::string("Tabiiy fanlar"));
            QCOMPARE(school.fanbaza[3].soxasi, std::string("Til"));
            // All three subjects took difficulty 7, while each kept its own field.
            for (int f : {1, 2, 3}) QCOMPARE(int(school.fanbaza[f].murakkablik), 7);
            // A field picked from the list replaces the one it did not hold.
            uzgartir({1});
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Down);  // the first field of the list
            QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY(backTo(&s.d.mainWindow));
            // taLimSoxalari.front() is the entry that the first Down press selects.
            QCOMPARE(school.fanbaza[2].soxasi, school.tx().lists.taLimSoxalari.front());
            QCOMPARE(school.fanbaza[1].soxasi, std::string("Aniq fanlar"));
            // A held field is shown and kept as it was.
            uzgartir({1});
            // Now that the list holds it, the field shows as index 0 with no placeholder.
            QCOMPARE(field->currentIndex(), 0);
            QCOMPARE(field->placeholderText(), QString());
            control<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
            QCOMPARE(school.fanbaza[2].soxasi, school.tx().lists.taLimSoxalari.front());
        }
    }

    // The subject, room, teacher and pupil editors refuse a name longer than the document
    // keeps, naming it and the limit, instead of storing it cut; nothing of the entry is
    // added and the editor stays open for the user to shorten it, the name box taking the
    // keys with its text selected (not the OK button that was clicked: a space would press
    // it again).
    void namesLongerThanTheDocumentKeepsAreRefused() {
        struct Row {
            Edition ed;
            int tab;
            bool uzgartirish;  // change the first row instead of adding
            const char* yozuv;
            const char* uzun;  // the name refused, when not the whole entry
            // The exact message expected, or null to build it from tx.lists.nomUzun below.
            const char* xabar;
        };
        // Covers adding and changing in each of the four editors. The limits are 20 characters for
        // subjects, rooms and teachers and 50 for pupils, as the message built below assumes.
        const Row rows[] = {
            {Edition::uz, ListsPage::fanlar, false, "Tarix, Tarixiy-geografik o'lkashunoslik",
             "Tarixiy-geografik o'lkashunoslik",
             "\"Tarixiy-geografik o'lkashunoslik\" nomi juda uzun: hujjatga 20 ta belgidan ortig'i yozilmaydi. Nomni "
             "qisqartiring."},
            {Edition::ru, ListsPage::fanlar, true, "Краеведение и география Узбекистана", nullptr,
             "Название \"Краеведение и география Узбекистана\" слишком длинное: документ хранит не более 20 символов. "
             "Сократите его."},
            {Edition::uz, ListsPage::xonalar, false, "Kimyo laboratoriyasi 2-qavat", nullptr, nullptr},
            {Edition::uz, ListsPage::xonalar, true, "Kimyo laboratoriyasi 2-qavat", nullptr, nullptr},
            {Edition::ru, ListsPage::ustozlar, false, "Абдурахмонова Гульнора К.", nullptr, nullptr},
            {Edition::uz, ListsPage::ustozlar, true, "Abdurahmonova Gulnora K.", nullptr, nullptr},
            {Edition::uz, ListsPage::uquvchilar, false, "Ali Valiyev, Abdurahmonova Gulnora Karimovna qizi Toshkent viloyati",
             "Abdurahmonova Gulnora Karimovna qizi Toshkent viloyati", nullptr},
            {Edition::ru, ListsPage::uquvchilar, false, "Абдурахмонова Гульнора Каримовна из Ташкентской области", nullptr,
             nullptr},
            {Edition::uz, ListsPage::uquvchilar, true, "Olimov Sardor Baxtiyor o'g'li Samarqand viloyatidan kelgan",
             nullptr, nullptr},
        };
        for (const Row& r : rows) {
            Sahifa s(r.ed, r.tab);
            s.d.school = kichikMaktab(r.ed);
            s.tuldir();
            // A full copy of the school, compared through sameData after the refusal.
            const School before = s.d.school;
            const Texts& tx = s.d.school.tx();
            const bool pupils = r.tab == ListsPage::uquvchilar;
            QDialog* editor = r.tab == ListsPage::fanlar    ? static_cast<QDialog*>(s.d.windows.subjectEditor)
                              : r.tab == ListsPage::xonalar ? static_cast<QDialog*>(s.d.windows.roomEditor)
                              : pupils                      ? static_cast<QDialog*>(s.d.windows.pupilEditor)
                                                            : static_cast<QDialog*>(s.d.windows.teacherEditor);
            if (pupils && r.uzgartirish) QTest::keyClicks(named<QComboBox>(&s.p, "ComboBox1"), "7");  // its pupil's class
            QTreeWidget* list = listOfTab(&s.p, r.tab);
            // Select makes the first row both current and selected for the change button.
            if (r.uzgartirish) list->setCurrentItem(list->topLevelItem(0), 0, QItemSelectionModel::Select);
            (r.uzgartirish ? named<QToolButton>(&s.p, "SpeedButton3") : named<QToolButton>(&s.p, "SpeedButton1"))->click();
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            if (pupils && !r.uzgartirish) named<QComboBox>(editor, "ComboBox3")->setCurrentText("5-A");
            auto* name = control<QLineEdit>(editor, "Edit1");
            name->setText(QString::fromUtf8(r.yozuv));
            const std::string uzun = r.uzun ? r.uzun : r.yozuv;
            // xabarTuzish fills nomUzun with the refused name and the limit: "50" on the pupils
            // tab and "20" elsewhere.
            const QString xabar = r.xabar ? QString::fromUtf8(r.xabar)
                                          : QString::fromStdString(xabarTuzish(tx.lists.nomUzun, uzun, pupils ? "50" : "20"));
            {
                BirXilJavoblar j(tx.shell.tugmaOk);
                // A mouse click, so that focus moves to the OK button. The check below expects the
                // editor to hand focus back to the name box.
                QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
                QTRY_COMPARE(j.matnlar, QStringList{xabar});
            }
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            // The entry stays as typed, not cut to the limit.
            QCOMPARE(name->text(), QString::fromUtf8(r.yozuv));
            QVERIFY(s.d.school.sameData(before));
            QCOMPARE(s.d.school.uzgardi, 0);
            QTRY_COMPARE(QApplication::focusWidget(), name);
            // The whole name box text is selected, so the next key replaces it.
            QCOMPARE(name->selectedText(), name->text());
            control<QPushButton>(editor, "Button2")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
    }

    // "Қашқадарё" pasted would lose its Қ and қ from the middle of the word: the paste is
    // refused whole and the message comes as a dialog the user answers, in line edits and
    // in the memos alike. A typed letter of that kind is left out, with a note that waits
    // for no answer.
    void aPasteHoldingWhatTheDocumentCannotHoldIsRefusedWhole() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Sahifa s(ed, ListsPage::fanlar);
            s.d.school = kichikMaktab(ed);
            s.tuldir();
            const Texts& tx = s.d.school.tx();
            // The expected message names "Қ", the first letter of the paste that the document
            // cannot hold.
            const QString xabar = QString::fromStdString(xabarTuzish(tx.document.quyishRad, "Қ"));
            QApplication::clipboard()->setText(QString::fromUtf8("Қашқадарё"));

            named<QToolButton>(&s.p, "SpeedButton1")->click();
            SubjectEditor* editor = s.d.windows.subjectEditor;
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            auto* name = control<QLineEdit>(editor, "Edit1");
            name->setFocus();
            // Typed keys the document holds, with the comma and space left for the paste to
            // follow.
            QTest::keyClicks(name, "Tarix, ");
            {
                BirXilJavoblar j(tx.shell.tugmaOk);
                // Ctrl+V is the line edit's own paste key, so the refusal covers the standard
                // paste path.
                QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
                QTRY_COMPARE(j.matnlar, QStringList{xabar});
            }
            QCOMPARE(name->text(), QString("Tarix, "));
            QVERIFY(waitsOver(&s.d.mainWindow, editor));
            // A paste the document holds whole comes in as it is.
            QApplication::clipboard()->setText(QString::fromUtf8("O\u2018zbekiston"));
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            // The left single quote comes in as an apostrophe, the way typing gives it.
            QCOMPARE(name->text(), QString("Tarix, O'zbekiston"));

            // The list entry dialog's memo: by the paste button and by the keys.
            control<QToolButton>(editor, "SpeedButton1")->click();
            ListEntryDialog* dialog = s.d.windows.listEntryDialog;
            QVERIFY(waitsOver(editor, dialog));
            auto* memo = control<QPlainTextEdit>(dialog, "Memo1");
            memo->setPlainText("Fizika");
            // The leading newline starts the pasted lines after "Fizika".
            QApplication::clipboard()->setText(QString::fromUtf8("\nҚашқадарё\nZal"));
            {
                BirXilJavoblar j(tx.shell.tugmaOk);
                control<QToolButton>(dialog, "SpeedButton1")->click();
                QTRY_COMPARE(j.matnlar, QStringList{xabar});
            }
            // None of the three pasted lines came in, not even "Zal", which the document holds.
            QCOMPARE(memo->toPlainText(), QString("Fizika"));
            control<QPushButton>(dialog, "Button2")->click();
            control<QPushButton>(editor, "Button2")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));

            // The teacher editor's description memo, which also keeps to its capacity.
            named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
            named<QToolButton>(&s.p, "SpeedButton1")->click();
            TeacherEditor* teacher = s.d.windows.teacherEditor;
            QVERIFY(waitsOver(&s.d.mainWindow, teacher));
            // Page 1 of PageControl1 holds the description memo.
            named<QTabWidget>(teacher, "PageControl1")->setCurrentIndex(1);
            named<QPlainTextEdit>(teacher, "Memo1")->setPlainText("Sinf rahbari");
            // Moves the cursor to the end, so that the insert appends after the existing text.
            named<QPlainTextEdit>(teacher, "Memo1")->moveCursor(QTextCursor::End);
            {
                BirXilJavoblar j(tx.shell.tugmaOk);
                named<QPlainTextEdit>(teacher, "Memo1")->insertPlainText(QString::fromUtf8(", Қашқадарё"));  // as a paste
                QTRY_COMPARE(j.matnlar, QStringList{xabar});
            }
            QCOMPARE(named<QPlainTextEdit>(teacher, "Memo1")->toPlainText(), QString("Sinf rahbari"));
            yoz(named<QPlainTextEdit>(teacher, "Memo1"), QString::fromUtf8("қ!"));
            // Only the exclamation mark reaches the memo.
            QCOMPARE(named<QPlainTextEdit>(teacher, "Memo1")->toPlainText(), QString("Sinf rahbari!"));
            named<QPushButton>(teacher, "Button2")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
    }

    void headerClicksSortNumbersAndDatesByValue() {
        Sahifa s;
        School& school = s.d.school;
        // Three rooms whose names, seats and buildings each sort differently as text and as
        // numbers.
        for (auto [nom, joy, bino] : {std::tuple{"B", 100, 10}, std::tuple{"a", 5, 2}, std::tuple{"C", 30, 0}}) {
            xonatype& x = school.xonabaza[school.yangiXona()];
            x.nomi = nom;
            x.joysoni = static_cast<uint8_t>(joy);
            x.bino = static_cast<uint8_t>(bino);
        }
        s.tuldir();
        QTreeWidget* list = named<QTreeWidget>(&s.p, "xonalist");
        // Entering this tab tidied the class list ascending: the one direction flag now
        // makes the first click here sort descending.
        ustunniBos(list, 2);  // "Joy soni": by value
        QCOMPARE(ustun(list, 2), (QStringList{"100", "30", "5"}));
        // A second click on the same column turns the direction.
        ustunniBos(list, 2);
        QCOMPARE(ustun(list, 2), (QStringList{"5", "30", "100"}));
        // Column 0 is renumbered 1 to n after each sort instead of moving with its row.
        QCOMPARE(ustun(list, 0), (QStringList{"1", "2", "3"}));
        ustunniBos(list, 3);  // "Bino" sorts as text, descending now
        // As text, descending: "2" comes before "10", and building 0's empty cell comes last.
        QCOMPARE(ustun(list, 3), (QStringList{"2", "10", ""}));
        ustunniBos(list, 0);  // "№" keeps the order and the direction
        QCOMPARE(ustun(list, 3), (QStringList{"2", "10", ""}));
        ustunniBos(list, 1);  // names, Latin letters without regard to case
        QCOMPARE(ustun(list, 1), (QStringList{"a", "B", "C"}));
        ustunniBos(list, 1);
        QCOMPARE(ustun(list, 1), (QStringList{"C", "B", "a"}));
        // Leaving the tab tidies the list by name.
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::sinflar);
        QCOMPARE(ustun(list, 1), (QStringList{"a", "B", "C"}));
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::xonalar);

        // Pupils by birth date, not by the text of the date.
        const int c = school.yangiSinf();
        school.sinfbaza[c].nomi = "5-A";
        school.sinfbaza[c].uquvchisoni = 30;
        const QDate dates[] = {QDate(2011, 1, 20), QDate(2010, 12, 5), QDate(2012, 3, 1)};
        for (const QDate& d : dates)
            school.sinfbaza[c].uquvchilar[school.yangiUquvchi(c)] = {d.toString("yyyy").toStdString(), "5-A", "", "", "Erkak",
                                                                     double(QDate(1899, 12, 30).daysTo(d))};
        s.tuldir();
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        named<QComboBox>(&s.p, "ComboBox1")->setCurrentText("5-A");
        s.d.mainWindow.fillPupilList();
        QTreeWidget* pupils = named<QTreeWidget>(&s.p, "uquvchilist");
        // Leaving the rooms tidied them ascending, so this list's first click sorts descending.
        ustunniBos(pupils, 6);
        QCOMPARE(ustun(pupils, 1), (QStringList{"2012", "2011", "2010"}));
        ustunniBos(pupils, 6);
        QCOMPARE(ustun(pupils, 1), (QStringList{"2010", "2011", "2012"}));
        // The numbering stays 1 to 3 after the date sort.
        QCOMPARE(ustun(pupils, 0), (QStringList{"1", "2", "3"}));
    }

    void deletingAClassLeavesTheClassListAscendingByName() {
        Sahifa s(Edition::uz, ListsPage::sinflar);
        s.d.school = kichikMaktab();
        s.tuldir();
        // The fixture's classes arrive in this unsorted order.
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "sinflist"), 1), (QStringList{"7-B", "5-A", "9-V", "1-R"}));
        named<QTreeWidget>(&s.p, "sinflist")->topLevelItem(3)->setSelected(true);  // 1-R: no lessons
        BirXilJavoblar j(s.d.school.tx().shell.tugmaHa);
        named<QToolButton>(&s.p, "SpeedButton2")->click();
        // With tugmaHa given, the delete goes through and the class count drops from 4 to 3.
        QCOMPARE(s.d.school.sinfsoni, 3);
        // After the delete the list is sorted ascending by name and renumbered.
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "sinflist"), 1), (QStringList{"5-A", "7-B", "9-V"}));
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "sinflist"), 0), (QStringList{"1", "2", "3"}));
        // The sort went through the shared direction: the next click sorts descending.
        ustunniBos(named<QTreeWidget>(&s.p, "sinflist"), 1);
        QCOMPARE(ustun(named<QTreeWidget>(&s.p, "sinflist"), 1), (QStringList{"9-V", "7-B", "5-A"}));
    }

    // The switch tidies what other windows show of the list it leaves, refills the pupils
    // when their tab is entered, and shows the shared context menu's entries of the tab.
    void tabSwitchTidiesTheSelectorsAndSetsTheMenu() {
        Dastur d;
        // Loads the example document from the source tree. The checks below need at least three
        // classes and three teachers in it.
        d.boshlash({QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt")});
        MainWindow& m = d.mainWindow;
        ListsPage& p = *m.listsPage();
        LoadPage& l = *m.loadPage();
        TimetablePage& j = *m.timetablePage();
        const School& school = d.school;
        QVERIFY(school.sinfsoni >= 3 && school.ustozsoni >= 3);
        // Gives one + or - per context menu action, in a fixed order and by visibility, so a whole
        // menu state compares as one string.
        auto menyu = [&l] {
            QString out;
            for (QAction* a : {named<QAction>(&l, "Qoshish1"), named<QAction>(&l, "Malumotnitaxrirlash1"), named<QAction>(&l, "Yaratish2"), named<QAction>(&l, "Ochirish1"), named<QAction>(&l, "Nusxalash1"), named<QAction>(&l, "Sozlash3"),
                               named<QAction>(&l, "ekshirish1"), named<QAction>(&l, "Otkazish1")})
                out += a->isVisible() ? '+' : '-';
            return out;
        };
        QCOMPARE(named<QTabBar>(&p, "TabSet1")->currentIndex(), int(ListsPage::sinflar));
        // On the classes tab the first, second and fourth entries show.
        QCOMPARE(menyu(), QString("++-+----"));

        // Leaving the classes: the timetable selectors name the current class and teacher,
        // the class filter of the loads page and the pupil editor's class start again.
        j.joriysinf = 3;
        j.joriyustoz = 2;
        named<QComboBox>(&j, "ComboBox4")->setCurrentIndex(0);
        named<QComboBox>(&j, "ComboBox5")->setCurrentIndex(0);
        named<QComboBox>(&l, "Comsinf")->setCurrentIndex(2);
        named<QComboBox>(d.windows.pupilEditor, "ComboBox3")->setCurrentIndex(2);
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        // The selectors show sinfbaza[3] and ustozbaza[2], the values set above.
        QCOMPARE(named<QComboBox>(&j, "ComboBox4")->currentText(), q(school.sinfbaza[3].nomi));
        QCOMPARE(named<QComboBox>(&j, "ComboBox5")->currentText(), q(school.ustozbaza[2].familiya));
        QCOMPARE(named<QComboBox>(&l, "Comsinf")->currentIndex(), 0);
        QCOMPARE(named<QComboBox>(d.windows.pupilEditor, "ComboBox3")->currentIndex(), 0);
        // The pupils of the filter's choice (all classes) are listed and counted.
        int uquvchilar = 0;
        // kiritilgansoni summed over every class gives the count that the all-classes filter
        // lists.
        for (int c = 1; c <= school.sinfsoni; ++c) uquvchilar += school.sinfbaza[c].kiritilgansoni;
        QCOMPARE(named<QTreeWidget>(&p, "uquvchilist")->topLevelItemCount(), uquvchilar);
        QCOMPARE(m.statusText(1), "Hammasi: " + QString::number(uquvchilar) + " ta");
        QCOMPARE(menyu(), QString("++-+----"));

        // The subjects tab offers the standard subjects; leaving it sets the subject boxes to "-".
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::fanlar);
        // The subjects tab adds the third entry.
        QCOMPARE(menyu(), QString("++++----"));
        QCOMPARE(m.statusText(1), "Hammasi: " + QString::number(school.fansoni) + " ta");
        named<QComboBox>(d.windows.teacherEditor, "ComboBox1")->setCurrentIndex(2);
        named<QComboBox>(d.windows.lessonEditor, "ComboBox6")->setCurrentIndex(2);
        named<QComboBox>(&l, "Comfan")->setCurrentIndex(2);
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        // Leaving the subjects puts "-" in both editors' subject boxes and index 0 in the loads
        // page's subject filter.
        QCOMPARE(named<QComboBox>(d.windows.teacherEditor, "ComboBox1")->currentText(), QString("-"));
        QCOMPARE(named<QComboBox>(d.windows.lessonEditor, "ComboBox6")->currentText(), QString("-"));
        QCOMPARE(named<QComboBox>(&l, "Comfan")->currentIndex(), 0);
        // The teachers tab keeps the entries the subjects tab left.
        QCOMPARE(menyu(), QString("++++----"));

        // Leaving the teachers: sorted by name, the timetable shows the first teacher and
        // the teacher filter starts again.
        ustunniBos(named<QTreeWidget>(&p, "ustozlist"), 2);
        named<QComboBox>(&l, "Comustoz")->setCurrentIndex(2);
        named<QComboBox>(&j, "ComboBox5")->setCurrentIndex(2);
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::xonalar);
        QStringList nomlar = ustun(named<QTreeWidget>(&p, "ustozlist"), 1), tartibli = nomlar;
        // The expected order is by name, without regard to case.
        std::sort(tartibli.begin(), tartibli.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(nomlar, tartibli);
        QCOMPARE(named<QComboBox>(&j, "ComboBox5")->currentIndex(), 0);
        // joriyustoz must be a real teacher number, and that teacher's name is the selector's
        // first entry.
        QVERIFY(j.joriyustoz >= 1 && j.joriyustoz <= school.ustozsoni);
        QCOMPARE(q(school.ustozbaza[j.joriyustoz].familiya), named<QComboBox>(&j, "ComboBox5")->itemText(0));
        QCOMPARE(named<QComboBox>(&l, "Comustoz")->currentIndex(), 0);
        // The rooms tab shows the classes tab's menu again, with the third entry hidden.
        QCOMPARE(menyu(), QString("++-+----"));
    }

    // The context menu's keys act on the lists: change by Ctrl+F4, the standard subjects by
    // F7 on their tab; the loads page's entries that the teachers tab shows stay silent there.
    void menuKeysOnTheLists() {
        Dastur d;
        d.boshlash({QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt")});
        MainWindow& m = d.mainWindow;
        ListsPage& p = *m.listsPage();
        LoadPage& l = *m.loadPage();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // Activates the window, focuses the list, waits until it has focus and then sends the key
        // sequence, so shortcuts reach the list.
        auto bos = [&m](QTreeWidget* list, const char* keys) {
            m.activateWindow();
            list->setFocus();
            QVERIFY(QTest::qWaitFor([list] { return list->hasFocus(); }));
            QTest::keySequence(list, QKeySequence(keys));
        };
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::xonalar);
        // The first room is made current and selected before Ctrl+F4.
        named<QTreeWidget>(&p, "xonalist")->setCurrentItem(named<QTreeWidget>(&p, "xonalist")->topLevelItem(0));
        named<QTreeWidget>(&p, "xonalist")->topLevelItem(0)->setSelected(true);
        bos(named<QTreeWidget>(&p, "xonalist"), "Ctrl+F4");
        QVERIFY(waitsOver(&m, d.windows.roomEditor));
        QCOMPARE(control<QLabel>(d.windows.roomEditor, "Panel2")->text(), QString("Xona xossalari"));
        // Closed with close() instead of Button2.
        d.windows.roomEditor->close();
        QTRY_VERIFY(backTo(&m));

        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::fanlar);
        {
            BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
            bos(named<QTreeWidget>(&p, "fanlist"), "F7");
            // With tugmaYuq given, the test expects only the katalogSavol question.
            QCOMPARE(j.matnlar, QStringList{q(d.school.tx().lists.katalogSavol)});
        }
        {
            // Elsewhere F7 does nothing.
            BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
            named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::sinflar);
            bos(named<QTreeWidget>(&p, "sinflist"), "F7");
            deliverQueued();
            QVERIFY(j.matnlar.isEmpty());
        }

        // The teachers tab entered from the loads page's lesson list shows its copy and check
        // entries; they and their keys do nothing on this page.
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        m.showPage(MainWindow::yuklamalar);
        named<QTabBar>(&l, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        m.showPage(MainWindow::ruyxatlar);
        QVERIFY(named<QAction>(&l, "Nusxalash1")->isVisible() && named<QAction>(&l, "ekshirish1")->isVisible());
        BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
        // Neither key may show a message or leave the main window inactive.
        for (const char* keys : {"F5", "Ctrl+T"}) {
            bos(named<QTreeWidget>(&p, "ustozlist"), keys);
            deliverQueued();
            QVERIFY(backTo(&m));
        }
        QVERIFY(j.matnlar.isEmpty());
    }

    void buttonHintsFollowTheTab() {
        struct Row {
            Edition ed;
            int tab;
            const char* tugma;
            QString izoh;
        };
        // One button per tab, in both editions. Each hint starts with two spaces and ends with the
        // button's key in brackets.
        const Row rows[] = {
            {Edition::uz, ListsPage::xonalar, "SpeedButton1", "  Ro'yxatga yangi xona qo'shish (Insert)"},
            {Edition::uz, ListsPage::uquvchilar, "SpeedButton3", "  O'quvchi xossalarini o'zgartirish (Ctrl+F4)"},
            {Edition::uz, ListsPage::fanlar, "SpeedButton12", "  Fanlar ro'yxatini avtomatik ravishda yaratish (F7)"},
            {Edition::ru, ListsPage::ustozlar, "SpeedButton2", "  Удалить учителя из списка (Delete)"},
            {Edition::ru, ListsPage::sinflar, "SpeedButton11",
             "  Запустить Мастер печати для печати списка классов в файл. Предлагаемые форматы: Microsoft Word, Excel и HTML (Ctrl+P)"},
        };
        for (const Row& r : rows) {
            Sahifa s(r.ed, r.tab);
            auto* tugma = control<QToolButton>(named<QWidget>(&s.p, "Panel4"), r.tugma);
            // A mouse move onto the button at (5, 5), with its global position, puts the button's
            // hint into status field 0.
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), tugma->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(tugma, &move);
            QCOMPARE(s.d.mainWindow.statusText(0), r.izoh);
            // A move over the list's viewport clears status field 0.
            QMouseEvent overList(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(listOfTab(&s.p, r.tab)->viewport(), &overList);
            QCOMPARE(s.d.mainWindow.statusText(0), QString());
            // Striped rows are on as the settings start.
            QVERIFY(listOfTab(&s.p, r.tab)->alternatingRowColors());
        }
    }

    void entriesMadeThroughTheWindowsComeBackFromTheDocument() {
        QTemporaryDir dir;
        const QString path = dir.filePath("maktab.kvt");
        Sahifa s;
        s.d.school = kichikMaktab();
        s.tuldir();
        School& school = s.d.school;
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        // Two rooms after the fixture's two, so they become rooms 3 and 4.
        control<QLineEdit>(s.d.windows.roomEditor, "Edit1")->setText("Kimyo xonasi, Ustaxona");
        control<QSpinBox>(s.d.windows.roomEditor, "SpinEdit1")->setValue(18);
        control<QSpinBox>(s.d.windows.roomEditor, "SpinEdit2")->setValue(2);
        {
            BirXilJavoblar j(school.tx().shell.tugmaYuq);
            control<QPushButton>(s.d.windows.roomEditor, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        named<QTabBar>(&s.p, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        named<QToolButton>(&s.p, "SpeedButton1")->click();
        PupilEditor* pupil = s.d.windows.pupilEditor;
        // 9-V is class 3 in the fixture.
        named<QComboBox>(pupil, "ComboBox3")->setCurrentText("9-V");
        control<QLineEdit>(pupil, "Edit1")->setText("Ergasheva Malika, To'xtayev Bobur");
        control<QLineEdit>(pupil, "Edit3")->setText("sinf sardori");
        control<QComboBox>(pupil, "ComboBox2")->setCurrentIndex(1);
        control<QDateEdit>(pupil, "DateTimePicker1")->setDate(QDate(2009, 9, 1));
        {
            BirXilJavoblar j(school.tx().shell.tugmaYuq);
            control<QPushButton>(pupil, "Button1")->click();
            QTRY_VERIFY(backTo(&s.d.mainWindow));
        }
        // Written, then read back with dates in dd.MM.yyyy.
        QVERIFY(hujjatYoz(school, path));
        const ReadResult r = jadvalFayliniOqish(path.toStdString(), Edition::uz, SanaFormati{"dd.MM.yyyy"});
        QVERIFY(r.school);
        const School& b = *r.school;
        // Four rooms: the fixture's two plus the two added.
        QCOMPARE(b.xonasoni, 4);
        for (int x = 1; x <= 4; ++x) {
            QCOMPARE(b.xonabaza[x].nomi, school.xonabaza[x].nomi);
            QCOMPARE(b.xonabaza[x].joysoni, school.xonabaza[x].joysoni);
            QCOMPARE(b.xonabaza[x].bino, school.xonabaza[x].bino);
        }
        QCOMPARE(b.xonabaza[4].nomi, std::string("Ustaxona"));
        QCOMPARE(int(b.xonabaza[4].bino), 2);
        const int c = 3;  // 9-V
        QCOMPARE(int(b.sinfbaza[c].kiritilgansoni), 2);
        for (int k = 1; k <= 2; ++k) {
            // Each record read back is compared field by field with the school in memory.
            const uquvchitype &u = b.sinfbaza[c].uquvchilar[k], &v = school.sinfbaza[c].uquvchilar[k];
            QCOMPARE(u.familiya, v.familiya);
            QCOMPARE(u.sinfi, std::string("9-V"));
            QCOMPARE(u.kimu, v.kimu);
            QCOMPARE(u.tavsif, std::string("sinf sardori"));
            QCOMPARE(u.jinsi, std::string("Ayol"));
            // The birth date keeps its day count through the write and read.
            QCOMPARE(u.tugilgansana, double(QDate(1899, 12, 30).daysTo(QDate(2009, 9, 1))));
        }
        // Records keep the order of the entry, so the second name is record 2.
        QCOMPARE(b.sinfbaza[c].uquvchilar[2].familiya, std::string("To'xtayev Bobur"));
    }
};

QTEST_MAIN(ListWindowsTest)
#include "list_windows_test.moc"
