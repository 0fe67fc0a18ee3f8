// The class, subject and room editors opened on every row of their list as the user opens
// them (a row clicked, Ctrl+A, Enter): an untouched OK saves the document byte for byte,
// and a field the user edits reaches every record, whatever value it ends with, while each
// keeps the rest of its own. Several classes given a new shift or bound, or a stroke on the
// working-time grids, each end with the working time the same change would give that class
// alone, also when the strokes and the changes of shift or bound come in either order.
// What the user did in an opening left by "Chiqish" reaches no later opening.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "change_check_fixture.h"
#include "edition_rows.h"
#include "engine/document/document_format.h"
#include "engine/lists/classes.h"
#include "engine/settings/settings_rules.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The full-capacity school with a built timetable, as its tool writes it; made once per edition.
QByteArray fullCapacity(Edition ed) {
    static std::map<Edition, QByteArray> made;
    if (!made.count(ed)) made[ed] = hujjatBaytlari(qurilganToliqMaktab(ed));
    return made[ed];
}

// What each tab's row gives the test: its editor, and the box of the one field changed.
struct Tab {
    int tab;
    const char* spin;  // the field the user changes
    int value;         // to this
};
const Tab tabs[] = {
    {ListsPage::sinflar, "SpinEdit3", 1},   // planned pupils: no class has fewer, so nothing is checked
    {ListsPage::fanlar, "SpinEdit1", 77},   // difficulty
    {ListsPage::xonalar, "SpinEdit2", 5},   // building
};

// The field of every record of the tab set to `value`.
void setEveryRecord(School& s, int tab, int value) {
    const auto v = static_cast<uint8_t>(value);
    if (tab == ListsPage::sinflar)
        for (int c = 1; c <= s.sinfsoni; ++c) s.sinfbaza[c].uquvchisoni = v;
    if (tab == ListsPage::fanlar)
        for (int f = 1; f <= s.fansoni; ++f) s.fanbaza[f].murakkablik = v;
    if (tab == ListsPage::xonalar)
        for (int r = 1; r <= s.xonasoni; ++r) s.xonabaza[r].bino = v;
}

struct Ochiq : SaqlanadiganNusxa {
    using SaqlanadiganNusxa::SaqlanadiganNusxa;
    QDialog* editor(int tab) {
        if (tab == ListsPage::sinflar) return d.windows.classEditor;
        if (tab == ListsPage::fanlar) return d.windows.subjectEditor;
        return d.windows.roomEditor;
    }
    // A row clicked (the third, or the one naming `shown`), Ctrl+A and Enter in the tab's list.
    void openOnEveryRow(int tab, const QString& shown = {}) {
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        QTreeWidget* l = list(tab);
        QTRY_VERIFY(l->isVisible() && l->topLevelItemCount() > 2);
        click(l, shown.isEmpty() ? 2 : row(l, shown), {});
        QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(l->selectedItems().size(), l->topLevelItemCount());
        QTest::keyClick(l, Qt::Key_Return);
        QTRY_VERIFY(waitsOver(&d.mainWindow, editor(tab)));
    }
    // Rows clicked with Ctrl held after the first, and Enter: the last one clicked is shown.
    void openOn(int tab, const QStringList& names) {
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        QTreeWidget* l = list(tab);
        QTRY_VERIFY(l->isVisible() && l->topLevelItemCount() > 2);
        for (int i = 0; i < names.size(); ++i) click(l, row(l, names[i]), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(l->selectedItems().size(), names.size());
        QTest::keyClick(l, Qt::Key_Return);
        QTRY_VERIFY(waitsOver(&d.mainWindow, editor(tab)));
    }
    static int row(QTreeWidget* l, const QString& name) {
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            for (int c = 0; c < l->columnCount(); ++c)
                if (l->topLevelItem(r)->text(c) == name) return r;
        return -1;
    }
    static void click(QTreeWidget* l, int r, Qt::KeyboardModifiers keys) {
        QVERIFY(r >= 0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, keys, l->visualItemRect(l->topLevelItem(r)).center());
    }
    // Enter in the names box, where the editor puts the focus when it opens.
    void enter(int tab) {
        QTest::keyClick(named<QLineEdit>(editor(tab), tab == ListsPage::sinflar ? "Memo1" : "Edit1"), Qt::Key_Return);
        QTRY_VERIFY(backTo(&d.mainWindow));
    }
};

// Every change confirmation that opens is declined (or accepted, by `button` "Button1") and
// counted, and every message answered with `ok` and kept, so that a fault shows as a count
// rather than a wait.
struct Questions {
    explicit Questions(const std::string& ok, const char* button = "Button2") : messages({ok}) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            // The one confirmation window opens again for each class: each showing counts once.
            auto* w = qobject_cast<ChangeConfirmationWindow*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) {
                answering = false;
                return;
            }
            if (answering) return;
            answering = true;
            ++confirmations;
            shown << named<QLabel>(w, "Label1")->text() + "\n" + named<QPlainTextEdit>(w, "Memo1")->toPlainText();
            QPointer<ChangeConfirmationWindow> window(w);
            QMetaObject::invokeMethod(
                w,
                [this, window, button] {
                    if (window) named<QPushButton>(window.data(), button)->click();
                    answering = false;  // hidden now: its next showing is the next class's
                },
                Qt::QueuedConnection);
        });
        timer.start();
    }
    int confirmations = 0;
    QStringList shown;  // each confirmation's class line and list
    Javoblar messages;
    QTimer timer;
    bool answering = false;
};

