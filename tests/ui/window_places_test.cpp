// Windows open centred on the window they are opened from, the same place each time, as
// whole on the screen as their size allows, placed once before they are shown; what the
// window manager then does with them stands. (The frames a window manager adds, which
// offscreen windows lack, are checked by window_places_under_wm.sh.)
#include <QAction>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>

#include "document_fixture.h"
#include "edition_rows.h"
#include "fake_programs.h"
#include "engine/editing/room_change.h"
#include "engine/load/lesson_editor_lists.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/editing/room_choice_window.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/load_page.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/room_picker.h"
#include "ui/mainwindow/about_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/reports/print_wizard.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitution_help.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The least width a window needs for a window manager to write its whole title, measured
// here from what a title bar holds rather than taken from the program: the title in the bold
// type managers write titles in (the application's size, not smaller than theirs), beside
// the frame's icon and its minimise, maximise and close buttons, each at least as wide as
// the title's line is high.
int leastWidthForWholeTitle(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

QByteArray exampleDocument() {
    QFile example(QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt"));
    return example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
}

// Where a window stands when centred on `owner`: its inside's centre on the owner's inside's
// centre where the screen has room for it and its frame, else as near as the screen lets it,
// from the screen's top-left when it is larger than the screen.
QPoint centredOn(const QWidget* owner, const QWidget* window, const QRect& screen) {
    const QRect inside = window->geometry(), frame = window->frameGeometry();
    const QMargins m(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                     frame.bottom() - inside.bottom());
    const QRect room = screen.marginsRemoved(m);
    const QSize size = inside.size();
    const QPoint centred = owner->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
    const int x = size.width() <= room.width() ? std::clamp(centred.x(), room.left(), room.right() - size.width() + 1) : room.left();
    const int y = size.height() <= room.height() ? std::clamp(centred.y(), room.top(), room.bottom() - size.height() + 1) : room.top();
    return {x, y};
}

// The geometry a window had at the moment it was shown.
class ShownAt : public QObject {
public:
    explicit ShownAt(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    QRect geometry;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) geometry = static_cast<QWidget*>(watched)->geometry();
        return false;
    }
};

// The geometry each window had at the moment it was shown, whoever made it: the dialogs
// that Qt builds and runs in a loop of their own are made where the test cannot reach.
class WindowsShownAt : public QObject {
public:
    WindowsShownAt() { qApp->installEventFilter(this); }
    QRect of(QWidget* window) const { return shown_.value(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            shown_[static_cast<QWidget*>(watched)] = static_cast<QWidget*>(watched)->geometry();
        return false;
    }

private:
    QHash<QWidget*, QRect> shown_;
};

// The menu command of this objectName, as its key or a click on it runs it.
void runCommand(Dastur& d, const char* command) {
    auto* action = d.mainWindow.findChild<QAction*>(QString::fromLatin1(command));
    if (!action) qFatal("no menu command %s", command);
    action->trigger();
}

// Every kind of window the program opens over another, opened as the program opens it.
struct Opening {
    const char* name;
    std::function<QDialog*(Dastur&)> open;
    // The window it is opened from: the main window unless named.
    std::function<QWidget*(Dastur&)> owner = [](Dastur& d) -> QWidget* { return &d.mainWindow; };
    bool waitedFor = true;  // the colours window leaves the main window free
    std::function<void(QDialog*)> close = [](QDialog* window) { window->reject(); };
};

// The lesson whose groups' rooms make the longest list: the lesson window widens its rooms
// column for it, a layout inside a box of its own.
int lessonWithMostRooms(const School& school) {
    int best = 1;
    std::size_t most = 0;
    for (int dars = 1; dars <= school.darssoni; ++dars)
        for (const GuruhLoyihasi& g : darsLoyihasi(school, dars).guruhlar)
            if (g.xonalar.size() > most) {
                most = g.xonalar.size();
                best = dars;
            }
    return best;
}

// A placed lesson's first group and a room the room choice refuses for it.
struct RefusedRoom {
    int dars = 0, kun = 0, soat = 0;
    QString room;
};
RefusedRoom refusedRoom(const School& school) {
    std::vector<std::string> cells = {"-"};
    for (const auto& room : school.xonabaza)
        if (!room.nomi.empty()) cells.push_back(room.nomi);
    for (int dars = 1; dars <= school.darssoni; ++dars)
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) {
                if (guruhXonasi(school, dars, 1, kun, soat, 3) == 0) continue;
                for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                    School copy = school;
                    if (xonaniAlmashtirish(copy, dars, 1, kun, soat, 3, cells[cell]).rad != XonaRad::yuq)
                        return {dars, kun, soat, QString::fromStdString(cells[cell])};
                }
            }
    return {};
}

