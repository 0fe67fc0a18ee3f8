#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/school/school.h"
#include "ui/platform/media_paths.h"
#include "ui/platform/sounds.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/mainwindow/window_set.h"

using namespace zenkora;

namespace {

// Every interface sound and the beep, as the windows make them.
void playAll(Sounds& sounds) {
    sounds.beep();
    for (Sound s : {Sound::oynachiq, Sound::ciqish, Sound::tushdi, Sound::udalit, Sound::click, Sound::mhmm})
        sounds.play(s);
}

// An audio server that takes every connection and never says a word: the client waits
// for its greeting until its own timeout, about 20 s.
class SilentAudioServer {
public:
    explicit SilentAudioServer(const QString& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        if (listener_ < 0 || p.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return;
        std::memcpy(address.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 16) == 0;
    }
    ~SilentAudioServer() {
        for (int c : held_) ::close(c);
        if (listener_ >= 0) ::close(listener_);
    }
    bool listening() const { return listening_; }
    // Takes the connections waiting; true once a client has come.
    bool someoneCame() {
        for (int c; (c = ::accept(listener_, nullptr, nullptr)) >= 0;) held_.push_back(c);
        return !held_.empty();
    }

private:
    int listener_ = -1;
    bool listening_ = false;
    std::vector<int> held_;
};

const char* const closeWithSoundsPlaying = "--close-with-sounds-playing";

// The program as main() runs it, with sounds on: a window-open sound and a page switch's,
// then, on a line on stdin, the main window is closed as the user closes it, and the run
// ends through the program's own way out (the windows, the application, the statics).
int programClosedWithSoundsPlaying(int argc, char** argv) {
    int code = 0;
    {
        QApplication app(argc, argv);
        School school;
        WindowSet windows(school);
        windows.splashWindow->stopTicks();
        windows.platform.sounds.setFolder(QStringLiteral(ZENKORA_SOURCE_DIR "/media/Music"));
        windows.platform.sounds.setOn(true);
        windows.mainWindow->show();
        windows.mainWindow->showPage(MainWindow::yuklamalar);
        QSocketNotifier closeLine(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&closeLine, &QSocketNotifier::activated, [&] {
            closeLine.setEnabled(false);
            windows.mainWindow->close();
            std::puts(windows.mainWindow->isVisible() ? "still open" : "closed");
            std::fflush(stdout);
        });
        code = app.exec();
    }
    return Sounds::endProcess(code);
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

    // Closing the program must not wait for an audio server that never answers: the sound
    // thread stays inside the stream's opening until the server's timeout, and the process
    // ends long before it, with its own exit code and no crash or sanitizer report.
    void closingDoesNotWaitForASilentAudioServer() {
        QTemporaryDir dir;
        SilentAudioServer server(dir.filePath(QStringLiteral("pulse")));
        QVERIFY(server.listening());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath(QStringLiteral("pulse")));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(closeWithSoundsPlaying)});
        QVERIFY(program.waitForStarted());
        // The sound thread is in the server's hands once it has connected.
        QTRY_VERIFY_WITH_TIMEOUT(server.someoneCame() || program.state() == QProcess::NotRunning, 60000);
        if (!server.someoneCame()) QSKIP("the sounds here do not go through a PulseAudio server");
        program.write("close\n");
        QVERIFY(program.waitForReadyRead(30000));
        QCOMPARE(program.readLine().trimmed(), QByteArray("closed"));
        // The server would let the thread go after about 20 s; the program ends well before.
        const bool ended = program.waitForFinished(10000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program still runs 10 s after its window closed");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    }

    void defaultFolderIsBesideTheProgram() {
        Sounds sounds;
        QCOMPARE(sounds.folder(), QDir(QCoreApplication::applicationDirPath()).filePath("media/Music"));
        setMediaFolder("/somewhere/media");
        QCOMPARE(sounds.folder(), QString("/somewhere/media/Music"));
        setMediaFolder(QString());
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], closeWithSoundsPlaying) == 0) return programClosedWithSoundsPlaying(argc, argv);
    QApplication app(argc, argv);
    SoundsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}


#include "sounds_test.moc"
