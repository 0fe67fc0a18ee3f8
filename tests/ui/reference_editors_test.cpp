// The class and teacher editors and the change-confirmation window, opened from the lists
// page as the user opens them.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "engine/grid/placement.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/lists/working_time_tools.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/widgets/pick_lists.h"
#include "edition_rows.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Answers the message dialogs that come one after another with these captions, in order,
// collecting their texts; a dialog after the last caption is left unanswered.
struct SanoqliJavoblar {
    // The first watcher is armed at construction, so the first dialog shown after this line is
    // answered with captions_[0].
    explicit SanoqliJavoblar(std::vector<std::string> captions) : captions_(std::move(captions)) { keyingi(); }
    // The last armed watcher may still be waiting when the object goes; deleteLater on it stops it
    // from firing into a destroyed object, and the QPointer is null if the timer is already gone.
    ~SanoqliJavoblar() {
        if (timer_) timer_->deleteLater();
    }
    void keyingi() {
        // Once as many texts are collected as there are captions, no further watcher is armed:
        // with two captions, a third dialog stays open.
        if (matnlar.size() >= static_cast<int>(captions_.size())) return;
        timer_ = whenModal<MessageDialog>([this](MessageDialog* d) {
            // The caption is chosen by the number of texts taken so far, read before this dialog's
            // text is appended, so the n-th dialog gets the n-th caption.
            const std::string caption = captions_[static_cast<std::size_t>(matnlar.size())];
            matnlar << matni(d);
            // The next watcher is armed before the button is pressed, so it is in place when the
            // press lets the code under test go on to its next dialog, as the duplicate warning is
            // followed by "enter more?".
            keyingi();
            bos(d, caption);
        });
    }
    // The texts of the answered dialogs, in the order they appeared; tests compare the whole list,
    // so an extra or missing dialog fails.
    QStringList matnlar;
    // One button caption per expected dialog, pressed in this order.
    std::vector<std::string> captions_;
    // Becomes null when the timer is deleted elsewhere, so the destructor never touches a freed
    // timer.
    QPointer<QTimer> timer_;
};

// The change-confirmation window, answered once: "Ok" or "Bekor qilish", keeping what it showed.
struct Tasdiq {
    // ha presses Button1, yuq presses Button2, yopish closes the window without pressing either.
    enum Javob { yuq, ha, yopish };  // "Bekor qilish", "Ok", the frame's close box
    // true stands for ha ("Ok"), false for yuq ("Bekor qilish").
    explicit Tasdiq(bool h) : Tasdiq(h ? ha : yuq) {}
    explicit Tasdiq(Javob javob) {
        // Everything the window shows is read before it is answered, because the answer closes it.
        timer_ = whenModal<ChangeConfirmationWindow>([this, javob](ChangeConfirmationWindow* w) {
            ruyxat = named<QPlainTextEdit>(w, "Memo1")->toPlainText();
            QLabel* className = named<QLabel>(w, "Label1");
            // The class heading and the teacher sentence are kept only when visible, so an empty
            // string tells a test that this kind of change did not show them.
            sinfSarlavha = className->isVisibleTo(w) ? className->text() : QString();
            QPlainTextEdit* sentence = named<QPlainTextEdit>(w, "Memo2");
            ustozSarlavha = sentence->isVisibleTo(w) ? sentence->toPlainText() : QString();
            // close() stands for the frame's close box; tests use it to see that it is handled as
            // a cancel for the class being asked about.
            if (javob == yopish)
                w->close();
            else
                named<QPushButton>(w, javob == ha ? "Button1" : "Button2")->click();
        });
    }
    ~Tasdiq() {
        if (timer_) timer_->deleteLater();
    }
    // ruyxat holds the list of affected lessons, sinfSarlavha the class heading, ustozSarlavha the
    // teacher's sentence.
    QString ruyxat, sinfSarlavha, ustozSarlavha;
    QPointer<QTimer> timer_;
};

// Columns come first and rows second: bosish(g, 5, 7) clicks row 7 of column 5, which in the
// working-time grids is period 7 of day 5; row 0 and column 0 are the header cells.
void bosish(QTableWidget* g, int ustun, int qator) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(qator, ustun)).center());
}

// The small school with a six-day week, so its Saturday lesson (7-B, Karimov, Fizika in
// room 101, period 2, both halves) stands in working time; its lists and pick lists filled.
struct Maktab : Dastur {
    // Six working days make the Saturday lesson (day 6) fall in working time, so a change that
    // takes Saturday away must list it for removal.
    explicit Maktab(Edition ed = Edition::uz) : Dastur(ed) {
        school = kichikMaktab(ed);
        school.sozlamalar.ishkuni = 6;
        // The lists and every pick list are filled before any editor opens, so the editors' combo
        // boxes offer the school's subjects and rooms.
        ruyxatlarniTuldirish(mainWindow);
        mainWindow.refillClassLists();
        mainWindow.refillSubjectLists();
        mainWindow.refillRoomLists();
        mainWindow.refillTeacherLists();
        boshlash();
    }
    ListsPage& page() { return *mainWindow.listsPage(); }
    // Selects the rows of the tab (by position) and runs its Change command.
    void uzgartirish(int tab, std::initializer_list<int> qatorlar) {
        // The tab is selected first so listOfTab and the Change button work on that tab's list.
        named<QTabBar>(&page(), "TabSet1")->setCurrentIndex(tab);
        QTreeWidget* list = listOfTab(&page(), tab);
        // Earlier selections are cleared so only the rows given here are chosen; an empty list
        // leaves nothing selected, which the refusal test relies on.
        list->clearSelection();
        for (int r : qatorlar) {
            // Select adds to the selection instead of replacing it, and the last row given becomes
            // the current one.
            list->setCurrentItem(list->topLevelItem(r), 0, QItemSelectionModel::Select);
        }
        // SpeedButton3 is the lists page's Change command.
        named<QToolButton>(&page(), "SpeedButton3")->click();
    }
    // The same, choosing the rows by their names: leaving a tab sorts its list by name, so
    // after a tab switch the positions no longer follow the table.
    void uzgartirish(int tab, const QStringList& nomlar) {
        named<QTabBar>(&page(), "TabSet1")->setCurrentIndex(tab);
        QTreeWidget* list = listOfTab(&page(), tab);
        list->clearSelection();
        for (const QString& nom : nomlar) {
            // Matches the whole text of column 1, the name column.
            const QList<QTreeWidgetItem*> topildi = list->findItems(nom, Qt::MatchExactly, 1);
            // On a missing or repeated name QVERIFY2 records the failure with the name and returns
            // from this helper before the Change button is pressed.
            QVERIFY2(topildi.size() == 1, qPrintable(nom));
            list->setCurrentItem(topildi.first(), 0, QItemSelectionModel::Select);
        }
        named<QToolButton>(&page(), "SpeedButton3")->click();
    }
    // True only while class 1 (7-B) still has lesson 1 on day 6, period 2 in both its toq and juft
    // entries at index 1; tests use it to prove a cancelled change removed nothing.
    bool joyida() const { return school.sinfbaza[1].jadval[6][2].toqdars[1] == 1 && school.sinfbaza[1].jadval[6][2].juftdars[1] == 1; }
};

}  // namespace