const std::vector<Opening>& openings() {
    const auto page = [](Dastur& d, int p) { d.mainWindow.showPage(p); };
    // The first opening of a window is the one most likely to stand aside: the lesson window
    // opens first on the lesson that widens it.
    static const std::vector<Opening> all = {
        {"lesson window, many rooms", [=](Dastur& d) -> QDialog* { page(d, MainWindow::yuklamalar); d.windows.lessonEditor->openToChange(lessonWithMostRooms(d.school)); return d.windows.lessonEditor; }},
        {"lesson window", [=](Dastur& d) -> QDialog* { page(d, MainWindow::yuklamalar); d.windows.lessonEditor->openToChange(1); return d.windows.lessonEditor; }},
        {"class window", [](Dastur& d) -> QDialog* { d.windows.classEditor->openToChange({QString::fromStdString(d.school.sinfbaza[1].nomi)}, 1); return d.windows.classEditor; }},
        {"subject window", [](Dastur& d) -> QDialog* { d.windows.subjectEditor->openToChange({1}, 1); return d.windows.subjectEditor; }},
        {"room window", [](Dastur& d) -> QDialog* { d.windows.roomEditor->openToChange({1}, 1); return d.windows.roomEditor; }},
        {"teacher window", [](Dastur& d) -> QDialog* { d.windows.teacherEditor->openToChange(1); return d.windows.teacherEditor; }},
        {"teacher window, adding", [](Dastur& d) -> QDialog* { d.windows.teacherEditor->openToAdd(); return d.windows.teacherEditor; }},
        {"pupil window", [](Dastur& d) -> QDialog* { d.windows.pupilEditor->openToAdd(); return d.windows.pupilEditor; }},
        {"print wizard", [=](Dastur& d) -> QDialog* { page(d, MainWindow::ruyxatlar); d.mainWindow.printList(); return d.windows.printWizard; }},
        {"settings window", [](Dastur& d) -> QDialog* { runCommand(d, "Sozlash2"); return d.windows.settingsWindow; }},
        {"lesson times window", [](Dastur& d) -> QDialog* { runCommand(d, "Vaqt1"); return d.windows.lessonTimesWindow; }},
        {"about window", [](Dastur& d) -> QDialog* { runCommand(d, "Dasturhaqida1"); return d.windows.aboutWindow; }},
        {"colours window", [](Dastur& d) -> QDialog* { runCommand(d, "Fonrangi1"); return d.windows.coloursWindow; },
         [](Dastur& d) -> QWidget* { return &d.mainWindow; }, false},
        {"unsaved changes", [](Dastur& d) -> QDialog* { d.school.uzgardi = 1; runCommand(d, "Chiqish1"); return d.windows.unsavedChangesPrompt; },
         [](Dastur& d) -> QWidget* { return &d.mainWindow; }, true,
         [](QDialog* window) { named<QToolButton>(window, "SpeedButton3")->click(); }},  // back to the document
        {"curriculum update", [=](Dastur& d) -> QDialog* {
             page(d, MainWindow::yuklamalar);
             named<QTabBar>(d.mainWindow.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::reja_);
             runCommand(d, "Yaratish2");
             return d.windows.curriculumUpdate;
         }},
        {"check report", [=](Dastur& d) -> QDialog* { page(d, MainWindow::yuklamalar); runCommand(d, "ekshirish1"); return d.windows.checkReport; }},
        {"copy wizard", [=](Dastur& d) -> QDialog* { page(d, MainWindow::yuklamalar); runCommand(d, "Nusxalash1"); return d.windows.copyWizard; }},
        {"room choice", [=](Dastur& d) -> QDialog* { page(d, MainWindow::darsJadvali); d.windows.roomChoiceWindow->chooseRoom(1, 1, 1, 1, 3); return d.windows.roomChoiceWindow; }},
        {"lock wizard", [=](Dastur& d) -> QDialog* { page(d, MainWindow::darsJadvali); d.windows.lockWizard->start(UstaRejimi::qulflash); return d.windows.lockWizard; }},
        {"clear wizard", [=](Dastur& d) -> QDialog* { page(d, MainWindow::darsJadvali); d.windows.lockWizard->start(UstaRejimi::tozalash); return d.windows.lockWizard; }},
        {"substitution window", [=](Dastur& d) -> QDialog* { page(d, MainWindow::almashtirishlar); d.windows.substitutionEditor->openToAdd(1, 1, 2, 3, 3); return d.windows.substitutionEditor; }},
        {"substitution help", [](Dastur& d) -> QDialog* { d.windows.substitutionHelp->openOverOwner(); return d.windows.substitutionHelp; }},
        // Over the lesson window it serves, which stays open under it.
        {"room picker", [=](Dastur& d) -> QDialog* {
             if (!d.windows.lessonEditor->isVisible()) {
                 page(d, MainWindow::yuklamalar);
                 d.windows.lessonEditor->openToChange(1);
             }
             d.windows.roomPicker->openToPick({}, d.windows.lessonEditor);
             return d.windows.roomPicker;
         },
         [](Dastur& d) -> QWidget* { return d.windows.lessonEditor; }},
    };
    return all;
}

