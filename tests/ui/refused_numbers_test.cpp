// A number typed past a box's maximum is kept as typed and refused when the typing ends,
// in the teacher editor and in every number box of the settings window, by Enter, a click
// on Ok or Tab: the window stays, the number held before is selected, a note says why, and
// nothing is stored. A refusal the user leaves behind by switching the page, in a number
// box or a date box, waits for OK, which brings its page back rather than storing.
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "change_check_fixture.h"
#include "edition_rows.h"
#include "engine/document/document_format.h"
#include "ui/lists/teacher_editor.h"
#include "ui/settings/settings_window.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString example = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// The pages of the window's tabs that hold `box`, brought to the front by clicks on their
// tabs, the outer pages first.
void showPageOf(QWidget* box) {
    QList<QTabWidget*> outerFirst;
    for (QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) outerFirst.prepend(pages);
    for (QTabWidget* pages : outerFirst)
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(box) && pages->currentIndex() != i) {
                QTabBar* tabs = pages->tabBar();
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            }
}

struct Program : SaqlanadiganNusxa {
    explicit Program(Edition ed) : SaqlanadiganNusxa(ed, baytlar(example)) {
        // Sounds on, from a folder without sound files: only the beep is heard.
        d.windows.platform.sounds.setFolder(silence.path());
        d.windows.platform.sounds.setOn(true);
    }
    int beeps() const { return d.windows.platform.sounds.beepsSounded(); }
    // Sozlash → Parametrlar (F2), as the user opens the settings.
    QDialog* openSettings() {
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        QDialog* w = d.windows.settingsWindow;
        return QTest::qWaitFor([&] { return waitsOver(&d.mainWindow, w); }) ? w : nullptr;
    }
    // The teacher of the list's first row, opened for change, on its second page.
    QDialog* openTeacher() {
        QDialog* w = d.windows.teacherEditor;
        if (!changeRow(&d.mainWindow, &page(), ListsPage::ustozlar, 0, w)) return nullptr;
        showPageOf(named<QSpinBox>(w, "SpinEdit1"));
        return w;
    }
    QTemporaryDir silence;
};

// Another page of the window's tabs than the one holding `box`, by a click on its tab.
void leavePageOf(QWidget* box) {
    for (QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            const int other = pages->currentIndex() == 0 ? 1 : 0;
            QTabBar* tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(other).center());
            return;
        }
}

void clickInto(QAbstractSpinBox* box) {
    QLineEdit* text = box->findChild<QLineEdit*>();
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
}

// The ways a typing ends before OK, and OK itself.
void endTyping(QDialog* window, QAbstractSpinBox* box, const QString& way, const char* okName) {
    if (way == "Tab then Enter") {
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (way == "Enter") {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        auto* ok = named<QPushButton>(window, okName);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    }
}

// A number in the box's range with a digit after it that takes it past the maximum: had
// that digit been dropped, the number left would differ from the one the box holds.
QString pastTheMaximum(const QSpinBox* box) {
    const int first = box->value() == box->maximum() ? box->maximum() - 1 : box->maximum();
    return QString::number(first) + "0";
}

QString rangeNote(const School& s, const QSpinBox* box, const QString& typed) {
    const DocumentTexts& t = s.tx().document;
    const std::string range = xabarTuzish(t.sonOraligi, std::to_string(box->minimum()), std::to_string(box->maximum()));
    return QString::fromStdString(xabarTuzish(t.sonRad, range, typed.toStdString()));
}

}  // namespace

class RefusedNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void aNumberPastTheMaximumIsRefused_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        for (Edition ed : editionsOfThisRun())
            for (const char* window : {"teacher", "settings"})
                for (const char* way : {"Enter", "Ok clicked", "Tab then Enter"})
                    QTest::newRow(qPrintable(QString("%1 %2, %3").arg(ed == Edition::uz ? "uz" : "ru", window, way)))
                        << ed << QString(window) << QString(way);
    }
    void aNumberPastTheMaximumIsRefused() {
        QFETCH(Edition, edition);
        QFETCH(QString, window);
        QFETCH(QString, way);
        Program p(edition);
        QTRY_VERIFY(p.d.school.ustozsoni > 0);
        const QByteArray original = baytlar(example);
        const bool settings = window == "settings";
        const char* okName = settings ? "Button2" : "Button1";
        // Every number box of the window, one after another in one opening: each refusal
        // keeps the window open for the next.
        QDialog* w = settings ? p.openSettings() : p.openTeacher();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        int boxes = 0;
        QSpinBox* last = nullptr;
        for (QSpinBox* box : w->findChildren<QSpinBox*>()) {
            if (!box->isEnabled() || !(settings || box->isVisible())) continue;
            ++boxes;
            last = box;
            const QString name = box->objectName();
            showPageOf(box);
            const int held = box->value();
            const QString typed = pastTheMaximum(box);
            clickInto(box);
            QTRY_VERIFY2(box->hasFocus(), qPrintable(name));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            const int beeps = p.beeps();
            QTest::keyClicks(box, typed);
            QCOMPARE(box->text(), typed);
            endTyping(w, box, way, okName);
            QVERIFY2(waitsOver(&p.d.mainWindow, w), qPrintable(name));
            QCOMPARE(box->value(), held);
            QCOMPARE(box->text(), QString::number(held));
            QVERIFY2(box->hasFocus(), qPrintable(name));
            QCOMPARE(box->findChild<QLineEdit*>()->selectedText(), box->text());
            QCOMPARE(p.beeps(), beeps + 1);
            QLabel* note = shownRefusalNote(w);
            QVERIFY2(note, qPrintable(name));
            QCOMPARE(note->text(), rangeNote(p.d.school, box, typed));
            QCOMPARE(boxesCovered(note).join(", "), QString());
        }
        QVERIFY(boxes > 0);
        endTyping(w, last, way == "Tab then Enter" ? "Enter" : way, okName);
        QTRY_VERIFY(backTo(&p.d.mainWindow));
        QCOMPARE(p.save(), original);
    }

    // A key no number or date holds (a letter) leaves the box as it was and is told, with
    // the box's range or the way a date is typed.
    void aLetterInANumberOrDateBoxIsToldAndChangesNothing_data() { editionRows(); }
    void aLetterInANumberOrDateBoxIsToldAndChangesNothing() {
        QFETCH(Edition, edition);
        Program p(edition);
        QTRY_VERIFY(p.d.school.ustozsoni > 0);
        QDialog* w = p.openTeacher();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        const DocumentTexts& t = p.d.school.tx().document;
        auto* years = named<QSpinBox>(w, "SpinEdit1");
        auto* date = named<QDateEdit>(w, "DateTimePicker1");
        const QString notes[] = {rangeNote(p.d.school, years, "x"),
                                 QString::fromStdString(xabarTuzish(t.sanaBelgisi, "x"))};
        int i = 0;
        for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(years), static_cast<QAbstractSpinBox*>(date)}) {
            clickInto(box);
            QTRY_VERIFY(box->hasFocus());
            const QString held = box->text();
            const int beeps = p.beeps();
            QTest::keyClick(box, Qt::Key_X);
            QCOMPARE(box->text(), held);
            QCOMPARE(p.beeps(), beeps + 1);
            QLabel* note = shownRefusalNote(w);
            QVERIFY(note);
            QCOMPARE(note->text(), notes[i++]);
        }
        named<QPushButton>(w, "Button1")->click();
        QTRY_VERIFY(backTo(&p.d.mainWindow));
        QCOMPARE(p.save(), baytlar(example));
    }

    // A refusal left on a page that the user then leaves by another page's tab: OK does not
    // store, but brings the page back with the box's old value selected; a second OK stores
    // nothing the user did not enter.
    void aRefusalLeftOnAnotherPageWaitsForOk_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("way");
        for (Edition ed : editionsOfThisRun())
            for (const char* box : {"settings lessons per shift", "teacher years of service", "teacher birth date"})
                for (const char* way : {"Enter", "Ok clicked"})
                    QTest::newRow(qPrintable(QString("%1 %2, %3").arg(ed == Edition::uz ? "uz" : "ru", box, way)))
                        << ed << QString(box) << QString(way);
    }
    void aRefusalLeftOnAnotherPageWaitsForOk() {
        QFETCH(Edition, edition);
        QFETCH(QString, box);
        QFETCH(QString, way);
        Program p(edition);
        QTRY_VERIFY(p.d.school.ustozsoni > 0);
        const bool settings = box.startsWith("settings");
        QDialog* w = settings ? p.openSettings() : p.openTeacher();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QAbstractSpinBox* b = nullptr;
        if (box.endsWith("date"))
            b = named<QDateEdit>(w, "DateTimePicker1");
        else
            b = named<QSpinBox>(w, settings ? "SpinEdit2" : "SpinEdit1");
        showPageOf(b);
        const QString held = b->text();
        clickInto(b);
        QTRY_VERIFY(b->hasFocus());
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, box.endsWith("date") ? "31042017" : "99");
        const int beeps = p.beeps();
        leavePageOf(b);
        QTRY_VERIFY(!b->isVisible());
        QCOMPARE(b->text(), held);
        // Enter reaches the window's OK from whatever holds the keys on the other page.
        if (way == "Enter")
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
        else
            endTyping(w, b, way, settings ? "Button2" : "Button1");
        QVERIFY(waitsOver(&p.d.mainWindow, w));
        QTRY_VERIFY(b->isVisible());
        QVERIFY(b->hasFocus());
        QCOMPARE(b->text(), held);
        QCOMPARE(b->findChild<QLineEdit*>()->selectedText(), held);
        QLabel* note = shownRefusalNote(w);
        QVERIFY(note);
        const DocumentTexts& t = p.d.school.tx().document;
        if (auto* number = qobject_cast<QSpinBox*>(b))
            QCOMPARE(note->text(), rangeNote(p.d.school, number, "99"));
        else
            QCOMPARE(note->text(), QString::fromStdString(xabarTuzish(t.sanaRad, "31042017")));
        QCOMPARE(boxesCovered(note).join(", "), QString());
        QVERIFY(p.beeps() > beeps);
        endTyping(w, b, way, settings ? "Button2" : "Button1");
        QTRY_VERIFY(backTo(&p.d.mainWindow));
        QCOMPARE(p.save(), baytlar(example));
    }
};

QTEST_MAIN(RefusedNumbersTest)
#include "refused_numbers_test.moc"
