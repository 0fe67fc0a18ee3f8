/*
 * Ties the lesson editor to the main window and the loads page. The add command opens the editor
 * for adding and passes it the class filter's current text. The change command comes from the
 * change button, a double click or Enter in the lesson list, and goes through
 * darsniUzgartirishgaOchish, which refuses unless exactly one row is selected and that row carries
 * a lesson darsi accepts. wireLessonEditor hands the editor its pickers and confirmation callback,
 * and routes its vacancy request to the main window.
 */
#include "ui/load/lesson_editor_wiring.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeWidget>

#include "engine/grid/cells.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// Enter in the lesson list changes the lesson, as a double click does.
class EnterBilanUzgartirish : public QObject {
public:
    EnterBilanUzgartirish(WindowSet& w, QObject* parent) : QObject(parent), w_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // Returning true stops the list from also acting on the key.
                darsniUzgartirishgaOchish(w_);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WindowSet& w_;
};

}  // namespace

// The add command of the loads page (its button, the popup entry and the Insert key).
void MainWindow::addLesson() {
    if (windows_ && windows_->lessonEditor) windows_->lessonEditor->openToAdd(loadPage_->Comsinf->currentText());
}

// Reads the selection straight from the loads page's list, so it needs the main window and the
// lesson editor both built.
void darsniUzgartirishgaOchish(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    const Texts& tx = w.school.tx();
    QTreeWidget* syuk = m->loadPage()->syuk;
    const QList<QTreeWidgetItem*> tanlangan = syuk->selectedItems();
    // Zero rows or several rows are both refused: the editor changes one lesson at a time.
    if (tanlangan.size() != 1) {
        w.platform.sounds.beep();
        m->showMessage(tx.lessonEditor.taxrirQatorYuq, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    // A group heading carries no lesson number.
    const int dars = tanlangan.front()->data(0, Qt::UserRole).toInt();
    if (!darsi(w.school, dars)) {
        w.platform.sounds.beep();
        QMessageBox::information(m, m->windowTitle(), q(tx.lessonEditor.tahrirQatorYuq));
        return;
    }
    w.lessonEditor->openToChange(dars);
}

void wireLessonEditor(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    LoadPage* p = m->loadPage();
    w.lessonEditor->setPickers(w.lessonClassPicker, w.roomPicker);
    w.lessonEditor->setConfirmation(w.changeConfirmation);
    QObject::connect(p->SpeedButton4, &QToolButton::clicked, m, &MainWindow::addLesson);
    // The lambdas capture the window set by reference, so it must outlive these connections.
    QObject::connect(p->SpeedButton5, &QToolButton::clicked, m, [&w] { darsniUzgartirishgaOchish(w); });
    QObject::connect(p->syuk, &QTreeWidget::itemDoubleClicked, m, [&w] { darsniUzgartirishgaOchish(w); });
    // The filter is parented to the list, so it is deleted along with it.
    p->syuk->installEventFilter(new EnterBilanUzgartirish(w, p->syuk));
    QObject::connect(w.lessonEditor, &LessonEditor::vacancyTeacherNeeded, m, &MainWindow::addVacancyTeacher);
}

}  // namespace zenkora
