#pragma once
// The interface-preferences file between the windows and the disk: where it
// lives, what the windows put into it and what reading it gives back to them.
#include <QString>
#include <functional>

#include "engine/settings/preferences.h"

namespace zenkora {

class ListAppearance;
class SettingsWindow;
class ColoursWindow;

inline constexpr const char* parametrlarFaylNomi = "Parametrlar.ini";
// When set, the folder of the file whatever the program's folder: lets programs that run
// side by side from one folder (the window tests) each keep a file of their own.
inline constexpr const char* parametrlarPapkasiMuhiti = "ZENKORA_PREFERENCES_DIR";

// The folder for the file: the program's folder while a file can be made in it
// (an installed program's folder usually cannot be written), else the user's
// configuration folder.
QString parametrlarPapkasi(const QString& dasturPapka, const QString& sozlamaPapka);
// The file's path for this run: in the folder the environment names, else as above.
QString parametrlarFayli();

class PreferencesFile {
public:
    PreferencesFile(ColoursWindow* colours, SettingsWindow* settings, ListAppearance* lists);

    QString yul = parametrlarFayli();
    // Told the reason when the file cannot be read or written.
    std::function<void(const QString&)> xatoXabari;

    // The values the windows hold now (the interface options in force).
    Preferences joriy() const;
    // Gives the values to the windows (the swatches, the lists' colour dialog and
    // font size, the settings window's interface controls).
    void qullash(const Preferences& p);

    // Writes the file anew; false, with the reason told, when it cannot.
    bool yozish();

    enum class Natija { uqildi, yuq, buzuq };
    // Reads the file at start. A missing file (the first run) starts with the
    // windows' own values and says nothing. A damaged or short file keeps the
    // values read before the damage and tells the reason. Whatever was read is
    // put in force; only a whole file asks for the lists' refresh.
    Natija uqish();

private:
    ColoursWindow* colours_;
    SettingsWindow* settings_;
    ListAppearance* lists_;
};

}  // namespace zenkora
