// The blinking cursors: read from the program's animated cursor files, stepped on the
// lists, toolbar buttons and tabs of the main window while the settings ask for them,
// and still otherwise; a damaged file never crashes and leaves a still cursor.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "engine/school/school.h"
#include "ui/lists/lists_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/platform/animated_cursor.h"
#include "ui/platform/cursor_pictures.h"
#include "ui/platform/cursor_slots.h"
#include "ui/platform/media_paths.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/preferences_file.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/window_set.h"
#include "window_checks.h"

using namespace zenkora;

namespace {

const QString programMedia = QStringLiteral(ZENKORA_SOURCE_DIR "/media");

QByteArray listCursorFile() {
    QFile f(programMedia + "/kursorlar/oddiy_kursor.ani");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putU32(QByteArray& d, qsizetype at, quint32 v) {
    for (int k = 0; k < 4; ++k) d[at + k] = char((v >> (8 * k)) & 0xFF);
}

// The program started with `media` as its media folder.
struct Program {
    QTemporaryDir dir;
    School school;
    std::unique_ptr<WindowSet> w;
    explicit Program(const QString& media) {
        setMediaFolder(media);
        w = std::make_unique<WindowSet>(school);
        w->preferences->yul = dir.filePath("Parametrlar.ini");
    }
    ~Program() { setMediaFolder(QString()); }
    // The whole start-up, as the splash's ticks run it, up to the shown main window.
    bool ready() {
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == w->mainWindow; }, 10000);
    }
    // A list, a toolbar button and a tab set of the main window.
    QList<QWidget*> controls() const {
        ListsPage* lists = w->mainWindow->listsPage();
        return {named<QTreeWidget>(lists, "sinflist")->viewport(), w->mainWindow->findChild<QToolButton*>("SpeedButton1"),
                named<QTabBar>(lists, "TabSet1")};
    }
    void setBlinking(bool on) {
        named<QAction>(w->mainWindow, "Sozlash2")->trigger();
        w->settingsWindow->findChild<QCheckBox*>("CheckBox2")->setChecked(on);
        w->settingsWindow->acceptSettings();
    }
};

QImage picture(const QCursor& c) { return c.pixmap().toImage(); }

// Whether the control goes on to another picture than the one it shows now, as the first
// blinking step ends.
bool stepsToAnotherPicture(QWidget* control) {
    const QImage first = picture(control->cursor());
    return QTest::qWaitFor([control, first] { return picture(control->cursor()) != first; }, 10000);
}

// The different pictures a control shows over 1.3 s, more than two blinking steps of half a
// second each: a control that should stay still is given the time to step.
QList<QImage> picturesOver(QWidget* control) {
    QList<QImage> seen{picture(control->cursor())};
    for (int k = 0; k < 26; ++k) {
        QTest::qWait(50);
        const QImage now = picture(control->cursor());
        if (!seen.contains(now)) seen << now;
    }
    return seen;
}

}  // namespace

class CursorAnimationTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramsFileGivesTwoHalfSecondSteps() {
        const std::vector<CursorFrame> steps = readAnimatedCursor(listCursorFile());
        QCOMPARE(steps.size(), std::size_t(2));
        QCOMPARE(steps[0].milliseconds, 500);
        QCOMPARE(steps[1].milliseconds, 500);
        QCOMPARE(steps[0].cursor.hotSpot(), QPoint(1, 1));
        QCOMPARE(steps[0].cursor.pixmap().size(), QSize(32, 32));
        QVERIFY(picture(steps[0].cursor) != picture(steps[1].cursor));
    }

    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = listCursorFile();
        QVERIFY(!good.isEmpty());
        const qsizetype header = good.indexOf("anih") + 8, icon = good.indexOf("icon");
        QByteArray d;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        QTest::newRow("one byte short") << good.left(good.size() - 1);
        d = good;
        d[3] = 'X';
        QTest::newRow("not RIFF") << d;
        d = good;
        putU32(d, 4, quint32(good.size()) + 100);
        QTest::newRow("longer than the file") << d;
        d = good;
        putU32(d, icon + 4, 0xFFFFFFF0u);
        QTest::newRow("a frame past the end") << d;
        d = good;
        putU32(d, header + 4, 3);
        QTest::newRow("more frames counted than stored") << d;
        d = good;
        putU32(d, header + 4, 0);
        QTest::newRow("no frames") << d;
        d = good;
        putU32(d, header + 32, 3);
        QTest::newRow("a sequence promised but missing") << d;
        d = good;
        putU32(d, header + 32, 0);
        QTest::newRow("raw bitmap frames") << d;
        d = good;
        putU32(d, icon + 8 + 6 + 12, 0x7FFFFFFFu);
        QTest::newRow("a picture outside its frame") << d;
        d = good;
        d.replace(icon + 8 + 6 + 16, 40, QByteArray(40, '\xEE'));
        QTest::newRow("a scrambled picture header") << d;
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, data);
        QVERIFY(readAnimatedCursor(data).empty());
    }

    // Blinking on (as at start): the controls step through the pictures; off: each stays
    // on its steady cursor; on again: they blink again.
    void blinkingFollowsTheSetting() {
        Program p(programMedia);
        QVERIFY(p.ready());
        const CursorSlots& cursors = p.w->platform.cursors;
        for (QWidget* control : p.controls()) {
            QVERIFY(control);
            QVERIFY2(stepsToAnotherPicture(control), qPrintable(control->objectName()));
        }

        p.setBlinking(false);
        QVERIFY(backTo(p.w->mainWindow));
        const int steady[] = {CursorSlots::ruyxatTurgun, CursorSlots::tugmaTurgun, CursorSlots::qulTurgun};
        for (int k = 0; k < 3; ++k) {
            QWidget* control = p.controls()[k];
            const QList<QImage> seen = picturesOver(control);
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0], picture(cursors.cursor(steady[k])));
        }

        p.setBlinking(true);
        QVERIFY(stepsToAnotherPicture(p.controls()[0]));
    }

    // A damaged list cursor file: the program starts and the list shows our own still arrow.
    void aDamagedFileLeavesAStillCursor() {
        QTemporaryDir media;
        QVERIFY(QDir(media.path()).mkdir("kursorlar"));
        QFile damaged(media.filePath(CursorSlots::fileOf(CursorSlots::ruyxat)));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(listCursorFile().left(1000));
        damaged.close();

        Program p(media.path());
        QVERIFY(p.ready());
        const QList<QImage> seen = picturesOver(p.controls()[0]);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0], picture(cursorPicture(CursorSlots::ruyxat)));
    }
};

QTEST_MAIN(CursorAnimationTest)
#include "cursor_animation_test.moc"
