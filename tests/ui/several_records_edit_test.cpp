// The class, subject and room editors opened on every row of their list as the user opens
// them (a row clicked, Ctrl+A, Enter): an untouched OK saves the document byte for byte,
// and a field the user changes reaches every record while each keeps the rest of its own.
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include "change_check_fixture.h"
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
    // A row clicked, Ctrl+A and Enter in the tab's list.
    void openOnEveryRow(int tab) {
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        QTreeWidget* l = list(tab);
        QTRY_VERIFY(l->isVisible() && l->topLevelItemCount() > 2);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(2)).center());
        QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(l->selectedItems().size(), l->topLevelItemCount());
        QTest::keyClick(l, Qt::Key_Return);
        QTRY_VERIFY(waitsOver(&d.mainWindow, editor(tab)));
    }
    // Enter in the names box, where the editor puts the focus when it opens.
    void enter(int tab) {
        QTest::keyClick(named<QLineEdit>(editor(tab), tab == ListsPage::sinflar ? "Memo1" : "Edit1"), Qt::Key_Return);
        QTRY_VERIFY(backTo(&d.mainWindow));
    }
};

// Every change confirmation that opens is declined and counted, and every message answered
// with `ok` and kept, so that a fault shows as a count rather than a wait.
struct Questions {
    explicit Questions(const std::string& ok) : messages({ok}) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The one confirmation window opens again for each class: each showing counts once.
            auto* w = qobject_cast<ChangeConfirmationWindow*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) {
                answering = false;
                return;
            }
            if (answering) return;
            answering = true;
            ++confirmations;
            QPointer<ChangeConfirmationWindow> window(w);
            QMetaObject::invokeMethod(
                w, [window] { if (window) named<QPushButton>(window.data(), "Button2")->click(); }, Qt::QueuedConnection);
        });
        timer.start();
    }
    int confirmations = 0;
    Javoblar messages;
    QTimer timer;
    bool answering = false;
};

void addRows(bool withFullCapacity) {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("document");
    for (auto [ed, nom] : {std::pair{Edition::uz, "uz"}, std::pair{Edition::ru, "ru"}})
        for (const Tab& t : tabs)
            for (const char* doc : {"example", "full capacity"}) {
                if (!withFullCapacity && QString(doc) != "example") continue;
                const char* list = t.tab == ListsPage::sinflar ? "classes" : t.tab == ListsPage::fanlar ? "subjects" : "rooms";
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(nom, list, doc))) << ed << t.tab << QString(doc);
            }
}

const Tab& tabRow(int tab) {
    for (const Tab& t : tabs)
        if (t.tab == tab) return t;
    return tabs[0];
}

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
};

QTEST_MAIN(SeveralRecordsEditTest)
#include "several_records_edit_test.moc"
