/*
 * Connects the class and teacher editors to the main window, the lists page, the list entry dialog
 * and the colours window, and connects the settings window's signals to both editors. Edits in
 * either editor append or rewrite rows on the lists page through the main window. Closing an
 * editor refills the pick lists of its kind. Names pass between the teacher editor and the list
 * entry dialog in both directions.
 */
#include "ui/mainwindow/reference_editors_wiring.h"

#include <QPointer>
#include <QTableWidget>

#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/lists/working_time_tools.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/window_set.h"
#include "ui/widgets/swatch_colours.h"

namespace zenkora {

void wireReferenceEditors(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    ListsPage* p = m->listsPage();
    ClassEditor* sinf = w.classEditor;
    TeacherEditor* ustoz = w.teacherEditor;

    sinf->setConfirmation(w.changeConfirmation);
    // qatorTanlangan answers, at the moment it is asked, whether any class row is selected on the
    // lists page.
    sinf->qatorTanlangan = [p] { return !p->selectedRows(ListsPage::sinflar).empty(); };
    QObject::connect(sinf, &ClassEditor::sinfUzgardi, m,
                     [m](int c, const QString& nomi) { m->rewriteListRow(ListsPage::sinflar, c, nomi); });
    QObject::connect(sinf, &ClassEditor::yopildi, m, [m] { m->refillClassLists(); });

    ustoz->setConfirmation(w.changeConfirmation);
    QObject::connect(ustoz, &TeacherEditor::qatorQushildi, m, [m](int t) { m->appendListRow(ListsPage::ustozlar, t); });
    QObject::connect(ustoz, &TeacherEditor::qatorUzgardi, m,
                     [m](int t, const QString& eski) { m->rewriteListRow(ListsPage::ustozlar, t, eski); });
    // After a count change, showCount is passed the school's current ustozsoni.
    QObject::connect(ustoz, &TeacherEditor::sanoqUzgardi, m, [m] { m->showCount(m->school().ustozsoni); });
    QObject::connect(ustoz, &TeacherEditor::yopildi, m, [m] { m->refillTeacherLists(); });
    QObject::connect(ustoz, &TeacherEditor::ruyxatKiritish, w.listEntryDialog,
                     [&w] { w.listEntryDialog->openFor(ListEntryDialog::ustozlar); });
    // The list entry dialog serves more than one kind of list, so only lines entered for ustozlar
    // reach the teacher editor.
    QObject::connect(w.listEntryDialog, &ListEntryDialog::linesEntered, ustoz, [ustoz](int kim, const QStringList& q) {
        if (kim == ListEntryDialog::ustozlar) ustoz->ruyxatniOlish(q);
    });
    QObject::connect(ustoz, &TeacherEditor::ruyxatniBushat, w.listEntryDialog, &ListEntryDialog::clearNames);

    // The grids take their colours from the colours window whenever they paint.
    QPointer<ColoursWindow> ranglar(w.coloursWindow);
    for (IshVaqtiAsboblari* a : {sinf->ishVaqti, ustoz->ishVaqti}) {
        // The QPointer turns null if the colours window is destroyed, and rang then falls back to
        // standardSwatchColour. The repaint connection is made only if the colours window exists
        // at wiring time.
        a->rang = [ranglar](int shape) { return ranglar ? ranglar->rang(shape) : standardSwatchColour(shape); };
        if (ranglar)
            QObject::connect(ranglar, &ColoursWindow::ranglarUzgardi, a, [a] {
                a->repaintGrids();
            });
    }
}

// Each settings signal goes to the editor slot of the same name. The teacher editor takes only
// ishKunlariKursatildi.
void wireSettingsToEditors(SettingsWindow& settings, ClassEditor& classEditor, TeacherEditor& teacherEditor) {
    // The editors adjust their own boxes to what the settings window shows.
    QObject::connect(&settings, &SettingsWindow::navbatlarTasdiqlandi, &classEditor, &ClassEditor::navbatlarTasdiqlandi);
    QObject::connect(&settings, &SettingsWindow::navbatlarKursatildi, &classEditor, &ClassEditor::navbatlarKursatildi);
    QObject::connect(&settings, &SettingsWindow::kupDarslarKursatildi, &classEditor, &ClassEditor::kupDarslarKursatildi);
    QObject::connect(&settings, &SettingsWindow::kupDarslarChegarasi, &classEditor, &ClassEditor::kupDarslarChegarasi);
    QObject::connect(&settings, &SettingsWindow::ishKunlariKursatildi, &teacherEditor,
                     &TeacherEditor::ishKunlariKursatildi);
}

}  // namespace zenkora