const char* listName(int tab) {
    return tab == ListsPage::sinflar ? "classes" : tab == ListsPage::fanlar ? "subjects" : "rooms";
}

void addRows(bool withFullCapacity) {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("document");
    for (Edition ed : editionsOfThisRun())
        for (const Tab& t : tabs)
            for (const char* doc : {"example", "full capacity"}) {
                if (!withFullCapacity && QString(doc) != "example") continue;
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(ed == Edition::uz ? "uz" : "ru", listName(t.tab), doc)))
                    << ed << t.tab << QString(doc);
            }
}

const Tab& tabRow(int tab) {
    for (const Tab& t : tabs)
        if (t.tab == tab) return t;
    return tabs[0];
}

// The record whose field is the smallest, by name, and that value: shown over all, a value
// typed again raises no class's pupils, so nothing is asked.
std::pair<QString, int> smallest(const School& s, int tab) {
    std::pair<QString, int> r{QString(), 1000};
    auto take = [&r](const std::string& nomi, int v) {
        if (v < r.second) r = {q(nomi), v};
    };
    if (tab == ListsPage::sinflar)
        for (int c = 1; c <= s.sinfsoni; ++c) take(s.sinfbaza[c].nomi, s.sinfbaza[c].uquvchisoni);
    if (tab == ListsPage::fanlar)
        for (int f = 1; f <= s.fansoni; ++f) take(s.fanbaza[f].nomi, s.fanbaza[f].murakkablik);
    if (tab == ListsPage::xonalar)
        for (int x = 1; x <= s.xonasoni; ++x) take(s.xonabaza[x].nomi, s.xonabaza[x].bino);
    return r;
}

// A school of two shifts for the class rows: shift 2 from period 6, 1-A with Wednesday's
// period 2 closed (so it can be opened by hand), 9-V moved to shift 2 with its standard
// time there but Thursday's period 8 closed. With 1-A (3..5) and 5-A (5..7), the three
// differ in shift, bounds and grid.
School ikkiNavbatli(Edition ed) {
    School s = namuna(ed);
    s.sozlamalar.navbatsoni = 2;
    s.sozlamalar.navbatboshi2 = 6;
    const int a1 = sinfTopish(s, "1-A"), v9 = sinfTopish(s, "9-V");
    SinfMalumot a = sinfSozlamalari(s, a1);
    a.ish.toq[3][2] = a.ish.juft[3][2] = false;
    sinfniSaqlash(s, a1, a);
    SinfMalumot v = sinfSozlamalari(s, v9);
    v.navbat = 2;
    v.ish = sinfStandartIshVaqti(s.sozlamalar, 2, v.kunlikmax);
    v.ish.toq[4][8] = v.ish.juft[4][8] = false;
    sinfniSaqlash(s, v9, v);
    s.uzgardi = 0;
    return s;
}

// A number box of an editor, the text the user types into it, and for one row a second box
// the user then sets as well.
struct NumberBox {
    int tab;
    const char* spin;
    const char* what;
    const char* typed;          // within the box's range
    const char* other = nullptr;
    int otherValue = 0;
};
const NumberBox numberBoxes[] = {
    {ListsPage::xonalar, "SpinEdit1", "seats", "9", "SpinEdit2", 2},  // and the building set to 2
    {ListsPage::xonalar, "SpinEdit2", "building", "3"},
    {ListsPage::sinflar, "SpinEdit3", "pupils", "9"},
    {ListsPage::sinflar, "SpinEdit4", "shift", "2"},
    {ListsPage::sinflar, "SpinEdit1", "fewest", "2"},
    {ListsPage::sinflar, "SpinEdit2", "most", "6"},
    {ListsPage::fanlar, "SpinEdit1", "difficulty", "9"},
};

// The two ways to OK: Enter in the box, or a click on the Ok button, which takes the focus
// from the box first.
void pressOk(QDialog* editor, QSpinBox* box, const QString& way) {
    if (way == "Enter") {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        QPushButton* ok = named<QPushButton>(editor, "Button1");
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    }
}

// A click into a number box's text, as the user starts typing there.
void clickInto(QSpinBox* box) {
    QLineEdit* text = box->findChild<QLineEdit*>();
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
    QTRY_VERIFY(box->hasFocus());
}

// A row of the out-of-range checks: a number typed into a box over every record, or over
// `record` alone.
struct OutOfRange {
    int tab;
    const char *spin, *what, *typed, *record;
};

void outOfRangeRows(std::initializer_list<OutOfRange> rows) {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("ok");
    for (Edition ed : editionsOfThisRun())
        for (const OutOfRange& r : rows)
            for (const char* ok : {"Enter", "Ok clicked", "Tab then Enter"})
                QTest::newRow(qPrintable(QString("%1 %2 %3 %4 over %5, %6")
                                             .arg(ed == Edition::uz ? "uz" : "ru", listName(r.tab), r.what, r.typed,
                                                  *r.record ? r.record : "every row", ok)))
                    << ed << r.tab << QString(r.spin) << QString(r.typed) << QString(r.record) << QString(ok);
}

// The week a working-time grid shows.
std::array<std::array<bool, soatlar + 1>, kunlar + 1> gridWeek(QTableWidget* g) {
    std::array<std::array<bool, soatlar + 1>, kunlar + 1> v{};
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            const QTableWidgetItem* it = g->item(soat, kun);
            v[kun][soat] = it && it->text() == QStringLiteral(" ");
        }
    return v;
}