bool isOpen(const Opening& o, Dastur& d, QDialog* window) {
    return o.waitedFor ? waitsOver(o.owner(d), window) : window->isVisible();
}

}  // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    // Each window three times, with its owner in the middle of the screen and with its owner
    // half off the screen's bottom-right corner, where the window keeps to the screen.
    void windowsOpenInOnePlaceCentredOnTheirOwner_data() {
        QTest::addColumn<QRect>("mainWindow");
        QTest::newRow("owner in the middle") << QRect(120, 100, 560, 460);
        QTest::newRow("owner in the corner") << QRect(500, 380, 560, 460);
    }
    void windowsOpenInOnePlaceCentredOnTheirOwner() {
        QFETCH(QRect, mainWindow);
        DasturNusxada p(Edition::uz, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        d.mainWindow.setGeometry(mainWindow);
        const QRect screen = d.mainWindow.screen()->availableGeometry();
        std::map<QWidget*, ShownAt*> shownAt;
        for (QWidget* w : d.windows.all()) shownAt[w] = new ShownAt(w);
        for (const Opening& o : openings()) {
            QList<QRect> places;
            QPoint centred;
            for (int i = 0; i < 3; ++i) {
                QDialog* window = o.open(d);
                QVERIFY2(window, o.name);
                QTRY_VERIFY2(isOpen(o, d, window), o.name);
                // Placed and sized before it was shown: nothing moved it since.
                QVERIFY2(shownAt[window]->geometry == window->geometry(),
                         qPrintable(QStringLiteral("%1: shown at %2, now %3").arg(o.name, QDebug::toString(shownAt[window]->geometry), QDebug::toString(window->geometry()))));
                places << window->geometry();
                centred = centredOn(o.owner(d), window, screen);
                if (window->frameGeometry().width() <= screen.width() && window->frameGeometry().height() <= screen.height())
                    QVERIFY2(screen.contains(window->frameGeometry()), o.name);
                o.close(window);
                QTRY_VERIFY2(!window->isVisible(), o.name);
            }
            const QString seen = QStringLiteral("%1: %2 %3 %4").arg(o.name).arg(QDebug::toString(places[0]), QDebug::toString(places[1]), QDebug::toString(places[2]));
            QVERIFY2(places[0] == places[1] && places[1] == places[2], qPrintable(seen));
            QVERIFY2(places[0].topLeft() == centred, qPrintable(seen));
        }
        if (d.windows.lessonEditor->isVisible()) d.windows.lessonEditor->reject();
        QTRY_VERIFY(backTo(&d.mainWindow));
    }

    // Once shown, the window is the window manager's and the user's: a move or a new size
    // it is given (the manager's late answer, or a drag) stands, however soon it comes. The
    // next opening stands centred again.
    void whatTheWindowManagerDoesWithAWindowStands() {
        DasturNusxada p(Edition::uz, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        d.mainWindow.setGeometry(QRect(120, 100, 560, 460));
        ClassEditor* window = d.windows.classEditor;
        const auto open = [&] { window->openToChange({QString::fromStdString(d.school.sinfbaza[1].nomi)}, 1); };
        open();
        QTRY_VERIFY(waitsOver(&d.mainWindow, window));
        const QRect centred = window->geometry();
        const QRect elsewhere = centred.translated(-37, 23);
        window->setGeometry(elsewhere);
        QTRY_COMPARE(window->geometry(), elsewhere);
        // A late size from the window manager, and the real one back: the inside stays put.
        window->resize(centred.size() + QSize(200, 100));
        QTRY_COMPARE(window->size(), centred.size() + QSize(200, 100));
        window->resize(centred.size());
        QTRY_COMPARE(window->size(), centred.size());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(window->geometry(), elsewhere);
        window->reject();
        QTRY_VERIFY(backTo(&d.mainWindow));
        open();
        QTRY_VERIFY(waitsOver(&d.mainWindow, window));
        QCOMPARE(window->geometry(), centred);
        window->reject();
    }

    // Qt's font, colour and file dialogs and its plain message boxes, each waiting in a loop of
    // its own, stand centred on the window they are opened from at the size they were shown
    // at: a file dialog also once its folder has filled the list and the list's columns took
    // their widths.
    void frameworkDialogsOpenCentred_data() { editionRows(); }
    void frameworkDialogsOpenCentred() {
        QFETCH(Edition, edition);
        DasturNusxada p(edition, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        d.mainWindow.setGeometry(QRect(120, 100, 700, 520));
        const WindowsShownAt shownAt;
        QWidget* main = &d.mainWindow;
        ColoursWindow* colours = d.windows.coloursWindow;
        RoomChoiceWindow* roomChoice = d.windows.roomChoiceWindow;
        LockWizard* lock = d.windows.lockWizard;
        struct Row {
            const char* name;
            QWidget* owner;
            std::function<void()> open;  // returns once the dialog is closed
            std::function<void()> prepare = [] {};
        };
        const Row rows[] = {
            {"font window", main, [&] { runCommand(d, "Shrift1"); }},
            {"open", main, [&] { runCommand(d, "Ochish1"); }},
            {"save as", main, [&] { runCommand(d, "Qandaysaqlash1"); }},
            {"colour dialog over the colours window", colours, [&] { named<QToolButton>(colours, "SpeedButton4")->click(); },
             [&] { runCommand(d, "Fonrangi1"); }},
            {"room choice's refusal", roomChoice, [&] { named<QPushButton>(roomChoice, "Button1")->click(); },
             [&] {
                 d.mainWindow.showPage(MainWindow::darsJadvali);
                 const RefusedRoom r = refusedRoom(d.school);
                 QVERIFY2(r.dars > 0, "the example has a placed lesson with a room it may not move to");
                 roomChoice->chooseRoom(r.dars, 1, r.kun, r.soat, 3);
                 auto* grid = named<QTableWidget>(roomChoice, "StringGrid1");
                 const QList<QTableWidgetItem*> cells = grid->findItems(r.room, Qt::MatchExactly);
                 QVERIFY2(!cells.isEmpty(), qPrintable(r.room));
                 grid->setCurrentItem(cells.first());
             }},
            {"lock wizard's refusal", lock, [&] { named<QPushButton>(lock, "Button1")->click(); },
             [&] {
                 d.mainWindow.showPage(MainWindow::darsJadvali);
                 lock->start(UstaRejimi::qulflash);
                 named<QRadioButton>(lock, "RadioButton2")->setChecked(true);
                 named<QPushButton>(lock, "Button1")->click();  // on to the classes, none ticked
             }},
        };
        for (const Row& row : rows) {
            row.prepare();
            row.owner->activateWindow();
            QTRY_VERIFY2(row.owner->isVisible(), row.name);
            QString seen;
            bool opened = false;
            const QPointer<QTimer> watch = whenModal<QDialog>([&](QDialog* w) {
                opened = true;
                if (auto* files = w->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                    // The folder's files arrive from a thread of Qt's own, after the showing.
                    if (!QTest::qWaitFor([files] { return files->model()->rowCount(files->rootIndex()) > 0; }))
                        seen = QStringLiteral("its folder showed no files");
                    deliverQueued();
                }
                const QRect shown = shownAt.of(w), now = w->geometry();
                const QPoint centred = centredOn(row.owner, w, row.owner->screen()->availableGeometry());
                if (seen.isEmpty() && (shown != now || now.topLeft() != centred))
                    seen = QStringLiteral("shown at %1, now %2, centred at %3")
                               .arg(QDebug::toString(shown), QDebug::toString(now), QDebug::toString(centred));
                w->reject();
            });
            row.open();
            delete watch.data();
            QVERIFY2(opened, row.name);
            QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(row.name, seen)));
            for (QDialog* w : {static_cast<QDialog*>(colours), static_cast<QDialog*>(roomChoice), static_cast<QDialog*>(lock)})
                if (w->isVisible()) w->reject();
            QTRY_VERIFY2(backTo(main) && !colours->isVisible(), row.name);
        }
    }

    // The window manager cuts a title wider than its bar: each kind of message box, with
    // the shortest texts the program shows in them, is as wide as its whole title needs.
    void aMessageBoxIsAsWideAsItsTitleNeeds_data() { editionRows(); }
    void aMessageBoxIsAsWideAsItsTitleNeeds() {
        QFETCH(Edition, edition);
        DasturNusxada p(edition, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        d.mainWindow.setGeometry(QRect(120, 100, 700, 520));
        // Named as the program names itself, which titles the plain boxes.
        const ProgramName program(q(d.school.tx().shell.dasturNomi));
        LockWizard* lock = d.windows.lockWizard;
        QString title, text;
        int width = 0;
        bool plainBox = false;
        std::vector<QPointer<QTimer>> watches;
        // Measures the next message box, of either kind, and closes it.
        const auto measureNextBox = [&] {
            const auto measure = [&](QDialog* box) {
                title = box->windowTitle();
                width = box->width();
                if (auto* plain = qobject_cast<QMessageBox*>(box)) text = plain->text();
                else text = matni(qobject_cast<MessageDialog*>(box));
                box->reject();
            };
            watches.push_back(whenModal<QMessageBox>([&, measure](QMessageBox* box) { plainBox = true; measure(box); }));
            watches.push_back(whenModal<MessageDialog>([&, measure](MessageDialog* box) { plainBox = false; measure(box); }));
        };
        struct Row {
            const char* name;
            std::function<void()> open;  // returns once the box is closed
            bool plainBox;               // Qt's plain box, else the program's own message
        };
        const Row rows[] = {
            {"lock wizard, no class chosen",
             [&] {
                 d.mainWindow.showPage(MainWindow::darsJadvali);
                 lock->start(UstaRejimi::qulflash);
                 named<QRadioButton>(lock, "RadioButton2")->setChecked(true);
                 named<QPushButton>(lock, "Button1")->click();  // on to the classes, none ticked
                 measureNextBox();
                 named<QPushButton>(lock, "Button1")->click();
             },
             true},
            {"open, a file that is not there",
             [&] {
                 whenModal<QFileDialog>([&](QFileDialog* files) {
                     measureNextBox();
                     files->findChild<QLineEdit*>("fileNameEdit")->setText(p.dir.filePath("yoq.kvt"));
                     QMetaObject::invokeMethod(files, "accept");
                 });
                 runCommand(d, "Ochish1");
             },
             false},
        };
        for (const Row& row : rows) {
            title.clear();
            row.open();
            for (const QPointer<QTimer>& watch : watches) delete watch.data();
            watches.clear();
            QVERIFY2(!title.isEmpty(), row.name);
            QCOMPARE(plainBox, row.plainBox);
            const int needed = leastWidthForWholeTitle(title);
            QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 (\"%2\" titled \"%3\"): %4 wide, the title needs %5")
                                                     .arg(row.name, text, title).arg(width).arg(needed)));
            if (lock->isVisible()) lock->reject();
            QTRY_VERIFY2(backTo(&d.mainWindow), row.name);
        }
    }

    // The windows that wait in a loop of their own: the program's messages, centred on the
    // window that has the keys, and the change confirmation, centred on the main window.
    void aWindowWithALoopOfItsOwnOpensCentred() {
        DasturNusxada p(Edition::uz, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        d.mainWindow.setGeometry(QRect(120, 100, 560, 460));
        struct Row {
            const char* name;
            QWidget* owner;
            std::function<void()> run;
        };
        SubjectEditor* editor = d.windows.subjectEditor;
        ChangeConfirmationWindow* confirmation = d.windows.changeConfirmation;
        const Row rows[] = {
            {"message over an editor", editor, [&] { d.windows.platform.messages.show("Xabar", DialogKind::information, mbOK, {}); }},
            {"message over the main window", &d.mainWindow, [&] { d.windows.platform.messages.show("Xabar", DialogKind::information, mbOK, {}); }},
            {"change confirmation", &d.mainWindow, [&] { confirmation->ruyxat({"1", "2"}); confirmation->tasdiqlash(); }},
        };
        for (const Row& row : rows) {
            if (row.owner == editor) {
                editor->openToChange({1}, 1);
                QTRY_VERIFY(waitsOver(&d.mainWindow, editor));
            }
            row.owner->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == row.owner);
            QRect shown;
            QPoint centred;
            whenModal<QDialog>([&](QDialog* w) {
                shown = w->geometry();
                centred = centredOn(row.owner, w, row.owner->screen()->availableGeometry());
                w->reject();
            });
            row.run();
            QVERIFY2(!shown.isNull(), row.name);
            QVERIFY2(shown.topLeft() == centred, qPrintable(QStringLiteral("%1: %2, centred %3").arg(row.name, QDebug::toString(shown), QDebug::toString(centred))));
            if (editor->isVisible()) editor->reject();
            QTRY_VERIFY(backTo(&d.mainWindow));
        }
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"
