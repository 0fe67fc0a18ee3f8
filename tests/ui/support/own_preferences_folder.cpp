// Linked into every window test program. The programs run side by side from one folder,
// and the preferences file lives beside the program: each program here gets a fresh
// folder of its own for it instead, so that a file another program (or an earlier run)
// wrote is never read, and none is left behind.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include "ui/settings/preferences_file.h"

namespace {

struct OwnPreferencesFolder {
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/zenkora-window-test-XXXXXX")};
    OwnPreferencesFolder() {
        if (folder.isValid()) qputenv(zenkora::parametrlarPapkasiMuhiti, folder.path().toLocal8Bit());
    }
};

// Made before main, so before any window reads the file.
const OwnPreferencesFolder ownPreferencesFolder;

}  // namespace