// The example with weeks that differ class by class where the shown 1-A's do not, and
// the other way round: 1-A's Friday 2 closed in the even week only, 1-B's in both weeks,
// 5-B's Tuesday 4 in the odd week only and 2-A's (shift 2) Thursday 10 in the even week only.
School haftalariBoshqa(Edition ed) {
    School s = namuna(ed);
    const auto yop = [&s](const char* nomi, int kun, int soat, bool toqda, bool juftda) {
        const int c = sinfTopish(s, nomi);
        SinfMalumot m = sinfSozlamalari(s, c);
        if (toqda) m.ish.toq[kun][soat] = false;
        if (juftda) m.ish.juft[kun][soat] = false;
        sinfniSaqlash(s, c, m);
    };
    yop("1-A", 5, 2, false, true);
    yop("1-B", 5, 2, true, true);
    yop("5-B", 2, 4, true, false);
    yop("2-A", 4, 10, false, true);
    s.uzgardi = 0;
    return s;
}

// The strokes of the working-time rows, each as the user makes it in the open class editor
// with the "not working" pencil down and "Toq=Juft" clear at first, and what each does to
// one class's own time (its own shift band, six working days) as the class editor's rules
// have it.
struct Stroke {
    const char* name;
    std::function<void(QDialog*)> make;
    std::function<void(IshVaqti&, DavrOraligi)> onOneClass;
};

void pressCell(QDialog* e, const char* grid, int column, int row) {
    QTableWidget* g = named<QTableWidget>(e, grid);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
}

void tickWeeksEqual(QDialog* e) {
    QCheckBox* box = named<QCheckBox>(e, "CheckBox1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
}

void closeDays(decltype(IshVaqti::toq)& week, int kun1, int kun2, int soat1, int soat2) {
    for (int kun = kun1; kun <= kun2; ++kun)
        for (int soat = std::max(soat1, 1); soat <= std::min(soat2, soatlar); ++soat) week[kun][soat] = false;
}

const Stroke strokes[] = {
    {"Monday header", [](QDialog* e) { pressCell(e, "StringGrid2", 1, 0); },
     [](IshVaqti& i, DavrOraligi b) { closeDays(i.toq, 1, 1, b.boshi, b.oxiri); }},
    {"period 6 header", [](QDialog* e) { pressCell(e, "StringGrid2", 0, 6); },
     [](IshVaqti& i, DavrOraligi b) { if (b.boshi <= 6 && 6 <= b.oxiri) closeDays(i.toq, 1, 6, 6, 6); }},
    {"period 9 header", [](QDialog* e) { pressCell(e, "StringGrid3", 0, 9); },
     [](IshVaqti& i, DavrOraligi b) { if (b.boshi <= 9 && 9 <= b.oxiri) closeDays(i.juft, 1, 6, 9, 9); }},
    {"corner", [](QDialog* e) { pressCell(e, "StringGrid2", 0, 0); },
     [](IshVaqti& i, DavrOraligi b) { closeDays(i.toq, 1, 6, b.boshi, b.oxiri); }},
    {"Toq=Juft, then the Monday header",
     [](QDialog* e) {
         tickWeeksEqual(e);
         pressCell(e, "StringGrid2", 1, 0);
     },
     [](IshVaqti& i, DavrOraligi b) {
         i.juft = i.toq;
         closeDays(i.toq, 1, 1, b.boshi, b.oxiri);
         closeDays(i.juft, 1, 1, b.boshi, b.oxiri);
     }},
    {"odd week over the even", [](QDialog* e) { QTest::mouseClick(named<QToolButton>(e, "SpeedButton3"), Qt::LeftButton); },
     [](IshVaqti& i, DavrOraligi) { i.juft = i.toq; }},
    {"even week over the odd", [](QDialog* e) { QTest::mouseClick(named<QToolButton>(e, "SpeedButton4"), Qt::LeftButton); },
     [](IshVaqti& i, DavrOraligi) { i.toq = i.juft; }},
    {"Toq=Juft", tickWeeksEqual, [](IshVaqti& i, DavrOraligi) { i.juft = i.toq; }},
};

const Stroke& strokeNamed(const QString& name) {
    for (const Stroke& s : strokes)
        if (name == s.name) return s;
    return strokes[0];
}

// One thing the user does in the class editor: a number typed into a box, or with no box
// the odd week's Monday header pressed.
struct Step {
    const char* box = nullptr;
    int number = 0;
};

// The steps of a row, made one after another over classes of their own shifts and bounds:
// 1-A (shift 1, at most 5), 2-A (shift 2, at most 6) and 5-A (shift 1, at most 7); the
// class named last is the one shown.
struct StepsRow {
    const char* name;
    std::vector<Step> steps;
    QStringList classes;
};
const StepsRow stepsRows[] = {
    {"Monday, then most 6", {{}, {"SpinEdit2", 6}}, {"5-A", "2-A", "1-A"}},
    {"Monday, then shift 2", {{}, {"SpinEdit4", 2}}, {"5-A", "2-A", "1-A"}},
    {"Monday, then most retyped as the shown 1-A's own 5", {{}, {"SpinEdit2", 5}}, {"5-A", "2-A", "1-A"}},
    {"most 6, then Monday", {{"SpinEdit2", 6}, {}}, {"5-A", "2-A", "1-A"}},
    {"Monday, then fewest 6 past 1-A's most", {{}, {"SpinEdit1", 6}}, {"1-A", "2-A", "5-A"}},
};

// Number `n` typed over the whole text of box `name`, as the user does.
void typeInto(QDialog* e, const char* name, int n) {
    QSpinBox* box = named<QSpinBox>(e, name);
    // A class's fewest cannot pass its own most: on it alone, the user raises the most first.
    if (QString(name) == "SpinEdit1" && named<QSpinBox>(e, "SpinEdit2")->value() < n) typeInto(e, "SpinEdit2", n);
    clickInto(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(n));
    QCOMPARE(box->value(), n);
}

// The working time both grids of the class editor show.
IshVaqti shownTime(QDialog* e) {
    return {gridWeek(named<QTableWidget>(e, "StringGrid2")), gridWeek(named<QTableWidget>(e, "StringGrid3"))};
}

// What the user does to one record's editor before leaving it by "Chiqish": each is an
// edit that, were it remembered, would reach every record of a later opening.
struct LeftEdit {
    int tab;
    const char* record;  // opened alone first
    const char* what;
    std::function<void(QDialog*)> make;
};

void typeInto(QDialog* e, const char* spin, const char* typed) {
    QSpinBox* box = named<QSpinBox>(e, spin);
    clickInto(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), QString(typed));
}

