#pragma once
#include <QString>

namespace zenkora {

// The program's own run-time files (sounds, cursors, pictures, help) live in the folder
// "media" beside the executable. A test or a packager may point elsewhere.
QString mediaFolder();
void setMediaFolder(const QString& folder);
// A path inside the media folder.
QString mediaPath(const QString& relative);

}  // namespace zenkora
