// A list, number or date box takes the mouse wheel only while it has the keyboard focus:
// a turn over any such box of any editor, the focus elsewhere, changes nothing shown or
// stored and leaves the focus where it was; the box whose focus the user gave it steps as
// the wheel says. A turn that no box takes goes on to what holds the box.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "document_fixture.h"
#include "edition_rows.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/settings/settings_window.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/mainwindow/window_set.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/widgets/wheel_with_focus.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString example = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

bool stepsByWheel(const QWidget* w) { return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w); }

// The list, number and date boxes of a window, its calendar popups' own boxes left out: a
// box added to an editor is checked without being named here.
QList<QWidget*> boxesOf(QWidget* window) {
    QList<QWidget*> boxes;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (stepsByWheel(w) && w->window() == window) boxes << w;
    return boxes;
}

QString shown(const QWidget* box) {
    if (const auto* list = qobject_cast<const QComboBox*>(box)) return QString::number(list->currentIndex()) + ' ' + list->currentText();
    return static_cast<const QAbstractSpinBox*>(box)->text();
}

// What every box of the window shows, each under its name.
QStringList shownIn(QWidget* window) {
    QStringList all;
    for (QWidget* box : boxesOf(window)) all << box->objectName() + '=' + shown(box);
    return all;
}

// Whether the box has another value to step to.
bool canStep(const QWidget* box) {
    if (!box->isEnabled() || !box->isVisible()) return false;
    if (const auto* list = qobject_cast<const QComboBox*>(box)) return list->count() >= 2;
    if (const auto* number = qobject_cast<const QSpinBox*>(box)) return number->maximum() > number->minimum() && !number->isReadOnly();
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(box)) return date->minimumDateTime() < date->maximumDateTime() && !date->isReadOnly();
    return false;
}

// Brings to the front the page of each tab widget that holds the box.
void showPageOf(QWidget* window, QWidget* box) {
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
}

// One notch of the wheel over the middle of `box` (up when `up`), delivered as the window
// system delivers a turn: to the widget under the pointer, as a spontaneous event, so that
// Qt gives the focus by the wheel and passes an ignored turn on to the parents.
void turnWheelOver(QWidget* box, bool up) {
    QWidget* window = box->window();
    const QPoint at = box->mapTo(window, box->rect().center());
    QWidget* under = window->childAt(at);
    if (!under) under = window;
    const QPointF local = under->mapFrom(window, at);
    QWheelEvent turn(local, under->mapToGlobal(local), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(under, &turn);
    deliverQueued();
}

// An editor of the program opened on a record, and its buttons that store and that leave
// (the same where the window has one for both); the leaving one holds the focus meanwhile.
struct Editor {
    QWidget* window;
    const char* store;
    const char* leave;
};

// The program on a copy of the example school.
struct Namuna : DasturNusxada {
    explicit Namuna(Edition ed) : DasturNusxada(ed, baytlar(example)) {}

    // The first row of a list that shows `name`, or its first row when `name` is empty.
    static int rowOf(QTreeWidget* list, int column, const QString& name) {
        return name.isEmpty() ? 0 : static_cast<int>(ustun(list, column).indexOf(name));
    }
    QWidget* changeOnListsPage(int tab, QWidget* editor, const QString& name = {}) {
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        const int r = rowOf(list(tab), 1, name);
        return r >= 0 && changeRow(&d.mainWindow, &page(), tab, r, editor) ? editor : nullptr;
    }
    // The editor named opened as the user opens it: on a record where it edits one.
    Editor open(const QString& which) {
        WindowSet& w = d.windows;
        if (which == "class") return {changeOnListsPage(ListsPage::sinflar, w.classEditor), "Button1", "Button2"};
        if (which == "subject") return {changeOnListsPage(ListsPage::fanlar, w.subjectEditor), "Button1", "Button2"};
        if (which == "room") return {changeOnListsPage(ListsPage::xonalar, w.roomEditor), "Button1", "Button2"};
        if (which == "teacher") return {changeOnListsPage(ListsPage::ustozlar, w.teacherEditor), "Button1", "Button2"};
        if (which == "pupil") {
            return {changeOnListsPage(ListsPage::uquvchilar, w.pupilEditor, QStringLiteral("Husanova Malika Bobur qizi")), "Button1",
                    "Button2"};
        }
        if (which == "lesson") {
            d.mainWindow.showPage(MainWindow::yuklamalar);
            LoadPage* load = d.mainWindow.loadPage();
            named<QTabBar>(load, "TabSet2")->setCurrentIndex(LoadPage::darslar);
            QTreeWidget* lessons = named<QTreeWidget>(load, "syuk");
            lessons->clearSelection();
            lessons->setCurrentItem(lessons->topLevelItem(0));
            lessons->topLevelItem(0)->setSelected(true);
            named<QToolButton>(load, "SpeedButton5")->click();
            return {waitsOver(&d.mainWindow, w.lessonEditor) ? w.lessonEditor : nullptr, "Button4", "Button5"};
        }
        if (which == "settings") {
            named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
            return {w.settingsWindow->isVisible() ? w.settingsWindow : nullptr, "Button2", "Button2"};
        }
        d.mainWindow.showPage(MainWindow::almashtirishlar);
        QTreeWidget* substitutions = named<QTreeWidget>(d.mainWindow.substitutionsPage(), "zamenlist");
        substitutions->setCurrentItem(substitutions->topLevelItem(0));
        named<QToolButton>(d.mainWindow.substitutionsPage(), "SpeedButton47")->click();
        return {waitsOver(&d.mainWindow, w.substitutionEditor) ? w.substitutionEditor : nullptr, "Button1", "Button2"};
    }
    QByteArray saved() {
        d.school.uzgardi = 1;  // written even where nothing counted as a change
        named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
        return baytlar(path);
    }
};

void editorRows(const std::vector<Edition>& editions) {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("editor");
    for (Edition ed : editions)
        for (const char* editor : {"class", "subject", "room", "teacher", "pupil", "lesson", "settings", "substitution"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(ed == Edition::uz ? "uz" : "ru", editor))) << ed << QString(editor);
}

}  // namespace

class WheelFocusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Every box of the editor, the focus on a button, takes a turn down and a turn up: no
    // box shows another value, the focus stays on the button, and the record stored by OK
    // and saved leaves the document as it was.
    void aTurnOverABoxWithoutTheFocusChangesNothing_data() { editorRows(editionsOfThisRun()); }
    void aTurnOverABoxWithoutTheFocusChangesNothing() {
        QFETCH(Edition, edition);
        QFETCH(QString, editor);
        Namuna o(edition);
        QTRY_VERIFY(o.d.school.sinfsoni > 0 && o.d.school.zamensoni > 0);
        const QByteArray before = o.saved();
        const Editor e = o.open(editor);
        QVERIFY2(e.window, qPrintable(editor + " did not open"));
        const QList<QWidget*> boxes = boxesOf(e.window);
        QVERIFY(!boxes.isEmpty());
        auto* leave = named<QAbstractButton>(e.window, e.leave);
        for (QWidget* box : boxes) {
            showPageOf(e.window, box);
            leave->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(leave->hasFocus());
            const QStringList values = shownIn(e.window);
            for (bool up : {false, true}) {
                turnWheelOver(box, up);
                QCOMPARE(shownIn(e.window), values);
                QVERIFY2(leave->hasFocus(), qPrintable(box->objectName() + " took the focus"));
            }
        }
        // Stored where the window has anything to store, as OK stores it.
        auto* store = named<QPushButton>(e.window, e.store);
        if (store->isEnabled()) store->click();
        if (e.window->isVisible()) leave->click();
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QCOMPARE(o.saved(), before);
    }

    // A box the user went into steps with the wheel, up or down as far as it can.
    void aTurnOverTheFocusedBoxStepsIt_data() { editorRows({editionsOfThisRun().front()}); }
    void aTurnOverTheFocusedBoxStepsIt() {
        QFETCH(Edition, edition);
        QFETCH(QString, editor);
        Namuna o(edition);
        QTRY_VERIFY(o.d.school.sinfsoni > 0 && o.d.school.zamensoni > 0);
        const Editor e = o.open(editor);
        QVERIFY2(e.window, qPrintable(editor + " did not open"));
        int stepped = 0;
        for (QWidget* box : boxesOf(e.window)) {
            showPageOf(e.window, box);
            if (!canStep(box)) continue;
            box->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(box->hasFocus());
            const QString value = shown(box);
            turnWheelOver(box, false);
            if (shown(box) == value) turnWheelOver(box, true);
            QVERIFY2(shown(box) != value, qPrintable(box->objectName() + " kept " + value));
            ++stepped;
        }
        QVERIFY(stepped > 0);
    }

    // A turn over a box without the focus goes on to what holds it: a scroll area scrolls.
    void aTurnNoBoxTakesScrollsWhatHoldsIt() {
        keepWheelWithFocus();
        QScrollArea area;
        auto* inside = new QWidget;
        auto* column = new QVBoxLayout(inside);
        auto* name = new QLineEdit;
        auto* list = new QComboBox;
        list->addItems({"Erkak", "Ayol"});
        auto* number = new QSpinBox;
        number->setValue(5);
        column->addWidget(name);
        column->addWidget(list);
        column->addWidget(number);
        column->addSpacing(2000);
        area.setWidget(inside);
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QScrollBar* bar = area.verticalScrollBar();
        for (QWidget* box : {static_cast<QWidget*>(list), static_cast<QWidget*>(number)}) {
            const int top = bar->value();
            turnWheelOver(box, false);
            QVERIFY2(bar->value() > top, qPrintable(box->metaObject()->className()));
            bar->setValue(0);
        }
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(number->value(), 5);
        QVERIFY(name->hasFocus());
    }
};

QTEST_MAIN(WheelFocusTest)
#include "wheel_focus_test.moc"