const LeftEdit leftEdits[] = {
    {ListsPage::xonalar, "101-xona", "seats typed", [](QDialog* e) { typeInto(e, "SpinEdit1", "9"); }},
    {ListsPage::xonalar, "101-xona", "building spun", [](QDialog* e) { QTest::keyClick(named<QSpinBox>(e, "SpinEdit2"), Qt::Key_Up); }},
    {ListsPage::sinflar, "5-A", "pupils typed", [](QDialog* e) { typeInto(e, "SpinEdit3", "9"); }},
    {ListsPage::sinflar, "5-A", "Monday closed by its header",
     [](QDialog* e) {
         named<QToolButton>(e, "SpeedButton2")->click();  // the "not working" pencil
         pressCell(e, "StringGrid2", 1, 0);
     }},
    {ListsPage::fanlar, "Matematika", "difficulty typed", [](QDialog* e) { typeInto(e, "SpinEdit1", "9"); }},
    {ListsPage::fanlar, "Matematika", "field picked",
     [](QDialog* e) {
         QComboBox* field = named<QComboBox>(e, "ComboBox1");
         field->setFocus();
         const int was = field->currentIndex();
         QTest::keyClick(field, was + 1 < field->count() ? Qt::Key_Down : Qt::Key_Up);
         QVERIFY(field->currentIndex() != was);
     }},
};

}  // namespace

