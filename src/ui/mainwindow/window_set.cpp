/*
 * Makes every window of the program once, links them, and deletes them at the end. The constructor
 * builds the windows one by one, giving each the shared School and Platform and a parent, and
 * records each through made() into all_. It then connects the signals by which one window tells
 * another what changed, some here and some through the wiring functions it hands the whole set.
 * Several steps depend on earlier ones: the splash needs the main window, the print buttons and
 * preferences need their windows, and the wiring runs only once every member is set. The
 * destructor deletes the recorded windows newest first.
 */
#include "ui/mainwindow/window_set.h"

#include <QComboBox>
#include <QPointer>
#include <QToolButton>

#include "ui/builder/search_window.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/editing/room_choice_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/hours_popup.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/room_picker.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/about_window.h"
#include "ui/mainwindow/lesson_editor_wiring.h"
#include "ui/mainwindow/list_windows_wiring.h"
#include "ui/mainwindow/load_refresh_wiring.h"
#include "ui/mainwindow/load_wizards_wiring.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/preferences_wiring.h"
#include "ui/mainwindow/reference_editors_wiring.h"
#include "ui/mainwindow/search_launch.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/mainwindow/substitutions_menu.h"
#include "ui/platform/messages.h"
#include "ui/reports/print_wizard.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/preferences_file.h"
#include "ui/settings/settings_window.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitution_help.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/widgets/swatch_colours.h"
#include "ui/widgets/wheel_with_focus.h"
#include "ui/widgets/window_focus.h"