class ReferenceEditorsTest : public QObject {
    Q_OBJECT
private slots:
    void teacherAddStoresEveryFieldAndSkipsADuplicate() {
        Maktab d;
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(named<QLabel>(e, "Panel1")->text(), QString("Ustoz qo'shish"));
        QVERIFY(named<QCheckBox>(e, "CheckBox8")->isChecked());
        QTest::keyClicks(named<QLineEdit>(e, "Edit1"), "ALIYEVA D.,,  Yangi U.A./#");
        // The name box filters as typed: ",," keeps one comma, the run of two spaces becomes one,
        // and "/" and "#" are dropped.
        QCOMPARE(named<QLineEdit>(e, "Edit1")->text(), QString("ALIYEVA D., Yangi U.A."));  // no second comma, no space run, no / or #
        named<QLineEdit>(e, "Edit2")->setText("Direktor o'rinbosari");
        named<QComboBox>(e, "ComboBox1")->setCurrentText("Matematika");
        named<QComboBox>(e, "ComboBox2")->setCurrentText("Sport zali");
        named<QCheckBox>(e, "CheckBox9")->setChecked(true);
        // CheckBox2 marks day 2 as methodical, checked below through jadval[2].uslubiykun.
        named<QCheckBox>(e, "CheckBox2")->setChecked(true);
        // Friday afternoon off in the odd week only.
        named<QCheckBox>(e, "CheckBox8")->setChecked(false);
        // With CheckBox8 unticked only the odd-week grid takes the clicks: Friday periods 7 to 14
        // become not working there, while the even week keeps them.
        for (int soat = 7; soat <= 14; ++soat) bosish(named<QTableWidget>(e, "StringGrid1"), 5, soat);
        named<QTabWidget>(e, "PageControl1")->setCurrentIndex(1);
        named<QLineEdit>(e, "Edit3")->setText("Toshkent, Chilonzor");
        named<QComboBox>(e, "ComboBox3")->setCurrentIndex(1);
        named<QDateEdit>(e, "DateTimePicker1")->setDate(QDate(1980, 5, 17));
        named<QComboBox>(e, "ComboBox4")->setCurrentIndex(2);
        named<QSpinBox>(e, "SpinEdit1")->setValue(12);
        named<QPlainTextEdit>(e, "Memo1")->setPlainText("Tajribali");
        // Two dialogs follow the OK: the duplicate warning for "ALIYEVA D.", answered Ok, then
        // "enter more?", answered with the No caption so the editor closes.
        SanoqliJavoblar j({d.school.tx().shell.tugmaOk, d.school.tx().shell.tugmaYuq});
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(j.matnlar, (QStringList{"\"ALIYEVA D.\" bu ustoz takroran kiritilmoqda. Iltimos tekshiring.",
                                         q(d.school.tx().lists.yanaKiritasizmi)}));
        // The school had three teachers; only "Yangi U.A." is added, the duplicate is skipped, so
        // the new record is at index 4.
        QCOMPARE(d.school.ustozsoni, 4);
        const ustoztype& u = d.school.ustozbaza[4];
        QCOMPARE(u.familiya, std::string("Yangi U.A."));
        QCOMPARE(u.lavozimi, std::string("Direktor o'rinbosari"));
        // Subject and room are stored as indexes from the pick lists chosen above, not as the
        // names shown.
        QCOMPARE(int(u.asosiyfan), 1);
        QCOMPARE(int(u.asosiyxona), 2);
        QCOMPARE(int(u.bushjoy), 1);
        QCOMPARE(int(u.jadval[2].uslubiykun), 1);
        QCOMPARE(int(u.jadval[1].uslubiykun), 0);
        // Period 6 of Friday was not clicked and stays working in the odd week; period 7 was
        // clicked and is off there but still working in the even week.
        QCOMPARE(int(u.jadval[5].soatlar[6].toqish), 1);
        QCOMPARE(int(u.jadval[5].soatlar[7].toqish), 0);
        QCOMPARE(int(u.jadval[5].soatlar[7].juftish), 1);
        // Day 7 lies beyond the six working days, so nothing is marked working there.
        QCOMPARE(int(u.jadval[7].soatlar[1].toqish), 0);
        QCOMPARE(u.manzil, std::string("Toshkent, Chilonzor"));
        QCOMPARE(u.jinsi, std::string("Ayol"));
        QCOMPARE(sanaQismlari(u.tugilgansana), (SanaQismlari{1980, 5, 17}));
        QCOMPARE(u.malumoti, std::string("O'rta"));
        QCOMPARE(int(u.ishstaji), 12);
        // The mobile phone box was never typed into and keeps its default "+998".
        QCOMPARE(u.qultelefon, std::string("+998"));
        QCOMPARE(u.tavsif, std::string("Tajribali"));
        QCOMPARE(ustun(named<QTreeWidget>(&d.page(), "ustozlist"), 1).last(), QString("Yangi U.A."));
        QCOMPARE(ustun(named<QTreeWidget>(&d.page(), "ustozlist"), 3).last(), QString("Matematika"));
        // The status bar's count follows the stored teachers: three plus the one added.
        QCOMPARE(d.mainWindow.statusText(1), QString("Hammasi: 4 ta"));
        QVERIFY(d.school.uzgardi);
        // The closing emptied the personal page for the next teacher.
        QVERIFY(named<QLineEdit>(e, "Edit3")->text().isEmpty());
        QCOMPARE(named<QLineEdit>(e, "Edit9")->text(), QString("+998"));
        QCOMPARE(named<QTabWidget>(e, "PageControl1")->currentIndex(), 0);
    }