class SeveralRecordsEditTest : public QObject {
    Q_OBJECT
private slots:
    // Every record of the list opened and Enter pressed at once: nothing is asked, and the
    // document saves byte for byte.
    void untouchedOkOnEveryRowKeepsTheDocument_data() { addRows(true); }
    void untouchedOkOnEveryRowKeepsTheDocument() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        QFETCH(QString, document);
        const QByteArray original = document == "example" ? baytlar(namunaYuli) : fullCapacity(edition);
        QVERIFY(!original.isEmpty());
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        Questions asked(o.d.school.tx().shell.tugmaOk);
        o.openOnEveryRow(tab);
        o.enter(tab);
        QCOMPARE(asked.confirmations, 0);
        QCOMPARE(asked.messages.matnlar, QStringList());
        QCOMPARE(o.save(), original);
    }

    // One field changed over every record: that field, and only it, changes in each.
    void oneChangedFieldReachesEveryRecordAlone_data() { addRows(false); }
    void oneChangedFieldReachesEveryRecordAlone() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        const QByteArray original = baytlar(namunaYuli);
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        Questions asked(o.d.school.tx().shell.tugmaOk);
        o.openOnEveryRow(tab);
        const Tab& t = tabRow(tab);
        named<QSpinBox>(o.editor(tab), t.spin)->setValue(t.value);
        o.enter(tab);
        QCOMPARE(asked.confirmations, 0);
        QCOMPARE(asked.messages.matnlar, QStringList());
        School expected = hujjatdanMaktab(edition, original);
        setEveryRecord(expected, tab, t.value);
        QCOMPARE(o.save(), hujjatBaytlari(expected));
    }

    // A value the user enters over every record reaches them all, even the one the shown
    // record holds, typed again or spun away and back; left alone, each keeps its own.
    void anEditedValueReachesEveryRecord_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("way");
        for (Edition ed : editionsOfThisRun())
            for (const Tab& t : tabs)
                for (const char* way : {"typed again", "changed and changed back", "untouched"})
                    QTest::newRow(qPrintable(QString("%1 %2 %3").arg(ed == Edition::uz ? "uz" : "ru", listName(t.tab), way)))
                        << ed << t.tab << QString(way);
    }
    void anEditedValueReachesEveryRecord() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        QFETCH(QString, way);
        const QByteArray original = baytlar(namunaYuli);
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        const auto [shown, value] = smallest(o.d.school, tab);
        Questions asked(o.d.school.tx().shell.tugmaOk);
        o.openOnEveryRow(tab, shown);
        QSpinBox* box = named<QSpinBox>(o.editor(tab), tabRow(tab).spin);
        QCOMPARE(box->value(), value);
        if (way == "typed again") {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::number(value));
        } else if (way == "changed and changed back") {
            const bool up = value < box->maximum();
            QTest::keyClick(box, up ? Qt::Key_Up : Qt::Key_Down);
            QVERIFY(box->value() != value);
            QTest::keyClick(box, up ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(box->value(), value);
        o.enter(tab);
        QCOMPARE(asked.confirmations, 0);
        QCOMPARE(asked.messages.matnlar, QStringList());
        School expected = hujjatdanMaktab(edition, original);
        if (way != "untouched") {
            setEveryRecord(expected, tab, value);
            QVERIFY2(hujjatBaytlari(expected) != original, "the records of the example all hold the shown value");
        }
        QCOMPARE(o.save(), way == "untouched" ? original : hujjatBaytlari(expected));
    }

    // Opened on several records, an editor takes no typing into a text box: the names and
    // short names stay each record's own, and a key typed there would be lost.
    void severalRecordsTakeNoTypedText_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("tab");
        for (Edition ed : editionsOfThisRun())
            for (const Tab& t : tabs)
                QTest::newRow(qPrintable(QString("%1 %2").arg(ed == Edition::uz ? "uz" : "ru", listName(t.tab)))) << ed << t.tab;
    }
    void severalRecordsTakeNoTypedText() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        const QByteArray original = baytlar(namunaYuli);
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        o.openOnEveryRow(tab);
        int boxes = 0;
        for (QLineEdit* e : o.editor(tab)->findChildren<QLineEdit*>()) {
            if (qobject_cast<QAbstractSpinBox*>(e->parent()) || !e->isVisibleTo(o.editor(tab))) continue;
            ++boxes;
            const QString was = e->text();
            QTest::keyClicks(e, "xy");
            QVERIFY2(e->isReadOnly() && e->text() == was, qPrintable(e->objectName()));
        }
        QVERIFY(boxes > 0);
        o.enter(tab);
        QCOMPARE(o.save(), original);
    }

    // A number box emptied over every record (1-A shown among the classes), and left so,
    // is no edit, by Enter or by a click on Ok: every record keeps its own number, nothing
    // is asked, and the document saves byte for byte, but for a second box set as well.
    // The classes have two shifts, so that the shift box takes typing.
    void anEmptiedBoxKeepsEachRecordsOwnNumberOnEnter_data() { emptiedBoxRows("Enter"); }
    void anEmptiedBoxKeepsEachRecordsOwnNumberOnEnter() { emptiedBoxKeepsEachRecordsOwnNumber(); }
    void anEmptiedBoxKeepsEachRecordsOwnNumberOnAClickOnOk_data() { emptiedBoxRows("Ok clicked"); }
    void anEmptiedBoxKeepsEachRecordsOwnNumberOnAClickOnOk() { emptiedBoxKeepsEachRecordsOwnNumber(); }

    // A number outside a box's range, typed over every record or over one alone, is not
    // changed silently, by Enter, by a click on Ok or by Tab: the window stays, the box
    // shows the number it held before, selected, nothing is stored, and one beep and a note
    // beside the box, over no other box, say what was refused and why. A number past the
    // maximum keeps every digit typed until then. After Tab, or at a second OK, OK stores
    // no number the user did not enter.
    void aNumberBelowTheRangeKeepsTheWindowOpen_data() {
        outOfRangeRows({
            {ListsPage::xonalar, "SpinEdit1", "seats", "0", ""},
            {ListsPage::fanlar, "SpinEdit1", "difficulty", "0", ""},
            {ListsPage::sinflar, "SpinEdit3", "pupils", "0", ""},
            {ListsPage::sinflar, "SpinEdit1", "fewest", "0", ""},
            {ListsPage::sinflar, "SpinEdit2", "most", "4", "5-A"},
        });
    }
    void aNumberBelowTheRangeKeepsTheWindowOpen() { numberOutsideTheRangeKeepsTheWindowOpen(); }
    void aNumberPastTheMaximumKeepsTheWindowOpen_data() {
        outOfRangeRows({
            {ListsPage::xonalar, "SpinEdit1", "seats", "120", "Sport zali"},
            {ListsPage::xonalar, "SpinEdit1", "seats", "300", ""},
            {ListsPage::xonalar, "SpinEdit2", "building", "25", ""},
            {ListsPage::fanlar, "SpinEdit1", "difficulty", "150", ""},
            {ListsPage::sinflar, "SpinEdit3", "pupils", "120", "5-A"},
            {ListsPage::sinflar, "SpinEdit3", "pupils", "101", ""},
            {ListsPage::sinflar, "SpinEdit1", "fewest", "60", ""},
            {ListsPage::sinflar, "SpinEdit2", "most", "70", ""},
        });
    }
    void aNumberPastTheMaximumKeepsTheWindowOpen() { numberOutsideTheRangeKeepsTheWindowOpen(); }

    // Three classes of their own shifts, bounds and grids, 1-A shown: each ends with its
    // resulting shift and bound, its own grid while both end as its own, else the standard
    // time of its own shift and bound, and a cell opened by hand only within its own band.
    void eachClassEndsWithItsOwnWorkingTime_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("change");
        for (Edition ed : editionsOfThisRun())
            for (const char* change : {"shift changed", "bound lowered", "bound raised", "bound changed and changed back",
                                       "cell opened over two shifts"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(ed == Edition::uz ? "uz" : "ru", change))) << ed << QString(change);
    }
    void eachClassEndsWithItsOwnWorkingTime() {
        QFETCH(Edition, edition);
        QFETCH(QString, change);
        const School oldin = ikkiNavbatli(edition);
        const QByteArray original = hujjatBaytlari(oldin);
        QVERIFY(!original.isEmpty());
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        const QStringList classes{"5-A", "9-V", "1-A"};  // 1-A last: the one shown
        o.openOn(ListsPage::sinflar, classes);
        QDialog* e = o.editor(ListsPage::sinflar);
        QSpinBox* shift = named<QSpinBox>(e, "SpinEdit4");
        QSpinBox* most = named<QSpinBox>(e, "SpinEdit2");
        QTableWidget* odd = named<QTableWidget>(e, "StringGrid2");
        QCOMPARE(most->value(), 5);
        std::optional<int> navbat, kunlikmax;
        bool opened = false;
        if (change == "shift changed") {
            QVERIFY(shift->isEnabled());
            QTest::keyClick(shift, Qt::Key_Up);
            navbat = 2;
        } else if (change == "bound lowered") {
            QTest::keyClick(most, Qt::Key_Down);
            kunlikmax = 4;
        } else if (change == "bound raised") {
            QTest::keyClick(most, Qt::Key_Up);
            kunlikmax = 6;
        } else if (change == "bound changed and changed back") {
            QTest::keyClick(most, Qt::Key_Down);
            QTest::keyClick(most, Qt::Key_Up);
            kunlikmax = 5;
            // The editor shows 1-A's own grid again, as OK then stores it for 1-A.
            QVERIFY(gridWeek(odd) == sinfSozlamalari(oldin, sinfTopish(oldin, "1-A")).ish.toq);
        } else {
            named<QToolButton>(e, "SpeedButton1")->click();  // the "working" pencil
            for (const char* g : {"StringGrid2", "StringGrid3"}) {
                QTableWidget* grid = named<QTableWidget>(e, g);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 3)).center());
            }
            opened = true;
        }
        if (navbat) QCOMPARE(shift->value(), *navbat);
        if (kunlikmax) QCOMPARE(most->value(), *kunlikmax);
        {
            // What each class's own change takes off the timetable, the user accepts.
            Questions accepted(o.d.school.tx().shell.tugmaOk, "Button1");
            o.enter(ListsPage::sinflar);
            QCOMPARE(accepted.messages.matnlar, QStringList());
        }
        const School saved = hujjatdanMaktab(edition, o.save());
        for (const QString& nomi : classes) {
            const int c = sinfTopish(oldin, s(nomi));
            const SinfMalumot uzi = sinfSozlamalari(oldin, c), m = sinfSozlamalari(saved, c);
            const int n = navbat.value_or(uzi.navbat), k = kunlikmax.value_or(uzi.kunlikmax);
            IshVaqti kutilgan = n == uzi.navbat && k == uzi.kunlikmax ? uzi.ish : sinfStandartIshVaqti(oldin.sozlamalar, n, k);
            const DavrOraligi band = navbatDavrlari(oldin.sozlamalar, n, k);
            if (opened && band.boshi <= 2 && 2 <= band.oxiri) kutilgan.toq[3][2] = kutilgan.juft[3][2] = true;
            QVERIFY2(m.navbat == n && m.kunlikmax == k && m.kunlikmin == std::min(uzi.kunlikmin, k), qPrintable(nomi));
            QVERIFY2(m.ish == kutilgan, qPrintable(nomi));
        }
    }

    // A stroke over several classes, the one shown last: each class ends with its own
    // working time under the stroke, and its own lessons off the timetable after its own
    // confirmation, exactly as the same stroke made on each class alone leaves the document.
    void eachClassTakesTheStrokeOnItsOwnTime_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QStringList>("classes");
        const QStringList shifts{"5-A", "2-A", "1-A"};  // 1..7, 8..13 and 1..5
        const QStringList weeks{"1-B", "5-B", "2-A", "1-A"};
        for (Edition ed : editionsOfThisRun()) {
            const QString e = ed == Edition::uz ? "uz" : "ru";
            for (const Stroke& st : strokes) {
                const QStringList& classes = QString(st.name).contains("week") || QString(st.name) == "Toq=Juft" ? weeks : shifts;
                QTest::newRow(qPrintable(QString("%1 %2, %3 shown").arg(e, st.name, classes.last()))) << ed << QString(st.name) << classes;
            }
            // Shown with weeks already equal, the copy still reaches the class whose weeks differ.
            QTest::newRow(qPrintable(e + " odd week over the even, 5-V shown"))
                << ed << QString("odd week over the even") << QStringList{"5-B", "5-V"};
        }
    }
    void eachClassTakesTheStrokeOnItsOwnTime() {
        QFETCH(Edition, edition);
        QFETCH(QString, stroke);
        QFETCH(QStringList, classes);
        const Stroke& st = strokeNamed(stroke);
        QCOMPARE(QString(st.name), stroke);
        const School oldin = haftalariBoshqa(edition);
        const QByteArray original = hujjatBaytlari(oldin);
        QVERIFY(!original.isEmpty());
        // The stroke made in the editor opened on `names`, every confirmation accepted.
        auto run = [&](Ochiq& o, const QStringList& names, QStringList& shown) {
            o.openOn(ListsPage::sinflar, names);
            QDialog* e = o.editor(ListsPage::sinflar);
            named<QToolButton>(e, "SpeedButton2")->click();  // the "not working" pencil
            if (named<QCheckBox>(e, "CheckBox1")->isChecked()) {
                named<QCheckBox>(e, "CheckBox1")->setFocus();
                QTest::keyClick(named<QCheckBox>(e, "CheckBox1"), Qt::Key_Space);  // clearing it changes nothing
            }
            st.make(e);
            Questions accepted(o.d.school.tx().shell.tugmaOk, "Button1");
            o.enter(ListsPage::sinflar);
            QCOMPARE(accepted.messages.matnlar, QStringList());
            shown << accepted.shown;
        };
        QByteArray together, alone;
        QStringList shownTogether, shownAlone;
        {
            Ochiq o(edition, original);
            QTRY_VERIFY(o.d.school.sinfsoni > 0);
            run(o, classes, shownTogether);
            together = o.save();
        }
        {
            Ochiq o(edition, original);
            QTRY_VERIFY(o.d.school.sinfsoni > 0);
            for (const QString& nomi : classes) run(o, {nomi}, shownAlone);
            alone = o.save();
        }
        const School saved = hujjatdanMaktab(edition, together);
        for (const QString& nomi : classes) {
            const int c = sinfTopish(oldin, s(nomi));
            const SinfMalumot uzi = sinfSozlamalari(oldin, c);
            IshVaqti kutilgan = uzi.ish;
            st.onOneClass(kutilgan, navbatDavrlari(oldin.sozlamalar, uzi.navbat, uzi.kunlikmax));
            QVERIFY2(sinfSozlamalari(saved, c).ish == kutilgan, qPrintable(nomi));
        }
        QVERIFY(!shownTogether.isEmpty());  // each stroke closes time where some class has a lesson
        shownTogether.sort();
        shownAlone.sort();
        QCOMPARE(shownTogether, shownAlone);
        QVERIFY(together != original);
        QCOMPARE(together, alone);
    }

    // A stroke and a new shift or bound, in either order, over several classes: each class
    // drops the strokes made before a number that changes its own shift or most lessons
    // (the most following a fewest raised past it, too) and keeps those of one that leaves
    // them as they stand, so that its working time, its lessons and its confirmation are
    // those of the same keys on it alone, and it stores there what its grids showed.
    void eachClassTakesTheStepsAsAlone_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("row");
        for (Edition ed : editionsOfThisRun())
            for (int r = 0; r < int(std::size(stepsRows)); ++r)
                QTest::newRow(qPrintable(QString("%1 %2").arg(ed == Edition::uz ? "uz" : "ru", stepsRows[r].name))) << ed << r;
    }
    void eachClassTakesTheStepsAsAlone() {
        QFETCH(Edition, edition);
        QFETCH(int, row);
        const StepsRow& r = stepsRows[row];
        const QByteArray original = hujjatBaytlari(namuna(edition));
        QVERIFY(!original.isEmpty());
        // The steps made in the editor opened on `names`, every confirmation accepted, and
        // the working time the grids showed at OK.
        auto run = [&](Ochiq& o, const QStringList& names, QStringList& shown, IshVaqti& onScreen) {
            o.openOn(ListsPage::sinflar, names);
            QDialog* e = o.editor(ListsPage::sinflar);
            named<QToolButton>(e, "SpeedButton2")->click();  // the "not working" pencil
            if (named<QCheckBox>(e, "CheckBox1")->isChecked()) {
                named<QCheckBox>(e, "CheckBox1")->setFocus();
                QTest::keyClick(named<QCheckBox>(e, "CheckBox1"), Qt::Key_Space);
            }
            QWidget* typedLast = named<QLineEdit>(e, "Memo1");
            for (const Step& st : r.steps) {
                if (!st.box) {
                    strokeNamed("Monday header").make(e);
                    typedLast = named<QLineEdit>(e, "Memo1");
                    continue;
                }
                typeInto(e, st.box, st.number);
                typedLast = named<QSpinBox>(e, st.box);
            }
            onScreen = shownTime(e);
            Questions accepted(o.d.school.tx().shell.tugmaOk, "Button1");
            QTest::keyClick(typedLast, Qt::Key_Return);
            QTRY_VERIFY(backTo(&o.d.mainWindow));
            QCOMPARE(accepted.messages.matnlar, QStringList());
            shown << accepted.shown;
        };
        QByteArray together, alone;
        QStringList shownTogether, shownAlone;
        {
            Ochiq o(edition, original);
            QTRY_VERIFY(o.d.school.sinfsoni > 0);
            IshVaqti onScreen;
            run(o, r.classes, shownTogether, onScreen);
            together = o.save();
        }
        {
            Ochiq o(edition, original);
            QTRY_VERIFY(o.d.school.sinfsoni > 0);
            std::map<QString, IshVaqti> onScreen;
            for (const QString& nomi : r.classes) run(o, {nomi}, shownAlone, onScreen[nomi]);
            alone = o.save();
            const School saved = hujjatdanMaktab(edition, alone);
            for (const QString& nomi : r.classes)
                QVERIFY2(sinfSozlamalari(saved, sinfTopish(saved, s(nomi))).ish == onScreen[nomi], qPrintable(nomi));
        }
        QVERIFY(!shownAlone.isEmpty());  // some class loses lessons in every row
        shownTogether.sort();
        shownAlone.sort();
        QCOMPARE(shownTogether, shownAlone);
        QCOMPARE(together, alone);
    }

    // An edit made to one record and left by "Chiqish" is gone at the next opening: every
    // record then opened at once and Enter pressed saves the document byte for byte.
    void anEditLeftByChiqishReachesNoLaterOpening_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("edit");
        for (Edition ed : editionsOfThisRun())
            for (int i = 0; i < int(std::size(leftEdits)); ++i)
                QTest::newRow(qPrintable(QString("%1 %2 %3, %4").arg(ed == Edition::uz ? "uz" : "ru", listName(leftEdits[i].tab),
                                                                    leftEdits[i].record, leftEdits[i].what)))
                    << ed << i;
    }
    void anEditLeftByChiqishReachesNoLaterOpening() {
        QFETCH(Edition, edition);
        QFETCH(int, edit);
        const LeftEdit& l = leftEdits[edit];
        const QByteArray original = baytlar(namunaYuli);
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        Questions asked(o.d.school.tx().shell.tugmaOk);
        o.openOn(l.tab, {l.record});
        QDialog* e = o.editor(l.tab);
        l.make(e);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(named<QPushButton>(e, "Button2"), Qt::LeftButton);  // "Chiqish"
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QCOMPARE(hujjatBaytlari(o.d.school), original);
        o.openOnEveryRow(l.tab);
        o.enter(l.tab);
        QCOMPARE(asked.confirmations, 0);
        QCOMPARE(asked.messages.matnlar, QStringList());
        QCOMPARE(o.save(), original);
    }