namespace zenkora {

WindowSet::WindowSet(School& s) : school(s) {
    // Before any window is made, so that every box of every window keeps to it.
    keepWheelWithFocus();
    // One line per window, in the order the program makes them.
    splashWindow = made(new SplashWindow(school));
    // The main window gets the whole set so its menu commands reach the other windows through it;
    // every window member after it is still null while it is being made.
    mainWindow = made(new MainWindow(school, this));
    // Set before control returns to the event loop: the splash timer is already running, and its
    // first tick calls the main window.
    splashWindow->setMainWindow(mainWindow);
    classEditor = made(new ClassEditor(school, platform, mainWindow));
    teacherEditor = made(new TeacherEditor(school, platform, mainWindow));
    subjectEditor = made(new SubjectEditor(school, platform, mainWindow));
    roomEditor = made(new RoomEditor(school, platform, mainWindow));
    lessonEditor = made(new LessonEditor(school, platform, mainWindow));
    listEntryDialog = made(new ListEntryDialog(school.tx(), platform, mainWindow));  // leaves the clipboard alone: it may hold the user's work
    settingsWindow = made(new SettingsWindow(school, mainWindow));
    wireSettingsToEditors(*settingsWindow, *classEditor, *teacherEditor);
    QObject::connect(settingsWindow, &SettingsWindow::pageOptionsChanged, mainWindow, &MainWindow::setPageOptions);
    // The button text is copied into the lambda; the platform pointer stays valid while the main
    // window, the connection's context, lives, since the destructor deletes the windows before the
    // set's own members are destroyed.
    QObject::connect(settingsWindow, &SettingsWindow::classesBeyondSettings, mainWindow,
                     [messages = &platform.messages, ok = school.tx().shell.tugmaOk](const std::string& xabar) {
                         messages->show(xabar, DialogKind::information, mbOK, {ok});
                     });
    settingsWindow->setPlatform(&platform);
    copyWizard = made(new CopyWizard(school, platform, mainWindow));
    lessonClassPicker = made(new LessonClassPicker(school, platform, lessonEditor));
    roomPicker = made(new RoomPicker(school, platform, lessonEditor));
    pupilEditor = made(new PupilEditor(school, platform, mainWindow));
    classNamePicker = made(new ClassNamePicker(school.tx(), &platform, classEditor));
    curriculumUpdate = made(new CurriculumUpdateWindow(school, platform, mainWindow));
    // A chain of owners: the update window owns the standard curriculum editor, which owns the
    // hours popup.
    standardCurriculumEditor = made(new StandardCurriculumEditor(school, platform, curriculumUpdate));
    hoursPopup = made(new HoursPopup(school.tx(), platform, standardCurriculumEditor));
    builderWindow = made(new SearchWindow(school, platform, mainWindow));
    unsavedChangesPrompt = made(new UnsavedChangesPrompt(school.tx().shell, platform, mainWindow));
    roomChoiceWindow = made(new RoomChoiceWindow(school, platform, mainWindow));
    lockWizard = made(new LockWizard(school, platform, mainWindow));
    transferWizard = made(new TransferWizard(school, platform, mainWindow));
    checkReport = made(new CheckReportWindow(school, platform, mainWindow));
    changeConfirmation = made(new ChangeConfirmationWindow(school.tx(), mainWindow));
    substitutionEditor = made(new SubstitutionEditor(school, &platform, mainWindow));
    substitutionHelp = made(new SubstitutionHelp(school, &platform, mainWindow));
    QObject::connect(substitutionEditor, &SubstitutionEditor::saved, mainWindow, &MainWindow::showSubstitutions);
    printWizard = made(new PrintWizard(school, platform, mainWindow));
    // Runs right after the print wizard is made and stored in the set the main window holds.
    mainWindow->connectPrintButtons();
    // Made after the print wizard although its form name is lower; this order fixes its place in
    // all() and in the destructor's order.
    lessonTimesWindow = made(new LessonTimesWindow(school, mainWindow));
    lessonTimesWindow->setPlatform(&platform);
    aboutWindow = made(new AboutWindow(school.tx(), platform, mainWindow));
    // The lists' look lives beside the main window; the colours window shows its background.
    auto* listAppearance = new ListAppearance(mainWindow);
    // The list appearance is made without made(), so it is neither in all() nor deleted by the
    // destructor's loop.
    coloursWindow = made(new ColoursWindow(settingsWindow, listAppearance, mainWindow));
    coloursWindow->setPlatform(&platform);
    // Runs only once the colours window exists, as the preferences file needs.
    wirePreferences(*this, *listAppearance);
    // The grids and the room choice paint with the user's swatch colours.
    const auto swatch = [colours = QPointer<ColoursWindow>(coloursWindow)](int shape) {
        // The QPointer turns null once the colours window is deleted, so anything painted after
        // that, as during teardown, gets the standard colour for the shape.
        return colours ? colours->rang(shape) : standardSwatchColour(shape);
    };
    // The grids and the room choice share one lambda, so both follow any change of the user's
    // colours.
    mainWindow->timetablePage()->setSwatches(swatch);
    roomChoiceWindow->setSwatches(swatch);

    // Every window takes the keys when it opens and hands them back when it closes.
    keepFocusAcrossWindows(mainWindow);

    // What one window tells the others.
    QObject::connect(settingsWindow, &SettingsWindow::okBilanYopildi, mainWindow, &MainWindow::rebuildShownPage);
    // The grid's lesson popup asks for these two windows; the page does not know them.
    QObject::connect(mainWindow->timetablePage(), &TimetablePage::roomChoiceRequested, roomChoiceWindow,
                     &RoomChoiceWindow::chooseRoom);
    // A substitution asked for from the grid opens the editor ready to add one.
    QObject::connect(mainWindow->timetablePage(), &TimetablePage::substitutionRequested, substitutionEditor,
                     &SubstitutionEditor::openToAdd);
    // Needs the room choice window, the lock wizard and the lists page, all made above.
    wireEditing();
    // The substitution list asks for the substitution help and editor; it does not know them.
    QObject::connect(mainWindow->substitutionsPage(), &SubstitutionsPage::helpRequested, substitutionHelp,
                     &SubstitutionHelp::openOverOwner);
    QObject::connect(mainWindow->substitutionsPage(), &SubstitutionsPage::changeRequested, substitutionEditor,
                     &SubstitutionEditor::openToChange);
    // These read the set's members, so they run only after every window is made.
    wireLists();
    connectSearchLaunch(*this);
    wireLessonEditor(*this);
    wireReferenceEditors(*this);
    wireListWindows(*this);
    wireLoadWizards(*this);
    wireLoadRefresh(*this);
    // Takes only the main window: the substitutions and load pages it joins both hang off it.
    wireSubstitutionsMenu(*mainWindow);
}

void WindowSet::wireLists() {
    MainWindow* m = mainWindow;
    ListsPage* p = m->listsPage();
    // The lists page only emits requests; the main window carries them out.
    QObject::connect(p, &ListsPage::addRequested, m, &MainWindow::addListEntry);
    QObject::connect(p, &ListsPage::deleteRequested, m, &MainWindow::deleteListEntries);
    QObject::connect(p, &ListsPage::changeRequested, m, &MainWindow::changeListEntry);
    QObject::connect(p, &ListsPage::standardSubjectsRequested, m, &MainWindow::addStandardSubjects);
    QObject::connect(p, &ListsPage::vacancyTeacherRequested, m, &MainWindow::addVacancyTeacher);
    QObject::connect(p, &ListsPage::classFilterChanged, m, &MainWindow::fillPupilList);
    // The class editor gets its class name picker, which was made after it.
    classEditor->setPicker(classNamePicker);
    // A class added at index c gets its own row in the classes tab.
    QObject::connect(classEditor, &ClassEditor::sinfQushildi, m, [m](int c) { m->appendListRow(ListsPage::sinflar, c); });
    // When the number of classes changes, the count is shown again from the school's sinfsoni and
    // every list of classes is refilled.
    QObject::connect(classEditor, &ClassEditor::sanoqUzgardi, m, [m] {
        m->showCount(m->school().sinfsoni);
        m->refillClassLists();
    });
    // The filter is set to the class first, then the pupil list is refilled, the same refill a
    // change of the class filter triggers.
    QObject::connect(pupilEditor, &PupilEditor::sinfniKursat, m, [m, p](const QString& sinf) {
        p->showInClassFilter(sinf);
        m->fillPupilList();
    });
    // The subject editor does for the subjects tab what the class editor does for the classes tab;
    // a changed row also passes its old text eski so the row can be rewritten.
    QObject::connect(subjectEditor, &SubjectEditor::qatorQushildi, m, [m](int f) { m->appendListRow(ListsPage::fanlar, f); });
    QObject::connect(subjectEditor, &SubjectEditor::qatorUzgardi, m,
                     [m](int f, const QString& eski) { m->rewriteListRow(ListsPage::fanlar, f, eski); });
    QObject::connect(subjectEditor, &SubjectEditor::sanoqUzgardi, m, [m] {
        m->showCount(m->school().fansoni);
        m->refillSubjectLists();
    });
}

void WindowSet::wireEditing() {
    TimetablePage* page = mainWindow->timetablePage();
    // The class and teacher grids show the room that changed.
    QObject::connect(roomChoiceWindow, &RoomChoiceWindow::closed, page, [page] {
        // Both the class grid and the teacher grid are repainted, since either may show the room
        // that changed.
        for (int view : {TimetablePage::sinflar, TimetablePage::ustozlar}) page->repaintView(view);
    });
    // The school overview shows the new locks and the erased lessons.
    QObject::connect(lockWizard, &LockWizard::placementsChanged, mainWindow, &MainWindow::repaintOverview);
    // The wizard offers the items of the lists page in the order shown there.
    lockWizard->setListedNames([lists = mainWindow->listsPage()](UstaDoirasi scope, int count) {
        // Any scope other than classes, teachers and rooms maps to the subjects tab.
        const int tab = scope == UstaDoirasi::sinflar    ? ListsPage::sinflar
                        : scope == UstaDoirasi::ustozlar ? ListsPage::ustozlar
                        : scope == UstaDoirasi::xonalar  ? ListsPage::xonalar
                                                         : ListsPage::fanlar;
        // Names come only when the tab holds at least count rows: asking for 30 names from 28 rows
        // gives an empty list.
        return lists->rowCount(tab) >= count ? lists->names(tab, count) : QStringList();
    });
}

WindowSet::~WindowSet() {
    // Later windows may lean on earlier ones, so they go first. A window owned by another
    // (a dialog parented to the main window) is deleted before its owner, which forgets it.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete *it;
}

}  // namespace zenkora
