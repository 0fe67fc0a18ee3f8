// The main window's commands of timetable editing: locking and unlocking the whole school,
// clearing the whole timetable and opening the lock wizard.
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "engine/editing/erase.h"
#include "engine/editing/locks.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

void maktabQulfi(MainWindow& w, bool qulf, QTableWidget* grid) {
    maktabniQulflash(w.school(), qulf);
    if (grid) grid->viewport()->update();
}

}  // namespace

void MainWindow::tahrirlashniUlash() {
    const TimetablePage& p = *timetablePage;
    const std::pair<QToolButton*, void (MainWindow::*)()> buttons[] = {
        {p.SpeedButton36, &MainWindow::SpeedButton36Click}, {p.SpeedButton37, &MainWindow::SpeedButton37Click},
        {p.SpeedButton38, &MainWindow::SpeedButton38Click}, {p.SpeedButton39, &MainWindow::SpeedButton39Click},
        {p.SpeedButton40, &MainWindow::SpeedButton40Click}, {p.SpeedButton41, &MainWindow::SpeedButton41Click},
        {p.SpeedButton42, &MainWindow::SpeedButton42Click},
    };
    for (const auto& [button, handler] : buttons)
        if (button) connect(button, &QToolButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void MainWindow::SpeedButton36Click() { maktabQulfi(*this, true, timetablePage->sinfr); }
void MainWindow::SpeedButton37Click() { maktabQulfi(*this, false, timetablePage->sinfr); }
void MainWindow::SpeedButton38Click() { maktabQulfi(*this, true, timetablePage->ustozr); }
void MainWindow::SpeedButton39Click() { maktabQulfi(*this, false, timetablePage->ustozr); }

void MainWindow::SpeedButton40Click() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->ochish(UstaRejimi::qulflash);
}
void MainWindow::SpeedButton41Click() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->ochish(UstaRejimi::ochish);
}
void MainWindow::SpeedButton42Click() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->ochish(UstaRejimi::tozalash);
}

void MainWindow::Darsjadvalinitozalash1Click() {
    const EditingTexts& t = tx().editing;
    platform().sounds.beep();
    if (mymessagedlg(t.jadvalniTozalashSavol, DialogKind::confirmation, mbOK | mbCancel, {t.ha, t.yuq}) != mrOk)
        return;
    // Leaves the modified flag alone: the document on disk still holds the timetable.
    jadvalniTozalash(school_);
    TabbedNotebook1Change(TabbedNotebook1->currentIndex());
}

}  // namespace zenkora
