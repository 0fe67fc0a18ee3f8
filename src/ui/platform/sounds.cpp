#include "ui/platform/sounds.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <array>

#include "ui/platform/media_paths.h"

namespace zenkora {

Sounds::Sounds() = default;

Sounds::~Sounds() = default;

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
    if (!player_) player_ = std::make_unique<QSoundEffect>();
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    player_->play();
    lastPlayed_ = info.absoluteFilePath();
}

bool Sounds::loading() const { return player_ && player_->status() == QSoundEffect::Loading; }

void Sounds::beep() {
    if (on_) QApplication::beep();
}

}  // namespace zenkora
