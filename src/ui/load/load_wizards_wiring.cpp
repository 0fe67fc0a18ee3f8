#include "ui/load/load_wizards_wiring.h"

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
#include "ui/mainwindow/splash_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// The copy button: the curriculum view copies hours from the class of the grid's current
// column, the lesson list copies lessons from the class its filter shows.
void nusxalashniOchish(WindowSet& w) {
    LoadPage* p = w.mainWindow->loadPage;
    const int view = p->TabSet2->currentIndex();
    uint8_t rejim = w.copyWizard->nusxarejim;
    QString manba;
    if (view == LoadPage::reja_) {
        rejim = 1;
        const QTableWidgetItem* header = p->reja->item(1, p->reja->currentColumn());
        if (header && header->text().startsWith(QLatin1Char(' '))) manba = header->text().mid(1);
    } else if (view == LoadPage::darslar) {
        rejim = 0;
        manba = p->Comsinf->currentText();
    }
    w.copyWizard->ochish(rejim, manba);
}

// The transfer button: the lessons of the chosen rows of the lesson list, and how the list
// is filtered.
void utkazishniOchish(WindowSet& w) {
    LoadPage* p = w.mainWindow->loadPage;
    std::vector<int> darslar;
    for (int i = 0; i < p->syuk->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = p->syuk->topLevelItem(i);
        if (!row->isSelected()) continue;
        if (const int L = row->data(0, Qt::UserRole).toInt(); L > 0) darslar.push_back(L);
    }
    if (!p->syuk->currentItem() || darslar.empty()) {
        w.splashWindow->beeb();
        w.mainWindow->mymessagedlg(w.school.tx().loadWizards.darsTanlanmadi, DialogKind::warning, mbOK,
                                   {w.school.tx().shell.tugmaOk});
        return;
    }
    w.transferWizard->ochish(darslar, p->Comustoz->isHidden() ? QString() : p->Comustoz->currentText(),
                             !p->Comfan->isHidden());
}

}  // namespace

void wireLoadWizards(WindowSet& w) {
    MainWindow* m = w.mainWindow;
    LoadPage* p = m->loadPage;
    w.standardCurriculumEditor->setKeypad(w.hoursPopup);

    QObject::connect(p->SpeedButton7, &QToolButton::clicked, w.copyWizard, [&w] { nusxalashniOchish(w); });
    QObject::connect(p->SpeedButton8, &QToolButton::clicked, w.checkReport,
                     [&w, p] { w.checkReport->tekshirish(p->Comsinf->currentText()); });
    QObject::connect(p->SpeedButton44, &QToolButton::clicked, w.transferWizard, [&w] { utkazishniOchish(w); });
    // On the lesson list the create button makes lessons from the curriculum; that is the
    // page's own command.
    QObject::connect(p->SpeedButton13, &QToolButton::clicked, w.curriculumUpdate, [&w, p] {
        if (p->TabSet2->currentIndex() != LoadPage::reja_) return;
        w.splashWindow->beeb();
        openOver(w.curriculumUpdate);
    });
    QObject::connect(m->timetablePage, &TimetablePage::classCheckRequested, w.checkReport,
                     [&w](int sinf) { sinfJadvaliniTekshir(w, sinf); });

    // The curriculum grid shows the new hours.
    QObject::connect(w.copyWizard, &CopyWizard::rejaOzgardi, m, &MainWindow::Button1Click);
    QObject::connect(w.curriculumUpdate, &CurriculumUpdateWindow::rejaOzgardi, m, &MainWindow::Button1Click);
    // The lesson list goes on with the last class whose lessons were replaced.
    QObject::connect(w.copyWizard, &CopyWizard::darslarOzgardi, p, [p](const QString& sinf) {
        if (sinf.isEmpty()) return;
        const int i = p->Comsinf->findText(sinf, Qt::MatchExactly);
        const QSignalBlocker quiet(p->Comsinf);
        if (i >= 0) p->Comsinf->setCurrentIndex(i);
    });
}

}  // namespace zenkora