private:
    void numberOutsideTheRangeKeepsTheWindowOpen() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(QString, record);
        QFETCH(QString, ok);
        const QByteArray original = baytlar(namunaYuli);
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        // Sounds on, from a folder without sound files: only the beep is heard.
        QTemporaryDir silence;
        Sounds& sounds = o.d.windows.platform.sounds;
        sounds.setFolder(silence.path());
        sounds.setOn(true);
        Questions asked(o.d.school.tx().shell.tugmaOk);
        if (record.isEmpty())
            o.openOnEveryRow(tab);
        else
            o.openOn(tab, {record});
        QDialog* e = o.editor(tab);
        QSpinBox* box = named<QSpinBox>(e, qPrintable(spin));
        const int held = box->value();
        QVERIFY(typed.toInt() < box->minimum() || typed.toInt() > box->maximum());
        clickInto(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        const int beeps = sounds.beepsSounded();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QCOMPARE(sounds.beepsSounded(), beeps);
        if (ok == "Tab then Enter")
            QTest::keyClick(box, Qt::Key_Tab);
        else
            pressOk(e, box, ok);
        QVERIFY(waitsOver(&o.d.mainWindow, e));
        QCOMPARE(box->value(), held);
        QCOMPARE(box->text(), QString::number(held));
        QVERIFY(box->hasFocus());
        QCOMPARE(box->findChild<QLineEdit*>()->selectedText(), box->text());
        QCOMPARE(sounds.beepsSounded(), beeps + 1);
        const DocumentTexts& t = o.d.school.tx().document;
        const std::string range = xabarTuzish(t.sonOraligi, std::to_string(box->minimum()), std::to_string(box->maximum()));
        QLabel* note = shownRefusalNote(e);
        QVERIFY(note);
        QCOMPARE(note->text(), QString::fromStdString(xabarTuzish(t.sonRad, range, typed.toStdString())));
        QCOMPARE(boxesCovered(note).join(", "), QString());
        QCOMPARE(hujjatBaytlari(o.d.school), original);
        if (ok == "Tab then Enter")
            QTest::keyClick(box, Qt::Key_Return);
        else
            pressOk(e, box, ok);
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QCOMPARE(asked.confirmations, 0);
        QCOMPARE(asked.messages.matnlar, QStringList());
        QCOMPARE(o.save(), original);
    }

    // The rows of one way to OK: each way runs as a test function of its own, so that each
    // stays well within the time a test has on a busy machine.
    static void emptiedBoxRows(const char* ok) {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("ok");
        for (Edition ed : editionsOfThisRun())
            for (int b = 0; b < int(std::size(numberBoxes)); ++b)
                for (const char* emptied : {"emptied", "typed, then emptied"})
                    QTest::newRow(qPrintable(QString("%1 %2 %3 %4, %5")
                                                 .arg(ed == Edition::uz ? "uz" : "ru", listName(numberBoxes[b].tab),
                                                      numberBoxes[b].what, emptied, ok)))
                        << ed << b << QString(emptied) << QString(ok);
    }
    void emptiedBoxKeepsEachRecordsOwnNumber() {
        QFETCH(Edition, edition);
        QFETCH(int, box);
        QFETCH(QString, emptied);
        QFETCH(QString, ok);
        const NumberBox& n = numberBoxes[box];
        const QByteArray original = hujjatBaytlari(ikkiNavbatli(edition));
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        Questions asked(o.d.school.tx().shell.tugmaOk);
        o.openOnEveryRow(n.tab, n.tab == ListsPage::sinflar ? QStringLiteral("1-A") : QString());
        QDialog* e = o.editor(n.tab);
        QSpinBox* spin = named<QSpinBox>(e, n.spin);
        const int shown = spin->value();
        QVERIFY(spin->isEnabled());
        clickInto(spin);
        if (emptied == "typed, then emptied") {
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, n.typed);
            QCOMPARE(spin->value(), QString(n.typed).toInt());
            QVERIFY(spin->value() != shown);
        }
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Backspace);
        QCOMPARE(spin->cleanText(), QString());
        School expected = hujjatdanMaktab(edition, original);
        QSpinBox* last = spin;
        if (n.other) {
            last = named<QSpinBox>(e, n.other);
            clickInto(last);
            // Left, the emptied box shows again the number the shown record keeps.
            QCOMPARE(spin->text(), QString::number(shown));
            QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(last, QString::number(n.otherValue));
            setEveryRecord(expected, n.tab, n.otherValue);
        }
        pressOk(e, last, ok);
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QCOMPARE(asked.confirmations, 0);
        QCOMPARE(asked.messages.matnlar, QStringList());
        QCOMPARE(o.save(), hujjatBaytlari(expected));
    }
};

QTEST_MAIN(SeveralRecordsEditTest)
#include "several_records_edit_test.moc"
