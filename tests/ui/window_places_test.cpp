// Windows that another one waits for open centred on it, the same place each time, and
// as whole on the screen as their size allows. (The frames a window manager adds, which
// offscreen windows lack, are checked by window_places_under_wm.sh.)
#include <QDialog>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "document_fixture.h"
#include "ui/editing/room_choice_window.h"
#include "ui/lists/class_editor.h"
#include "ui/load/lesson_editor.h"
#include "ui/mainwindow/main_window.h"
#include "ui/reports/print_wizard.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {
QByteArray exampleDocument() {
    QFile example(QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt"));
    return example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
}
}  // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void windowsOpenInOnePlaceCentredOnTheirOwner() {
        DasturNusxada p(Edition::uz, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        // Small enough that the smaller windows fit the screen whole around its centre.
        d.mainWindow.setGeometry(QRect(120, 100, 560, 460));
        WindowSet& w = d.windows;
        struct Row {
            const char* name;
            std::function<QDialog*()> open;
            QWidget* owner;
        };
        const Row rows[] = {
            {"lesson window", [&] { d.mainWindow.showPage(MainWindow::yuklamalar); w.lessonEditor->openToChange(1); return w.lessonEditor; }, &d.mainWindow},
            {"class window", [&] { w.classEditor->openToChange({QString::fromStdString(d.school.sinfbaza[1].nomi)}, 1); return w.classEditor; }, &d.mainWindow},
            {"print wizard", [&] { d.mainWindow.showPage(MainWindow::ruyxatlar); d.mainWindow.printList(); return w.printWizard; }, &d.mainWindow},
            {"room choice", [&] { d.mainWindow.showPage(MainWindow::darsJadvali); w.roomChoiceWindow->chooseRoom(1, 1, 1, 1, 3); return w.roomChoiceWindow; }, &d.mainWindow},
        };
        const QRect screen = d.mainWindow.screen()->availableGeometry();
        for (const Row& row : rows) {
            QList<QRect> places;
            for (int i = 0; i < 3; ++i) {
                QDialog* window = row.open();
                QVERIFY2(waitsOver(row.owner, window), row.name);
                places << window->geometry();
                window->reject();
                QVERIFY2(backTo(row.owner), row.name);
            }
            const QString seen = QStringLiteral("%1: %2 %3 %4").arg(row.name).arg(QDebug::toString(places[0]), QDebug::toString(places[1]), QDebug::toString(places[2]));
            QVERIFY2(places[0] == places[1] && places[1] == places[2], qPrintable(seen));
            const QRect r = places[0];
            // Centred on the owner's inside where the screen has room, else whole from the screen's top-left.
            const QPoint centred = row.owner->geometry().center() - QPoint(r.width() / 2, r.height() / 2);
            const int x = r.width() <= screen.width() ? std::clamp(centred.x(), screen.left(), screen.right() - r.width() + 1) : screen.left();
            const int y = r.height() <= screen.height() ? std::clamp(centred.y(), screen.top(), screen.bottom() - r.height() + 1) : screen.top();
            QVERIFY2(r.topLeft() == QPoint(x, y), qPrintable(seen));
        }
    }

    // On a busy desktop the window manager may hand a window a size it had before its
    // layout gave it its own (there 100x30, offscreen's least size is the layout's) after the
    // real one, more than once: whichever size came last, the window stands centred on its owner.
    void aLateEarlySizeDoesNotMoveAWindowAside() {
        DasturNusxada p(Edition::uz, exampleDocument());
        Dastur& d = p.d;
        QTRY_VERIFY(d.school.darssoni > 0);
        // Small enough that the smaller windows fit the screen whole around its centre.
        d.mainWindow.setGeometry(QRect(120, 100, 560, 460));
        ClassEditor* window = d.windows.classEditor;
        window->openToChange({QString::fromStdString(d.school.sinfbaza[1].nomi)}, 1);
        QVERIFY(waitsOver(&d.mainWindow, window));
        const QSize real = window->size();
        const auto centred = [&] { return d.mainWindow.geometry().center() - QPoint(window->width() / 2, window->height() / 2); };
        QCOMPARE(window->geometry().topLeft(), centred());
        for (int i = 0; i < 4; ++i) {
            window->resize(real + QSize(200, 100));
            QCoreApplication::processEvents();
            window->resize(real);
            QCoreApplication::processEvents();
        }
        QCOMPARE(window->size(), real);
        QCOMPARE(window->geometry().topLeft(), centred());
        window->reject();
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"
