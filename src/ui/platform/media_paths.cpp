/*
 * Resolves run-time files against one folder: a folder set by setMediaFolder while it is
 * non-empty, else "media" beside the executable. Setting an empty folder returns to the default.
 */
#include "ui/platform/media_paths.h"

#include <QCoreApplication>
#include <QDir>

namespace zenkora {

namespace {
QString& chosenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString mediaFolder() {
    if (!chosenFolder().isEmpty()) return chosenFolder();
    return QDir(QCoreApplication::applicationDirPath()).filePath("media");
}

void setMediaFolder(const QString& folder) { chosenFolder() = folder; }

QString mediaPath(const QString& relative) { return QDir(mediaFolder()).filePath(relative); }

}  // namespace zenkora
