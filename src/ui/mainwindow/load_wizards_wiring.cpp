#include "ui/mainwindow/load_wizards_wiring.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

#include "ui/grid/timetable_page.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/hours_popup.h"
#include "ui/load/load_page.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"
#include "ui/widgets/open_over.h"
#include "ui/platform/platform.h"

namespace zenkora {

namespace {

// The copy button: the curriculum view copies hours from the class of the grid's current
// column, the lesson list copies lessons from the class its filter shows.
void openCopyWizard(WindowSet& w) {
    LoadPage* p = w.mainWindow->loadPage();
    const int view = p->chosenView();
    CopyWizard::Mode mode = w.copyWizard->mode();
    QString source;
    if (view == LoadPage::reja_) {
        mode = CopyWizard::Mode::hours;
        source = p->currentCurriculumClass();
    } else if (view == LoadPage::darslar) {
        mode = CopyWizard::Mode::lessons;
        source = p->classFilterText();
    }
    w.copyWizard->openToCopy(mode, source);
}

// The transfer button: the lessons of the chosen rows of the lesson list, and how the list
// is filtered.
void utkazishniOchish(WindowSet& w) {
    LoadPage* p = w.mainWindow->loadPage();
    std::vector<int> darslar;
    for (const int L : p->selectedRowLessons())
        if (L > 0) darslar.push_back(L);
    if (!p->lessonListHasCurrentRow() || darslar.empty()) {
        w.platform.sounds.beep();
        w.platform.messages.show(w.school.tx().loadWizards.darsTanlanmadi, DialogKind::warning, mbOK,
                                   {w.school.tx().shell.tugmaOk});
        return;
    }
    w.transferWizard->openToTransfer(darslar, p->shownTeacherFilter(), p->groupedBySubject());
}

}  // namespace

void wireLoadWizards(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    LoadPage* p = m->loadPage();
    w.standardCurriculumEditor->setKeypad(w.hoursPopup);
    w.curriculumUpdate->setStandardEditor(w.standardCurriculumEditor);

    QObject::connect(p, &LoadPage::copyRequested, w.copyWizard, [&w] { openCopyWizard(w); });
    QObject::connect(p, &LoadPage::checkRequested, w.checkReport,
                     [&w, p] { w.checkReport->tekshirish(p->classFilterText()); });
    QObject::connect(p, &LoadPage::transferRequested, w.transferWizard, [&w] { utkazishniOchish(w); });
    // On the lesson list the create button makes lessons from the curriculum; that is the
    // page's own command.
    QObject::connect(p, &LoadPage::createRequested, w.curriculumUpdate, [&w, p] {
        if (p->chosenView() != LoadPage::reja_) return;
        w.platform.sounds.beep();
        openOver(w.curriculumUpdate);
    });
    QObject::connect(m->timetablePage(), &TimetablePage::classCheckRequested, w.checkReport,
                     [&w](int sinf) { sinfJadvaliniTekshir(w.school, w.platform, sinf); });

    // The curriculum grid shows the new hours.
    QObject::connect(w.copyWizard, &CopyWizard::curriculumChanged, m, &MainWindow::refreshCurriculum);
    QObject::connect(w.curriculumUpdate, &CurriculumUpdateWindow::rejaOzgardi, m, &MainWindow::refreshCurriculum);
    // The lesson list goes on with the last class whose lessons were replaced.
    QObject::connect(w.copyWizard, &CopyWizard::lessonsChanged, p, [p](const QString& sinf) {
        if (!sinf.isEmpty()) p->chooseFilterClass(sinf);
    });
}

}  // namespace zenkora