    void teacherNamesComeFromTheListEntryDialog() {
        Maktab d;
        const Texts& tx = d.school.tx();
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* e = d.windows.teacherEditor;
        ListEntryDialog* dialog = d.windows.listEntryDialog;
        auto* memo = dialog->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(waitsOver(&d.mainWindow, e));
        QTest::keyClicks(named<QLineEdit>(e, "Edit1"), "Yangi U.A.");
        // SpeedButton5 opens the list entry dialog; its names are appended to what Edit1 already
        // holds.
        named<QToolButton>(e, "SpeedButton5")->click();
        QVERIFY(waitsOver(e, dialog));
        QCOMPARE(dialog->windowTitle(), QString("Ustozlar"));
        QCOMPARE(dialog->findChild<QGroupBox*>("GroupBox1")->title(), QString("Ustozlar familiyalari"));
        // Each name goes on its own line of the memo, Return starting the next.
        for (const char* nom : {"Nazarov B.", "karimov a.b.", "Sobirova M."}) {
            QTest::keyClicks(memo, nom);
            QTest::keyClick(memo, Qt::Key_Return);
        }
        dialog->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY(waitsOver(&d.mainWindow, e));
        // The names follow the typed one, joined with ", " and kept in the case they were typed.
        QCOMPARE(named<QLineEdit>(e, "Edit1")->text(), QString("Yangi U.A., Nazarov B., karimov a.b., Sobirova M."));
        {
            SanoqliJavoblar j({tx.shell.tugmaOk, tx.shell.tugmaYuq});
            named<QPushButton>(e, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            // "karimov a.b." is refused as a repeat of the stored "Karimov A.B.", the comparison
            // ignoring letter case; the other names are still added.
            QCOMPARE(j.matnlar, (QStringList{"\"karimov a.b.\" bu ustoz takroran kiritilmoqda. Iltimos tekshiring.",
                                             q(tx.lists.yanaKiritasizmi)}));
        }
        // Three new teachers: 3 before, 6 after.
        QCOMPARE(d.school.ustozsoni, 6);
        // The first three rows are the school's own teachers; the new ones follow in the order
        // entered, without the repeat.
        QCOMPARE(ustun(named<QTreeWidget>(&d.page(), "ustozlist"), 1).mid(3), (QStringList{"Yangi U.A.", "Nazarov B.", "Sobirova M."}));
        QCOMPARE(d.school.ustozbaza[6].familiya, std::string("Sobirova M."));
        // The dialog's memo is emptied after a successful add, so the next opening starts blank.
        QCOMPARE(memo->toPlainText(), QString());  // emptied once the names are added

        // Names brought over and then left with "Chiqish" do not wait for the next opening.
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QToolButton>(e, "SpeedButton5")->click();
        QVERIFY(waitsOver(e, dialog));
        QTest::keyClicks(memo, "Qodirov");
        dialog->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(named<QLineEdit>(e, "Edit1")->text(), QString("Qodirov"));
        // Button2 leaves the editor without storing; the name brought in is not kept for the next
        // opening either.
        named<QPushButton>(e, "Button2")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(memo->toPlainText(), QString());
        // Still six: nothing was stored by the exit.
        QCOMPARE(d.school.ustozsoni, 6);

        // While one teacher is changed the list button opens nothing.
        d.uzgartirish(ListsPage::ustozlar, QStringList{"Karimov A.B."});
        QVERIFY(waitsOver(&d.mainWindow, e));
        // In change mode only one teacher is edited, so the list button does nothing and the
        // editor stays in front.
        named<QToolButton>(e, "SpeedButton5")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QPushButton>(e, "Button2")->click();
    }

    void teacherChangeLoadsAndStoresTheRecord() {
        Maktab d;
        // Row 0 of the teacher list is Karimov A.B., record 1 of the school.
        d.uzgartirish(ListsPage::ustozlar, {0});
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(named<QLineEdit>(e, "Edit1")->text(), QString("Karimov A.B."));
        QCOMPARE(named<QLineEdit>(e, "Edit2")->text(), QString("O'qituvchi"));
        QCOMPARE(named<QComboBox>(e, "ComboBox1")->currentText(), QString("Fizika"));
        QCOMPARE(named<QComboBox>(e, "ComboBox2")->currentText(), QString("101"));
        QVERIFY(named<QCheckBox>(e, "CheckBox9")->isChecked());
        // CheckBox3 shows that day 3 is methodical in the stored record; CheckBox1 shows day 1 is
        // not.
        QVERIFY(named<QCheckBox>(e, "CheckBox3")->isChecked());
        QVERIFY(!named<QCheckBox>(e, "CheckBox1")->isChecked());
        // A comma cannot be typed while one teacher is changed.
        QTest::keyClicks(named<QLineEdit>(e, "Edit1"), ",");
        QCOMPARE(named<QLineEdit>(e, "Edit1")->text(), QString("Karimov A.B."));
        named<QLineEdit>(e, "Edit1")->setText("Karimov Akmal");
        named<QComboBox>(e, "ComboBox1")->setCurrentText("ona tili");
        // Edit8 is the home phone, stored below as uytelefon.
        named<QLineEdit>(e, "Edit8")->clear();
        QTest::keyClicks(named<QLineEdit>(e, "Edit8"), "71-2a3 45");  // the phone box drops the letter
        QCOMPARE(named<QLineEdit>(e, "Edit8")->text(), QString("71-23 45"));
        named<QLineEdit>(e, "Edit1")->setFocus();
        QTest::keyClick(named<QLineEdit>(e, "Edit1"), Qt::Key_Return);  // Enter runs OK
        QTRY_VERIFY(backTo(&d.mainWindow));
        const ustoztype& u = d.school.ustozbaza[1];
        QCOMPARE(u.familiya, std::string("Karimov Akmal"));
        // The subject "ona tili" is stored as its pick-list index.
        QCOMPARE(int(u.asosiyfan), 3);
        QCOMPARE(u.uytelefon, std::string("71-23 45"));
        // Day 3 stays methodical because nothing on the form changed it.
        QCOMPARE(int(u.jadval[3].uslubiykun), 1);
        QVERIFY(d.joyida());  // nothing listed, nothing removed
        QCOMPARE(named<QTreeWidget>(&d.page(), "ustozlist")->topLevelItem(0)->text(1), QString("Karimov Akmal"));
        QCOMPARE(named<QTreeWidget>(&d.page(), "ustozlist")->topLevelItem(0)->text(3), QString("ona tili"));
        // Change mode lasts one opening: after OK the editor is back in adding mode.
        QVERIFY(e->mode() == EditorMode::adding);
    }

    void teacherChangeThatRemovesALessonAsksFirst() {
        Maktab d;
        d.uzgartirish(ListsPage::ustozlar, {0});
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QCheckBox>(e, "CheckBox6")->setChecked(true);  // Saturday becomes a methodical day
        {
            // The confirmation is refused, and the following cancellation notice is answered Ok.
            Tasdiq t(false);
            SanoqliJavoblar j({d.school.tx().shell.tugmaOk});
            named<QPushButton>(e, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            QCOMPARE(t.ustozSarlavha,
                     QString("Karimov A.B.ning ish vaqti yoki uslubiy kun(lar)i o'zgarganligi uchun dars jadvalida "
                             "quyidagi o'zgartirishlar amalga oshirilmoqda:"));
            // Only the Saturday lesson is listed because only day 6 turned methodical.
            QCOMPARE(t.ruyxat, QString("Quyidagi darslar jadvaldan olib tashlanmoqda:\n\nShanba, 2 soat: 7-B -sinf, Fizika, 101"));
            QCOMPARE(j.matnlar, QStringList{"Karimov A.B.dagi o'zgartirishlar bekor qilindi."});
        }
        // "No" changed nothing: the lesson stands, the day is not methodical, the window is in add mode again.
        QVERIFY(d.joyida());
        // Refusing left the stored record as it was: day 6 is still a working day.
        QCOMPARE(int(d.school.ustozbaza[1].jadval[6].uslubiykun), 0);
        QVERIFY(e->mode() == EditorMode::adding);
        // The name box is emptied along with the switch back to adding mode.
        QVERIFY(named<QLineEdit>(e, "Edit1")->text().isEmpty());
        {
            // A class edit asked next shows the class heading, not the teacher's sentence.
            d.uzgartirish(ListsPage::sinflar, QStringList{"7-B"});
            ClassEditor* c = d.windows.classEditor;
            QVERIFY(waitsOver(&d.mainWindow, c));
            // In the class editor CheckBox1 ties the two weeks and SpeedButton2 is the not-working
            // pen, so clicking Saturday period 2 takes both halves of the lesson's time away.
            named<QCheckBox>(c, "CheckBox1")->setChecked(true);
            named<QToolButton>(c, "SpeedButton2")->click();
            bosish(named<QTableWidget>(c, "StringGrid2"), 6, 2);
            Tasdiq t(false);
            SanoqliJavoblar j({d.school.tx().shell.tugmaOk});
            named<QPushButton>(c, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            // A class change shows its heading with the class name and hides the teacher sentence,
            // so the saved sentence is empty.
            QCOMPARE(t.sinfSarlavha, QString("7-B"));
            QVERIFY(t.ustozSarlavha.isEmpty());
            QVERIFY(d.joyida());
        }

        d.uzgartirish(ListsPage::ustozlar, QStringList{"Karimov A.B."});
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QCheckBox>(e, "CheckBox6")->setChecked(true);
        // This time the confirmation is accepted: the lesson leaves both the class and the teacher
        // timetables and day 6 is stored methodical.
        Tasdiq t(true);
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QVERIFY(!t.ruyxat.isEmpty());
        // Both halves of the class's Saturday period 2 are now empty.
        QCOMPARE(int(d.school.sinfbaza[1].jadval[6][2].toqdars[1]), 0);
        QCOMPARE(int(d.school.sinfbaza[1].jadval[6][2].juftdars[1]), 0);
        QCOMPARE(int(d.school.ustozbaza[1].jadval[6].soatlar[2].toqdars), 0);
        QCOMPARE(int(d.school.ustozbaza[1].jadval[6].uslubiykun), 1);
    }

    void teacherRefusalsShowTheirTexts() {
        Maktab d;
        const Texts& tx = d.school.tx();
        {
            SanoqliJavoblar j({tx.shell.tugmaOk});
            // Two selected rows: the single-row message appears and the editor is not opened.
            d.uzgartirish(ListsPage::ustozlar, {0, 1});
            QTRY_COMPARE(j.matnlar, QStringList{"Taxrirlash uchun faqat bitta qator tanlang"});
            QVERIFY(!d.windows.teacherEditor->isVisible());
        }
        {
            SanoqliJavoblar j({tx.shell.tugmaOk});
            // No selected row gives its own message.
            d.uzgartirish(ListsPage::ustozlar, {});
            QTRY_COMPARE(j.matnlar, QStringList{"Taxrirlash uchun qator tanlanmadi!"});
        }
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        // A name of spaces only counts as no name: the editor stays open and nothing is stored.
        named<QLineEdit>(e, "Edit1")->setText("     ");
        {
            SanoqliJavoblar j({tx.shell.tugmaOk});
            named<QPushButton>(e, "Button1")->click();
            QTRY_COMPARE(j.matnlar, QStringList{"\"Familiya I.Sh.\" kiritilmadi. Saqlash mumkin emas!"});
        }
        QVERIFY(e->isVisible());
        QCOMPARE(d.school.ustozsoni, 3);
        named<QPushButton>(e, "Button2")->click();
        // Changing a name into another teacher's (compared as stored, letter case aside) is refused;
        // what was typed stays for a second try.
        d.uzgartirish(ListsPage::ustozlar, {0});
        QVERIFY(waitsOver(&d.mainWindow, e));
        // "VAKANT" is another teacher's stored name, compared ignoring case, so it is refused.
        named<QLineEdit>(e, "Edit1")->setText("VAKANT");
        named<QTabWidget>(e, "PageControl1")->setCurrentIndex(1);
        // Something typed on the personal page, to check below that a refused save keeps it.
        named<QLineEdit>(e, "Edit3")->setText("Samarqand");
        {
            SanoqliJavoblar j({tx.shell.tugmaOk});
            named<QPushButton>(e, "Button1")->click();
            QTRY_COMPARE(j.matnlar, QStringList{"\"VAKANT\" bu ustoz takroran kiritilmoqda. Iltimos tekshiring."});
        }
        QVERIFY(e->isVisible());
        QCOMPARE(named<QLineEdit>(e, "Edit3")->text(), QString("Samarqand"));
        // The record keeps its old name after the refusal.
        QCOMPARE(d.school.ustozbaza[1].familiya, std::string("Karimov A.B."));
        // A name longer than the document keeps is refused rather than stored cut (cut to 20
        // characters, this one would equal the other teacher's name).
        d.school.ustozbaza[2].familiya = "Abdurahmonova Gulnor";
        // This name has 21 characters; cut to 20 it would read "Abdurahmonova Gulnor", the name
        // just given to teacher 2.
        named<QLineEdit>(e, "Edit1")->setText("Abdurahmonova Gulnora");
        {
            SanoqliJavoblar j({tx.shell.tugmaOk});
            named<QPushButton>(e, "Button1")->click();
            QTRY_COMPARE(j.matnlar, QStringList{"\"Abdurahmonova Gulnora\" nomi juda uzun: hujjatga 20 ta belgidan "
                                                "ortig'i yozilmaydi. Nomni qisqartiring."});
        }
        QVERIFY(e->isVisible());
        QCOMPARE(d.school.ustozbaza[1].familiya, std::string("Karimov A.B."));
        named<QPushButton>(e, "Button2")->click();
    }

    void teacherFieldsKeepToWhatTheDocumentHolds() {
        Maktab d;
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        // The typographic apostrophe in the pasted text is turned into the plain one.
        named<QLineEdit>(e, "Edit1")->insert(QString::fromUtf8("Qo\u02BBziyev"));  // as a paste
        QCOMPARE(named<QLineEdit>(e, "Edit1")->text(), QString("Qo'ziyev"));
        named<QTabWidget>(e, "PageControl1")->setCurrentIndex(1);
        // Typographic quotes are turned into plain ones as well.
        named<QPlainTextEdit>(e, "Memo1")->insertPlainText(QString::fromUtf8("Ish \u2018boshi\u2019 "));
        QCOMPARE(named<QPlainTextEdit>(e, "Memo1")->toPlainText(), QString("Ish 'boshi' "));
        named<QPlainTextEdit>(e, "Memo1")->setPlainText(QString(600, 'x'));
        // The description memo keeps at most 500 characters: 600 set, 500 left.
        QCOMPARE(named<QPlainTextEdit>(e, "Memo1")->toPlainText().size(), 500);
        named<QLineEdit>(e, "Edit10")->setText(QString(30, 'e'));
        // Edit10 keeps at most 20 characters: 30 set, 20 left.
        QCOMPARE(named<QLineEdit>(e, "Edit10")->text().size(), 20);
    }

    void classChangeThatRemovesALessonAsksAndNoChangesNothing() {
        Maktab d;
        ClassEditor* e = d.windows.classEditor;
        d.uzgartirish(ListsPage::sinflar, {0});  // 7-B
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(named<QLineEdit>(e, "Memo1")->text(), QString("7-B"));
        QCOMPARE(named<QSpinBox>(e, "SpinEdit3")->value(), 25);
        // The picker cell for this class shows three spaces while the class is open for change,
        // and two again after the cancel below.
        QCOMPARE(katakMatni(named<QTableWidget>(d.windows.classNamePicker, "StringGrid1"), 2, 7), QString("   "));  // being edited
        named<QSpinBox>(e, "SpinEdit3")->setValue(28);
        named<QCheckBox>(e, "CheckBox1")->setChecked(false);
        named<QToolButton>(e, "SpeedButton2")->click();  // "not working"
        bosish(named<QTableWidget>(e, "StringGrid3"), 6, 2);        // Saturday period 2, even week only
        // CheckBox1 was unticked, so the click changed only the even-week grid: the odd-week cell
        // still reads " " (working) and the even-week one is empty (not working).
        QCOMPARE(katak(named<QTableWidget>(e, "StringGrid2"), 6, 2), QString(" "));
        QCOMPARE(katak(named<QTableWidget>(e, "StringGrid3"), 6, 2), QString());
        {
            Tasdiq t(false);
            SanoqliJavoblar j({d.school.tx().shell.tugmaOk});
            named<QPushButton>(e, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            // The heading names the class, and the list holds the Saturday lesson whose even half
            // was taken away.
            QCOMPARE(t.sinfSarlavha, QString("7-B"));
            QCOMPARE(t.ruyxat, QString("Quyidagi darslar jadvaldan olib tashlanmoqda:\n\n"
                                       "Shanba, 2- soat, 7-B sinf, Karimov A.B., Fizika"));
            QCOMPARE(j.matnlar, QStringList{"7-B- sinfdagi o'zgartirish bekor qilindi."});
        }
        QVERIFY(d.joyida());
        // Refusing stored nothing: the pupil count is still 25 and the even half of Saturday
        // period 2 is not closed.
        QCOMPARE(int(d.school.sinfbaza[1].uquvchisoni), 25);
        QCOMPARE(int(d.school.sinfbaza[1].jadval[6][2].juftyopiq), 0);
        QCOMPARE(katakMatni(named<QTableWidget>(d.windows.classNamePicker, "StringGrid1"), 2, 7), QString("  "));
        QVERIFY(e->mode() == EditorMode::adding);

        // The second try is confirmed: the lesson goes, 28 pupils are stored, and only the even
        // half of Saturday period 2 is closed.
        d.uzgartirish(ListsPage::sinflar, {0});
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QSpinBox>(e, "SpinEdit3")->setValue(28);
        bosish(named<QTableWidget>(e, "StringGrid3"), 6, 2);
        Tasdiq t(true);
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QVERIFY(!d.school.sinfbaza[1].jadval[6][2].toqdars[1]);
        QCOMPARE(int(d.school.sinfbaza[1].uquvchisoni), 28);
        QCOMPARE(int(d.school.sinfbaza[1].jadval[6][2].juftyopiq), 1);
        QCOMPARE(int(d.school.sinfbaza[1].jadval[6][2].toqyopiq), 0);
        // The class list's pupil column shows the new count.
        QCOMPARE(named<QTreeWidget>(&d.page(), "sinflist")->topLevelItem(0)->text(3), QString("28"));
    }

    void classChangeOfSeveralClassesStoresEachAndLoadsBoundsWhole() {
        Maktab d;
        // 5-A gets daily bounds of 5 to 6 and 9-V of exactly 4, to see what the editor loads for
        // each.
        d.school.sinfbaza[2].kunlikmin = 5;  // 5-A
        d.school.sinfbaza[2].kunlikmax = 6;
        d.school.sinfbaza[3].kunlikmin = 4;  // 9-V
        d.school.sinfbaza[3].kunlikmax = 4;
        ClassEditor* e = d.windows.classEditor;
        d.uzgartirish(ListsPage::sinflar, {2});
        QVERIFY(waitsOver(&d.mainWindow, e));
        // 9-V loads with an upper bound of 4.
        QCOMPARE(named<QSpinBox>(e, "SpinEdit2")->value(), 4);
        named<QPushButton>(e, "Button2")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // The editor still shows at most 4 a day: 5-A's bounds are loaded as they are.
        d.uzgartirish(ListsPage::sinflar, {1});
        QVERIFY(waitsOver(&d.mainWindow, e));
        // Opening 5-A right after 9-V still shows its own 5 and 6.
        QCOMPARE(named<QSpinBox>(e, "SpinEdit1")->value(), 5);
        QCOMPARE(named<QSpinBox>(e, "SpinEdit2")->value(), 6);
        named<QPushButton>(e, "Button2")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));

        d.uzgartirish(ListsPage::sinflar, {1, 3});  // 1-R, selected last, is current
        QVERIFY(waitsOver(&d.mainWindow, e));
        // The names are listed in selection order.
        QCOMPARE(named<QLineEdit>(e, "Memo1")->text(), QString("5-A, 1-R"));
        named<QSpinBox>(e, "SpinEdit4")->setMaximum(2);
        named<QSpinBox>(e, "SpinEdit3")->setValue(33);
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // Both selected classes, 5-A and 1-R, get 33 pupils; 7-B, not selected, keeps 25.
        QCOMPARE(int(d.school.sinfbaza[2].uquvchisoni), 33);
        QCOMPARE(int(d.school.sinfbaza[4].uquvchisoni), 33);
        QCOMPARE(int(d.school.sinfbaza[1].uquvchisoni), 25);
        // 1-R, the current row, shows 4..6 a day: left as shown, 5-A keeps its own 5..6.
        QCOMPARE(int(d.school.sinfbaza[2].kunlikmin), 5);
        QCOMPARE(int(d.school.sinfbaza[2].kunlikmax), 6);
        // Rows 1 and 3 of the class list show the new count.
        QCOMPARE(named<QTreeWidget>(&d.page(), "sinflist")->topLevelItem(1)->text(3), QString("33"));
        QCOMPARE(named<QTreeWidget>(&d.page(), "sinflist")->topLevelItem(3)->text(3), QString("33"));
        QVERIFY(d.school.uzgardi);
    }

    void classesAfterACancelledOneAreStillStored() {
        Maktab d;
        ClassEditor* e = d.windows.classEditor;
        d.uzgartirish(ListsPage::sinflar, {0, 1, 2});  // 7-B (its lesson in a room of 30), 5-A, 9-V
        QVERIFY(waitsOver(&d.mainWindow, e));
        // 31 pupils is more than the 30 places of 7-B's room, so 7-B's confirmation lists the
        // lesson and the room assignment to be removed.
        named<QSpinBox>(e, "SpinEdit3")->setValue(31);
        // Closing the confirmation window by its frame cancels 7-B's change only; the following
        // classes are still stored.
        Tasdiq t(Tasdiq::yopish);
        SanoqliJavoblar j({d.school.tx().shell.tugmaOk});
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // 7-B's confirmation has two parts: lessons taken out of the timetable, then rooms taken
        // off lessons for too few places.
        QCOMPARE(t.ruyxat, QString("Quyidagi darslar jadvaldan olib tashlanmoqda:\n\n"
                                   "Shanba, 2- soat, 7-B sinf, Karimov A.B., Fizika\n\n"
                                   "Quyidagi darslarga biriktirilgan xonalarning joylari soni kamligi uchun\n"
                                   "yuklamalardan xonalar olib tashlanmoqda:\n\n"
                                   "7-B sinf, Karimov A.B., Fizika, 101"));
        QCOMPARE(j.matnlar, QStringList{"7-B- sinfdagi o'zgartirish bekor qilindi."});
        QVERIFY(d.joyida());
        // The cancelled class keeps its room on the lesson (biriktirilgan still 1) and its 25
        // pupils, while 5-A and 9-V have 31.
        QCOMPARE(int(d.school.darsbaza[1].guruhlar[1].biriktirilgan), 1);
        QCOMPARE(int(d.school.sinfbaza[1].uquvchisoni), 25);
        QCOMPARE(int(d.school.sinfbaza[2].uquvchisoni), 31);
        QCOMPARE(int(d.school.sinfbaza[3].uquvchisoni), 31);
    }

    void teacherTableFullStopsThePass() {
        Maktab d;
        // The table is filled to 254 teachers, leaving room for just one more under the limit of
        // 255.
        while (d.school.ustozsoni < 254) {
            const int t = d.school.yangiUstoz();
            d.school.ustozbaza[t].familiya = s(QString("U%1").arg(t));
        }
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        // Three names, one free slot: X1 is stored as teacher 255, and X2 and X3 are not.
        named<QLineEdit>(e, "Edit1")->setText("X1, X2, X3");
        SanoqliJavoblar j({d.school.tx().shell.tugmaOk});
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // The full table stops the pass with one message; the editor then closes and its name box
        // is emptied.
        QCOMPARE(j.matnlar, QStringList{"Ustozlar soni 255 taga yetdi. Endi saqlash mumkin emas!"});
        QCOMPARE(d.school.ustozsoni, 255);
        QCOMPARE(d.school.ustozbaza[255].familiya, std::string("X1"));
        QVERIFY(!e->isVisible());
        QVERIFY(named<QLineEdit>(e, "Edit1")->text().isEmpty());
        QCOMPARE(d.mainWindow.statusText(1), QString("Hammasi: 255 ta"));
    }

    // "Enter more?" answered yes opens the next form on the school's working week, as the
    // first one: in a five-day school no teacher entered so is stored working on Saturday.
    void teachersEnteredOneAfterAnotherWorkTheSchoolsDays_data() { editionRows(); }
    void teachersEnteredOneAfterAnotherWorkTheSchoolsDays() {
        QFETCH(Edition, edition);
        Maktab d(edition);
        // Five working days this time, although Maktab set six.
        d.school.sozlamalar.ishkuni = 5;
        const Texts& tx = d.school.tx();
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        const int oldin = d.school.ustozsoni;
        for (const char* nom : {"Birinchi B.", "Ikkinchi I.", "Uchinchi U."}) {
            QTest::keyClicks(named<QLineEdit>(e, "Edit1"), nom);
            // Ha after the first two names keeps the editor open for the next; the third, starting
            // with 'U', is answered No and closes it.
            SanoqliJavoblar j({nom[0] == 'U' ? tx.shell.tugmaYuq : tx.shell.tugmaHa});
            named<QPushButton>(e, "Button1")->click();
            QTRY_COMPARE(j.matnlar, QStringList{q(tx.lists.yanaKiritasizmi)});
        }
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.ustozsoni, oldin + 3);
        // Each new teacher works periods 1, 7 and 14 in both weeks on days 1 to 5 and on no later
        // day up to ishKunlari.
        for (int t = oldin + 1; t <= d.school.ustozsoni; ++t)
            for (int kun = 1; kun <= ishKunlari; ++kun)
                for (int soat : {1, 7, 14}) {
                    const soattype& c = d.school.ustozbaza[t].jadval[kun].soatlar[soat];
                    const int ish = kun <= 5 ? 1 : 0;
                    QVERIFY2(c.toqish == ish && c.juftish == ish,
                             qPrintable(QStringLiteral("teacher %1, day %2, period %3").arg(t).arg(kun).arg(soat)));
                }
    }

    void gridsPaintTheBandTheDaysAndKeepMethodicalDays() {
        Maktab d;
        d.school.sozlamalar.ishkuni = 5;
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::sinflar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        ClassEditor* c = d.windows.classEditor;
        QVERIFY(waitsOver(&d.mainWindow, c));
        // The class editor opens with the weeks tied (CheckBox1) and the not-working pen
        // (SpeedButton2) chosen.
        QVERIFY(named<QCheckBox>(c, "CheckBox1")->isChecked());
        QVERIFY(named<QToolButton>(c, "SpeedButton2")->isChecked());
        // Shift 1 from period 1, at most 6 a day: the Monday header empties periods 1..6 only.
        for (int soat = 7; soat <= 9; ++soat) katakniYozish(named<QTableWidget>(c, "StringGrid2"), 1, soat, " ");
        // Clicking the Monday header with the not-working pen empties Monday periods 1 to 6, the
        // band; period 7, written beforehand, keeps its " ".
        bosish(named<QTableWidget>(c, "StringGrid2"), 1, 0);
        for (int soat = 1; soat <= 6; ++soat) QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 1, soat), QString());
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 1, 7), QString(" "));
        // With the weeks tied the even-week grid loses the same periods.
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid3"), 1, 3), QString());  // "Toq=Juft" paints the other week too
        bosish(named<QTableWidget>(c, "StringGrid2"), 2, 9);  // outside the band: nothing
        bosish(named<QTableWidget>(c, "StringGrid2"), 6, 3);  // Saturday in a five-day week: nothing
        // Day 2 period 3 and day 6 period 3 show the two clicks changed nothing.
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 2, 3), QString(" "));
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 6, 3), QString());
        // SpeedButton1 is the working pen; choosing it releases SpeedButton2, so only one pen is
        // active.
        named<QToolButton>(c, "SpeedButton1")->click();
        QVERIFY(!named<QToolButton>(c, "SpeedButton2")->isChecked());
        bosish(named<QTableWidget>(c, "StringGrid2"), 0, 0);  // the corner: the band of every working day
        // The corner click fills the band of days 1 to 5 as working; day 6 stays empty in a
        // five-day school.
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 1, 6), QString(" "));
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 5, 1), QString(" "));
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 1, 7), QString(" "));
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 6, 1), QString());
        // Dragging paints every cell it passes.
        named<QToolButton>(c, "SpeedButton2")->click();
        QTableWidget* g = named<QTableWidget>(c, "StringGrid3");
        // The press starts painting with the not-working pen on day 3, period 2 of the even-week
        // grid.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 3)).center());
        QVERIFY(c->ishVaqti->isPainting());
        for (int soat = 3; soat <= 5; ++soat) {
            // The moves are sent as QMouseEvents carrying the held left button, so the grid sees a
            // drag over periods 3 to 5.
            QMouseEvent move(QEvent::MouseMove, g->visualRect(g->model()->index(soat, 3)).center(),
                             g->viewport()->mapToGlobal(g->visualRect(g->model()->index(soat, 3)).center()), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &move);
        }
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(5, 3)).center());
        QVERIFY(!c->ishVaqti->isPainting());
        // Periods 2 to 5 of day 3 were emptied in the even week, and with the weeks tied the
        // odd-week cell of period 4 too.
        for (int soat = 2; soat <= 5; ++soat) QCOMPARE(katak(g, 3, soat), QString());
        QCOMPARE(katak(named<QTableWidget>(c, "StringGrid2"), 3, 4), QString());
        named<QToolButton>(c, "SpeedButton1")->click();  // leave the pencil as other checks expect
        named<QPushButton>(c, "Button2")->click();

        // A teacher's methodical day stays working whatever is painted; ticking "Toq=Juft"
        // copies the odd week over the even one, never the other way.
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        TeacherEditor* t = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, t));
        // Day 3 is made methodical before painting, so its cells must stay working.
        named<QCheckBox>(t, "CheckBox3")->setChecked(true);
        named<QToolButton>(t, "SpeedButton2")->click();
        bosish(named<QTableWidget>(t, "StringGrid1"), 3, 4);
        bosish(named<QTableWidget>(t, "StringGrid1"), 0, 10);  // period 10 of every working day
        // Day 3 period 4 and period 10 stay " " though both were painted not working, because day
        // 3 is methodical.
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid1"), 3, 4), QString(" "));
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid1"), 3, 10), QString(" "));
        // Day 2 period 10 was emptied by the row click, in the even grid too, CheckBox8 being
        // ticked when the editor opened.
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid1"), 2, 10), QString());
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid2"), 2, 10), QString());
        named<QCheckBox>(t, "CheckBox8")->setChecked(false);
        // With CheckBox8 unticked, a click in the even grid leaves the odd grid's Monday period 1
        // working.
        bosish(named<QTableWidget>(t, "StringGrid2"), 1, 1);
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid1"), 1, 1), QString(" "));
        named<QCheckBox>(t, "CheckBox8")->setChecked(true);
        // Ticking CheckBox8 copies the odd week over the even one, so the even cell becomes
        // working again.
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid2"), 1, 1), QString(" "));
        named<QCheckBox>(t, "CheckBox8")->setChecked(false);
        // The Monday header click empties Monday's band in the odd grid; SpeedButton4 then copies
        // odd to even, leaving even-week Monday period 14 empty.
        bosish(named<QTableWidget>(t, "StringGrid1"), 1, 0);
        t->findChild<QToolButton*>("SpeedButton4")->click();  // odd to even
        QCOMPARE(katak(named<QTableWidget>(t, "StringGrid2"), 1, 14), QString());
        named<QToolButton>(t, "SpeedButton1")->click();
    }

    // A document of the other edition holds its own gender words: the editor shows them as
    // the gender they name, and keeps them unless the user picks another gender.
    void teacherGenderOfTheOtherEditionIsKept() {
        // Each edition in turn reads a record holding the other edition's word for a man.
        for (const Edition ed : {Edition::uz, Edition::ru}) {
            Maktab d(ed);
            const StoredWords& own = d.school.tx().words;
            const std::string other = texts(ed == Edition::uz ? Edition::ru : Edition::uz).words.ustozErkak;
            d.school.ustozbaza[1].jinsi = other;
            d.uzgartirish(ListsPage::ustozlar, {0});
            TeacherEditor* e = d.windows.teacherEditor;
            QVERIFY(waitsOver(&d.mainWindow, e));
            // The foreign word is shown as this edition's own word for the same gender.
            QCOMPARE(named<QComboBox>(e, "ComboBox3")->currentText(), q(own.ustozErkak));
            named<QLineEdit>(e, "Edit2")->setText("Direktor");
            named<QPushButton>(e, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            QCOMPARE(d.school.ustozbaza[1].lavozimi, std::string("Direktor"));
            // Saving with only the post changed keeps the foreign gender word as stored.
            QCOMPARE(d.school.ustozbaza[1].jinsi, other);
            // Another gender picked is stored in the edition's own word.
            d.uzgartirish(ListsPage::ustozlar, {0});
            QVERIFY(waitsOver(&d.mainWindow, e));
            named<QComboBox>(e, "ComboBox3")->setCurrentIndex(1);
            named<QPushButton>(e, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            // Picking the second gender stores this edition's own word for a woman.
            QCOMPARE(d.school.ustozbaza[1].jinsi, own.ustozAyol);
        }
    }

    // The Russian editor offers "Мужской" and "Женский", while it reads and writes the
    // word Russian documents hold for a woman, "Женской".
    void russianTeacherGendersAreShownInGoodRussianAndStoredAsDocumentsHoldThem() {
        Maktab d(Edition::ru);
        // "Женской" is the stored form; the editor must still recognise it as the female entry.
        d.school.ustozbaza[1].jinsi = "Женской";
        d.uzgartirish(ListsPage::ustozlar, {0});
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        auto* gender = named<QComboBox>(e, "ComboBox3");
        QStringList items;
        for (int i = 0; i < gender->count(); ++i) items << gender->itemText(i);
        // The combo offers the two forms shown, while the stored word for a woman stays "Женской".
        QCOMPARE(items, (QStringList{"Мужской", "Женский"}));
        QCOMPARE(gender->currentText(), QString("Женский"));
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // Saved unchanged, the record keeps the stored form, not the one shown.
        QCOMPARE(d.school.ustozbaza[1].jinsi, std::string("Женской"));

        d.school.ustozbaza[1].jinsi = "Мужской";
        d.uzgartirish(ListsPage::ustozlar, {0});
        QVERIFY(waitsOver(&d.mainWindow, e));
        gender->setCurrentIndex(1);
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // A man's record changed to the second entry is stored as "Женской".
        QCOMPARE(d.school.ustozbaza[1].jinsi, std::string("Женской"));
    }

    void russianEditionWindowHasNoHeading() {
        Maktab d(Edition::ru);
        d.uzgartirish(ListsPage::ustozlar, {0});
        TeacherEditor* e = d.windows.teacherEditor;
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QCheckBox>(e, "CheckBox6")->setChecked(true);
        Tasdiq t(false);
        SanoqliJavoblar j({d.school.tx().shell.tugmaOk});
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        // The Russian edition hides the teacher sentence, so only the lesson list is read.
        QVERIFY(t.ustozSarlavha.isEmpty());
        QCOMPARE(t.ruyxat, QString::fromUtf8("Следующие уроки убраны из расписания уроков:\n\nСуббота, 2 час: 7-B -класс, Fizika, 101"));
        QCOMPARE(j.matnlar, QStringList{QString::fromUtf8("Изменения учителя Karimov A.B. отменены")});
        QVERIFY(d.joyida());
        // The blank-name warning has its own Cyrillic button in this edition.
        named<QToolButton>(&d.page(), "SpeedButton1")->click();
        QVERIFY(waitsOver(&d.mainWindow, e));
        {
            // The blank-name warning is answered with the Russian OK caption; with an Uzbek
            // caption it would stay unanswered.
            SanoqliJavoblar b({"     &ОК     "});
            named<QPushButton>(e, "Button1")->click();
            QTRY_COMPARE(b.matnlar, QStringList{QString::fromUtf8("Не могу сохранить данные: ФИО учителя не задан.")});
        }
        // The refusal leaves the editor open over the main window.
        QVERIFY(waitsOver(&d.mainWindow, e));
        named<QPushButton>(e, "Button2")->click();
    }
};

QTEST_MAIN(ReferenceEditorsTest)
#include "reference_editors_test.moc"
