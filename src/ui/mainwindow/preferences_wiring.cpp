/*
 * Connects the preferences file to the colours window, the settings window and the lists'
 * appearance, and hands the appearance to the main window. The file reports errors in an error
 * message box. The colours window, the appearance and the settings window all hold the same
 * writer, which calls the file's yozish. buyash stripes the lists again from colour 3 and the
 * shaxmat setting, and it runs on every ranglarUzgardi and every nastroykaQilindi.
 */
#include "ui/mainwindow/preferences_wiring.h"

#include <memory>

#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/window_set.h"
#include "ui/platform/message_dialog.h"
#include "ui/platform/platform.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/preferences_file.h"
#include "ui/settings/settings_window.h"

namespace zenkora {

void wirePreferences(WindowSet& w, ListAppearance& lists) {
    ColoursWindow* colours = w.coloursWindow;
    SettingsWindow* settings = w.settingsWindow;
    ListAppearance* appearance = &lists;
    w.mainWindow->useListAppearance(appearance);
    w.preferences = std::make_unique<PreferencesFile>(colours, settings, appearance);
    PreferencesFile* file = w.preferences.get();
    Messages* messages = &w.platform.messages;
    file->xatoXabari = [messages](const QString& sabab) {
        messages->show(sabab.toStdString(), DialogKind::error, mbOK, {});
    };
    colours->writePreferences = [file] { return file->yozish(); };
    appearance->writePreferences = colours->writePreferences;
    auto buyash = [colours, settings, appearance] {
        appearance->stripeRows(colours->rang(3), settings->interfeys().shaxmat);
    };
    QObject::connect(colours, &ColoursWindow::ranglarUzgardi, colours, buyash);
    settings->setPreferencesWriter(colours->writePreferences);
    settings->setRefreshRequest([appearance](int ms) { appearance->requestRefresh(true, true, ms); });
    QObject::connect(settings, &SettingsWindow::nastroykaQilindi, colours, buyash);
    // uqish runs before the first buyash, so the first striping uses the values as they stand
    // after the file has had its turn.
    file->uqish();
    buyash();
}

}  // namespace zenkora
