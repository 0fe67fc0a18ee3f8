#include "ui/platform/sounds.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/platform/media_paths.h"

namespace zenkora {

// The sound effect and the thread it lives on. Only that thread touches the effect.
struct Sounds::Player {
    QThread thread;
    QObject context;  // on the thread: what is queued to it runs there
    QSoundEffect* effect = nullptr;
    std::atomic<int> queued{0};
    std::atomic<bool> effectLoading{false};

    Player() {
        thread.setObjectName(QStringLiteral("sounds"));
        context.moveToThread(&thread);
        thread.start();
    }
    // Asks the thread to end once the sounds queued before have started, and waits for it
    // that long at most. The effect goes on its own thread, its read and stream with it,
    // before the thread ends.
    bool finish(int milliseconds) {
        QMetaObject::invokeMethod(&context, [this] {
            delete effect;
            effect = nullptr;
            thread.quit();
        }, Qt::QueuedConnection);
        return thread.wait(QDeadlineTimer(milliseconds));
    }
    void play(const QUrl& url) {
        ++queued;
        QMetaObject::invokeMethod(&context, [this, url] {
            if (!effect) {
                effect = new QSoundEffect;
                QObject::connect(effect, &QSoundEffect::statusChanged, effect,
                                 [this] { effectLoading = effect->status() == QSoundEffect::Loading; });
            }
            effect->stop();
            effect->setSource(url);
            effectLoading = effect->status() == QSoundEffect::Loading;
            effect->play();
            --queued;
        }, Qt::QueuedConnection);
    }
};

Sounds::Sounds() = default;

std::vector<std::unique_ptr<Sounds::Player>>& Sounds::leftRunning() {
    static auto* const players = new std::vector<std::unique_ptr<Player>>;
    return *players;
}

Sounds::~Sounds() {
    // An audio server that accepts the connection and never answers holds the thread inside
    // the stream's opening for about 20 s per sound, and no call of ours can cut that short.
    // Closing the program must not wait for it: such a player is left to the end of the
    // process, still reachable, so that neither its thread is destroyed while it runs nor a
    // leak check reports it.
    if (player_ && !player_->finish(250)) leftRunning().push_back(std::move(player_));
}

int Sounds::endProcess(int code) {
    if (leftRunning().empty()) return code;
    // The thread holds a lock of the multimedia library while it waits, and the library's
    // static destructors take that lock: the process would wait for the server all the same.
    std::fflush(nullptr);
    std::_Exit(code);
}

QString Sounds::fileName(Sound sound) {
    static const std::array<const char*, 6> names = {"triq.wav",   "chiqish.wav", "tushdi.wav",
                                                     "udalit.wav", "click.wav",   "mmhmm.wav"};
    return QString::fromLatin1(names[static_cast<std::size_t>(sound)]);
}

QString Sounds::folder() const { return folder_.isEmpty() ? mediaPath("Music") : folder_; }

void Sounds::play(Sound sound) {
    if (!on_) return;
    ++filesTouched_;
    const QString path = QDir(folder()).filePath(fileName(sound));
    // A file that is missing or unreadable is simply not played: a sound must never stop
    // the command it accompanies.
    QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return;
    if (!player_) player_ = std::make_unique<Player>();
    player_->play(QUrl::fromLocalFile(info.absoluteFilePath()));
    lastPlayed_ = info.absoluteFilePath();
}

bool Sounds::loading() const { return player_ && (player_->queued > 0 || player_->effectLoading); }

void Sounds::beep() {
    if (!on_) return;
    ++beepsSounded_;
    QApplication::beep();
}

}  // namespace zenkora
