#include "ui/mainwindow/window_set.h"

#include <QPointer>

#include "ui/builder/search_launch.h"
#include "ui/builder/search_window.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/editing/room_choice_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/pupil_editor.h"
#include "ui/mainwindow/reference_editors_wiring.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/mainwindow/list_windows_wiring.h"
#include "ui/lists/room_editor.h"
#include <QComboBox>
#include <QToolButton>
#include "ui/lists/teacher_editor.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/hours_popup.h"
#include "ui/load/load_refresh_wiring.h"
#include "ui/substitutions/substitutions_menu.h"
#include "ui/load/load_wizards_wiring.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/lesson_editor_wiring.h"
#include "ui/load/room_picker.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/about_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/preferences_file.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/preferences_wiring.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/reports/print_wizard.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitution_help.h"
#include "ui/widgets/window_focus.h"

namespace zenkora {

WindowSet::WindowSet(School& s) : school(s) {
    // One line per window, in the order the program makes them.
    splashWindow = made(new SplashWindow(*this));
    mainWindow = made(new MainWindow(school, this));
    classEditor = made(new ClassEditor(school, platform, mainWindow));
    teacherEditor = made(new TeacherEditor(school, platform, mainWindow));
    subjectEditor = made(new SubjectEditor(school, platform, mainWindow));
    roomEditor = made(new RoomEditor(school, platform, mainWindow));
    lessonEditor = made(new LessonEditor(school, platform, *mainWindow));
    listEntryDialog = made(new ListEntryDialog(school.tx(), platform, mainWindow));  // leaves the clipboard alone: it may hold the user's work
    settingsWindow = made(new SettingsWindow(school, mainWindow));
    wireSettingsToEditors(*settingsWindow, *classEditor, *teacherEditor);
    QObject::connect(settingsWindow, &SettingsWindow::pageOptionsChanged, mainWindow, &MainWindow::setPageOptions);
    settingsWindow->setPlatform(&platform);
    copyWizard = made(new CopyWizard(*this));
    lessonClassPicker = made(new LessonClassPicker(school, platform, lessonEditor));
    roomPicker = made(new RoomPicker(school, platform, lessonEditor));
    pupilEditor = made(new PupilEditor(school, platform, mainWindow));
    classNamePicker = made(new ClassNamePicker(school.tx(), &platform, classEditor));
    curriculumUpdate = made(new CurriculumUpdateWindow(*this));
    standardCurriculumEditor = made(new StandardCurriculumEditor(*this, curriculumUpdate));
    hoursPopup = made(new HoursPopup(*this, standardCurriculumEditor));
    builderWindow = made(new SearchWindow(school, platform, mainWindow));
    unsavedChangesPrompt = made(new UnsavedChangesPrompt(*mainWindow));
    roomChoiceWindow = made(new RoomChoiceWindow(*this));
    lockWizard = made(new LockWizard(*this));
    transferWizard = made(new TransferWizard(*this));
    checkReport = made(new CheckReportWindow(*this));
    changeConfirmation = made(new ChangeConfirmationWindow(school.tx(), mainWindow));
    substitutionEditor = made(new SubstitutionEditor(school, &platform, mainWindow));
    substitutionHelp = made(new SubstitutionHelp(school, &platform, mainWindow));
    QObject::connect(substitutionEditor, &SubstitutionEditor::saved, mainWindow, &MainWindow::showSubstitutions);
    printWizard = made(new PrintWizard(school, platform, mainWindow));
    mainWindow->connectPrintButtons();
    lessonTimesWindow = made(new LessonTimesWindow(school, mainWindow));
    lessonTimesWindow->setPlatform(&platform);
    aboutWindow = made(new AboutWindow(*this));
    // The lists' look lives beside the main window; the colours window shows its background.
    auto* listAppearance = new ListAppearance(mainWindow);
    coloursWindow = made(new ColoursWindow(settingsWindow, listAppearance, mainWindow));
    coloursWindow->setPlatform(&platform);
    wirePreferences(*this, *listAppearance);
    mainWindow->timetablePage()->setSwatches([colours = QPointer<ColoursWindow>(coloursWindow)](int shape) {
        return colours ? colours->rang(shape) : ColoursWindow::standartRang(shape);
    });

    // Every window takes the keys when it opens and hands them back when it closes.
    keepFocusAcrossWindows(mainWindow);

    // What one window tells the others.
    QObject::connect(settingsWindow, &SettingsWindow::okBilanYopildi, mainWindow, &MainWindow::rebuildShownPage);
    // The grid's lesson popup asks for these two windows; the page does not know them.
    QObject::connect(mainWindow->timetablePage(), &TimetablePage::roomChoiceRequested, roomChoiceWindow,
                     &RoomChoiceWindow::chooseRoom);
    QObject::connect(mainWindow->timetablePage(), &TimetablePage::substitutionRequested, substitutionEditor,
                     &SubstitutionEditor::openToAdd);
    wireLists();
    connectSearchLaunch(*this);
    wireLessonEditor(*this);
    wireReferenceEditors(*this);
    wireListWindows(*this);
    wireLoadWizards(*this);
    wireLoadRefresh(*this);
    wireSubstitutionsMenu(*mainWindow);
}

void WindowSet::wireLists() {
    MainWindow* m = mainWindow;
    ListsPage* p = m->listsPage();
    QObject::connect(p, &ListsPage::addRequested, m, &MainWindow::addListEntry);
    QObject::connect(p, &ListsPage::deleteRequested, m, &MainWindow::deleteListEntries);
    QObject::connect(p, &ListsPage::changeRequested, m, &MainWindow::changeListEntry);
    QObject::connect(p, &ListsPage::standardSubjectsRequested, m, &MainWindow::addStandardSubjects);
    QObject::connect(p, &ListsPage::vacancyTeacherRequested, m, &MainWindow::addVacancyTeacher);
    QObject::connect(p, &ListsPage::classFilterChanged, m, &MainWindow::fillPupilList);
    classEditor->setPicker(classNamePicker);
    QObject::connect(classEditor, &ClassEditor::sinfQushildi, m, [m](int c) { m->appendListRow(ListsPage::sinflar, c); });
    QObject::connect(classEditor, &ClassEditor::sanoqUzgardi, m, [m] {
        m->showCount(m->school().sinfsoni);
        m->refillClassLists();
    });
    QObject::connect(pupilEditor, &PupilEditor::sinfniKursat, m, [m, p](const QString& sinf) {
        p->showInClassFilter(sinf);
        m->fillPupilList();
    });
    QObject::connect(subjectEditor, &SubjectEditor::qatorQushildi, m, [m](int f) { m->appendListRow(ListsPage::fanlar, f); });
    QObject::connect(subjectEditor, &SubjectEditor::qatorUzgardi, m,
                     [m](int f, const QString& eski) { m->rewriteListRow(ListsPage::fanlar, f, eski); });
    QObject::connect(subjectEditor, &SubjectEditor::sanoqUzgardi, m, [m] {
        m->showCount(m->school().fansoni);
        m->refillSubjectLists();
    });
}

WindowSet::~WindowSet() {
    // Later windows may lean on earlier ones, so they go first. A window owned by another
    // (a dialog parented to the main window) is deleted before its owner, which forgets it.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete *it;
}

}  // namespace zenkora
