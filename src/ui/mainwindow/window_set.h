#pragma once
#include <QDialog>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/school/school.h"
#include "ui/platform/platform.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

class AboutWindow;
class ChangeConfirmationWindow;
class ClassEditor;
class SubjectEditor;
class CheckReportWindow;
class ClassNamePicker;
class ColoursWindow;
class CopyWizard;
class CurriculumUpdateWindow;
class HoursPopup;
class LessonClassPicker;
class LessonEditor;
class LessonTimesWindow;
class ListEntryDialog;
class LockWizard;
class MainWindow;
class PreferencesFile;
class PrintWizard;
class PupilEditor;
class RoomChoiceWindow;
class RoomEditor;
class RoomPicker;
class SearchWindow;
class SettingsWindow;
class SplashWindow;
class StandardCurriculumEditor;
class SubstitutionEditor;
class SubstitutionHelp;
class TeacherEditor;
class TransferWizard;
class UnsavedChangesPrompt;

// Every window of the program. They are all made once, at start, in this order, and from
// then on only shown and hidden, never made again; the colours window comes last because
// the preferences file, read once it is made, applies the interface preferences to
// windows that must already exist.
//
// Each window is owned by the window it opens over (the main window, or the editor whose
// picker it is), so openOver can block that one. Each carries its form name as
// objectName ("Form9").
class WindowSet {
public:
    explicit WindowSet(School& school);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    School& school;
    Platform platform;
    // The interface preferences file, made and read once the colours window exists.
    std::unique_ptr<PreferencesFile> preferences;

    // Member                                    objectName  what it is
    SplashWindow* splashWindow = nullptr;                // Form1   splash; the application's main window
    MainWindow* mainWindow = nullptr;                    // Form2   main working window
    ClassEditor* classEditor = nullptr;                  // Form3
    TeacherEditor* teacherEditor = nullptr;              // Form4
    SubjectEditor* subjectEditor = nullptr;                    // Form5
    RoomEditor* roomEditor = nullptr;                    // Form6
    LessonEditor* lessonEditor = nullptr;                // Form7
    ListEntryDialog* listEntryDialog = nullptr;          // Form8
    SettingsWindow* settingsWindow = nullptr;            // Form9
    CopyWizard* copyWizard = nullptr;                    // Form10
    LessonClassPicker* lessonClassPicker = nullptr;      // Form11  class picker of the lesson editor
    RoomPicker* roomPicker = nullptr;                    // Form12
    PupilEditor* pupilEditor = nullptr;                  // Form13
    ClassNamePicker* classNamePicker = nullptr;          // Form14  class picker of the class editor
    CurriculumUpdateWindow* curriculumUpdate = nullptr;  // Form15
    StandardCurriculumEditor* standardCurriculumEditor = nullptr;  // Form16  state-standard curriculum editor
    HoursPopup* hoursPopup = nullptr;                    // Form17
    SearchWindow* builderWindow = nullptr;               // Form18  search window of the automatic builder
    UnsavedChangesPrompt* unsavedChangesPrompt = nullptr;  // Form21
    RoomChoiceWindow* roomChoiceWindow = nullptr;        // Form22
    LockWizard* lockWizard = nullptr;                    // Form23
    TransferWizard* transferWizard = nullptr;            // Form24
    CheckReportWindow* checkReport = nullptr;            // Form25
    ChangeConfirmationWindow* changeConfirmation = nullptr;  // Form26
    SubstitutionEditor* substitutionEditor = nullptr;    // Form28
    SubstitutionHelp* substitutionHelp = nullptr;        // Form29
    PrintWizard* printWizard = nullptr;                  // Form30
    LessonTimesWindow* lessonTimesWindow = nullptr;      // Form20
    AboutWindow* aboutWindow = nullptr;                  // Form31
    ColoursWindow* coloursWindow = nullptr;              // Form32

    // The windows in the order they were made.
    const std::vector<QWidget*>& all() const { return all_; }

private:
    // The lists page's commands and the editors that write its rows.
    void wireLists();
    // What the room choice and the lock wizard did, shown on the pages; what the wizard
    // reads of the lists page.
    void wireEditing();
    template <class W>
    W* made(W* window) {
        all_.push_back(window);
        return window;
    }

    std::vector<QWidget*> all_;
};

}  // namespace zenkora
