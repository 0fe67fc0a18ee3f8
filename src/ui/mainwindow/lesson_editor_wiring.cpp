/*
 * Connects the lesson editor to the main window and the loads page. The editor gets its class and
 * room pickers, plus a confirmation callback built on the shared change-confirmation window. The
 * page's add and change requests open the editor; a change opens it only when exactly one selected
 * row holds a lesson. The vacancy-teacher signals add a teacher or refill the teacher list and
 * every teacher pick list.
 */
#include "ui/mainwindow/lesson_editor_wiring.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>

#include "engine/grid/cells.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/lists_page.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/plain_message.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"

namespace zenkora {

// The add command of the loads page (its button, the popup entry and the Insert key).
void MainWindow::addLesson() {
    // A new lesson starts from the class filter's text; without the window set or the editor,
    // nothing opens.
    if (windows_ && windows_->lessonEditor) windows_->lessonEditor->openToAdd(loadPage_->classFilterText());
}

void darsniUzgartirishgaOchish(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    const Texts& tx = w.school.tx();
    const std::vector<int> tanlangan = m->loadPage()->selectedRowLessons();
    // Zero or several selected rows get a beep and a warning, because the editor changes one
    // lesson at a time.
    if (tanlangan.size() != 1) {
        w.platform.sounds.beep();
        m->platform().messages.show(tx.lessonEditor.taxrirQatorYuq, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    // A group heading carries no lesson number.
    const int dars = tanlangan.front();
    // A heading row passes the one-row check, but darsi rejects its number, so a plain message is
    // shown instead.
    if (!darsi(w.school, dars)) {
        w.platform.sounds.beep();
        showPlainMessage(m, m->windowTitle(), q(tx.lessonEditor.tahrirQatorYuq));
        return;
    }
    w.lessonEditor->openToChange(dars);
}

void wireLessonEditor(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    LoadPage* p = m->loadPage();
    w.lessonEditor->setPickers(w.lessonClassPicker, w.roomPicker);
    ChangeConfirmationWindow* confirmation = w.changeConfirmation;
    // Fills the confirmation window with the heading and lines, then returns its answer. It
    // captures only that window's pointer.
    w.lessonEditor->setConfirmation([confirmation](const QString& heading, const std::vector<std::string>& lines) {
        confirmation->darsSarlavhasi(heading);
        confirmation->ruyxat(lines);
        return confirmation->tasdiqlash();
    });
    QObject::connect(p, &LoadPage::addRequested, m, &MainWindow::addLesson);
    // Both change signals go through the same check. These lambdas hold `w` by reference, so the
    // WindowSet must outlive the loads page's connections.
    QObject::connect(p, &LoadPage::changeRequested, m, [&w] { darsniUzgartirishgaOchish(w); });
    QObject::connect(p, &LoadPage::lessonChangeRequested, m, [&w] { darsniUzgartirishgaOchish(w); });
    QObject::connect(w.lessonEditor, &LessonEditor::vacancyTeacherNeeded, m, &MainWindow::addVacancyTeacher);
    QObject::connect(w.lessonEditor, &LessonEditor::vacancyTeacherTakenBack, m, [m] {
        m->refillList(ListsPage::ustozlar);
        m->refillTeacherLists();
    });
}

}  // namespace zenkora
