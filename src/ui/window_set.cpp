/*
 * Builds every window of the program once, in a fixed order, and the destructor deletes what all_
 * holds, last first. Several windows are plain empty QDialogs that carry only the given object
 * name and are parented to the main window. openOver shows a dialog modal to the windows it stands
 * over, brings it forward and asks for the keys.
 */
#include "ui/window_set.h"

#include "ui/editing/room_choice_window.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/room_picker.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/about_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/reports/print_wizard.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/substitutions/substitution_editor.h"

namespace zenkora {

// A null dialog is ignored. open() shows the dialog without waiting for it. WindowModal blocks
// only the window it stands over and that window's parents, not the whole application.
void openOver(QDialog* window) {
    if (!window) return;
    window->setWindowModality(Qt::WindowModal);
    window->open();
    window->raise();
    window->activateWindow();
}

// An empty dialog marked only by its object name. The owner is its Qt parent, so it is deleted
// with the owner if the owner goes first.
QDialog* WindowSet::placeholder(const char* name, QWidget* owner) {
    auto* dialog = new QDialog(owner);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

// Order matters where a window takes an earlier one as owner or parent. The lesson class picker
// and room picker are parented to the lesson editor, and the class name picker to the class
// editor, so those editors are made first; most other windows hang on the main window.
WindowSet::WindowSet(School& s) : school(s) {
    // One line per window, in the order the program makes them.
    splashWindow = made(new SplashWindow(*this));
    mainWindow = made(new MainWindow(school, this));
    classEditor = made(new ClassEditor(*this));
    teacherEditor = made(new TeacherEditor(*this));
    subjectEditor = made(placeholder("Form5", mainWindow));
    roomEditor = made(placeholder("Form6", mainWindow));
    lessonEditor = made(new LessonEditor(mainWindow));
    listEntryDialog = made(placeholder("Form8", mainWindow));  // leaves the clipboard alone: it may hold the user's work
    settingsWindow = made(new SettingsWindow(*this));
    copyWizard = made(new CopyWizard(mainWindow));
    lessonClassPicker = made(new LessonClassPicker(school.tx(), lessonEditor));
    roomPicker = made(new RoomPicker(lessonEditor));
    pupilEditor = made(new PupilEditor(mainWindow));
    classNamePicker = made(new ClassNamePicker(school.tx(), classEditor));
    curriculumUpdate = made(placeholder("Form15", mainWindow));
    standardCurriculumEditor = made(placeholder("Form16", mainWindow));
    hoursPopup = made(placeholder("Form17", mainWindow));
    builderWindow = made(placeholder("Form18", mainWindow));
    unsavedChangesPrompt = made(new UnsavedChangesPrompt(*mainWindow));
    roomChoiceWindow = made(new RoomChoiceWindow(mainWindow));
    lockWizard = made(placeholder("Form23", mainWindow));
    transferWizard = made(new TransferWizard(mainWindow));
    checkReport = made(placeholder("Form25", mainWindow));
    changeConfirmation = made(placeholder("Form26", mainWindow));
    substitutionEditor = made(new SubstitutionEditor(mainWindow));
    substitutionHelp = made(placeholder("Form29", mainWindow));
    printWizard = made(new PrintWizard(school, platform, mainWindow));
    mainWindow->printTugmalariniUlash();
    lessonTimesWindow = made(new LessonTimesWindow(*this));
    aboutWindow = made(new AboutWindow(*this));
    coloursWindow = made(new ColoursWindow(*this));
}

WindowSet::~WindowSet() {
    // Later windows may lean on earlier ones, so they go first. A window owned by another
    // (a dialog parented to the main window) is deleted before its owner, which forgets it.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete *it;
}

}  // namespace zenkora
