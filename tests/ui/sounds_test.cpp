#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/school/school.h"
#include "ui/platform/media_paths.h"
#include "ui/platform/sounds.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/window_set.h"

using namespace zenkora;

namespace {

// Every interface sound and the beep, as the windows make them.
void playAll(Sounds& sounds) {
    sounds.beep();
    for (Sound s : {Sound::oynachiq, Sound::ciqish, Sound::tushdi, Sound::udalit, Sound::click, Sound::mhmm})
        sounds.play(s);
}

}  // namespace

class SoundsTest : public QObject {
    Q_OBJECT
private slots:
    void soundsOffTouchNoFile() {
        School school;
        WindowSet w(school);
        w.platform.sounds.setFolder("/nonexistent/Music");
        QVERIFY(!w.platform.sounds.isOn());  // off at start
        playAll(w.platform.sounds);
        QCOMPARE(w.platform.sounds.filesTouched(), 0);
        QVERIFY(w.platform.sounds.lastPlayed().isEmpty());
    }

    void missingSoundIsSilentAndLeavesTheWindowUsable() {
        School school;
        WindowSet w(school);
        QTemporaryDir empty;
        w.platform.sounds.setFolder(empty.path());
        w.platform.sounds.setOn(true);
        w.mainWindow->show();  // its first showing plays the window-open sound
        const int shown = w.platform.sounds.filesTouched();
        playAll(w.platform.sounds);
        QCOMPARE(w.platform.sounds.filesTouched() - shown, 6);
        QVERIFY(w.platform.sounds.lastPlayed().isEmpty());
        QVERIFY(w.mainWindow->isEnabled());
        // A page switch plays its sound on the way and still completes.
        w.mainWindow->showPage(3);
        QCOMPARE(w.mainWindow->statusText(1), QString("Hammasi: 0 ta"));
        QVERIFY(w.mainWindow->isEnabled());
    }

    void unreadableSoundIsSilent() {
        QTemporaryDir dir;
        QFile bad(QDir(dir.path()).filePath(Sounds::fileName(Sound::click)));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a wave file");
        bad.close();
        Sounds sounds;
        sounds.setFolder(dir.path());
        sounds.setOn(true);
        sounds.play(Sound::click);  // must neither throw nor hang
        QCOMPARE(sounds.filesTouched(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!sounds.loading(), 5000);
    }

    void ourSoundsAreFoundByName() {
        Sounds sounds;
        sounds.setFolder(QStringLiteral(ZENKORA_SOURCE_DIR "/media/Music"));
        sounds.setOn(true);
        for (Sound s : {Sound::oynachiq, Sound::ciqish, Sound::tushdi, Sound::udalit, Sound::click, Sound::mhmm}) {
            sounds.play(s);
            QCOMPARE(QFileInfo(sounds.lastPlayed()).fileName(), Sounds::fileName(s));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!sounds.loading(), 5000);
    }

    void defaultFolderIsBesideTheProgram() {
        Sounds sounds;
        QCOMPARE(sounds.folder(), QDir(QCoreApplication::applicationDirPath()).filePath("media/Music"));
        setMediaFolder("/somewhere/media");
        QCOMPARE(sounds.folder(), QString("/somewhere/media/Music"));
        setMediaFolder(QString());
    }
};

QTEST_MAIN(SoundsTest)
#include "sounds_test.moc"
