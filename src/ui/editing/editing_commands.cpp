// The main window's commands of timetable editing: locking and unlocking the whole school,
// clearing the whole timetable and opening the lock wizard.
#include <QTabWidget>
#include <tuple>

#include "engine/editing/erase.h"
#include "engine/editing/locks.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// Locks or unlocks the whole school through the engine, then repaints only the timetable page's
// view `view`.
void maktabQulfi(MainWindow& w, bool qulf, int view) {
    maktabniQulflash(w.school(), qulf);
    w.timetablePage->repaintView(view);
}

}  // namespace

// Sends the timetable page's requests to the same handlers as the speed buttons. Each table maps a
// view and lock pair, or a wizard mode, to a member-function pointer, and the lambdas call every
// matching entry. A pair missing from the table does nothing. Example:
// schoolLockRequested(ustozlar, false) matches only the fourth entry and runs SpeedButton39Click.
void MainWindow::tahrirlashniUlash() {
    const std::tuple<int, bool, void (MainWindow::*)()> locks[] = {
        {TimetablePage::sinflar, true, &MainWindow::SpeedButton36Click}, {TimetablePage::sinflar, false, &MainWindow::SpeedButton37Click},
        {TimetablePage::ustozlar, true, &MainWindow::SpeedButton38Click}, {TimetablePage::ustozlar, false, &MainWindow::SpeedButton39Click},
    };
    // The tables are captured by value, so they outlive this function for the life of the
    // connection.
    connect(timetablePage, &TimetablePage::schoolLockRequested, this, [this, locks](int view, bool lock) {
        for (const auto& [v, l, handler] : locks)
            if (v == view && l == lock) (this->*handler)();
    });
    const std::pair<UstaRejimi, void (MainWindow::*)()> wizards[] = {
        {UstaRejimi::qulflash, &MainWindow::SpeedButton40Click}, {UstaRejimi::ochish, &MainWindow::SpeedButton41Click},
        {UstaRejimi::tozalash, &MainWindow::SpeedButton42Click},
    };
    connect(timetablePage, &TimetablePage::lockWizardRequested, this, [this, wizards](UstaRejimi mode) {
        for (const auto& [m, handler] : wizards)
            if (m == mode) (this->*handler)();
    });
}

void MainWindow::SpeedButton36Click() { maktabQulfi(*this, true, TimetablePage::sinflar); }
void MainWindow::SpeedButton37Click() { maktabQulfi(*this, false, TimetablePage::sinflar); }
void MainWindow::SpeedButton38Click() { maktabQulfi(*this, true, TimetablePage::ustozlar); }
void MainWindow::SpeedButton39Click() { maktabQulfi(*this, false, TimetablePage::ustozlar); }

// The wizard opens only when the window set and its lock wizard both exist; otherwise the click
// does nothing.
void MainWindow::SpeedButton40Click() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->start(UstaRejimi::qulflash);
}
void MainWindow::SpeedButton41Click() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->start(UstaRejimi::ochish);
}
void MainWindow::SpeedButton42Click() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->start(UstaRejimi::tozalash);
}

void MainWindow::Darsjadvalinitozalash1Click() {
    const EditingTexts& t = tx().editing;
    // The beep comes before the question; any answer but OK leaves the timetable as it was.
    platform().sounds.beep();
    if (mymessagedlg(t.jadvalniTozalashSavol, DialogKind::confirmation, mbOK | mbCancel, {t.ha, t.yuq}) != mrOk)
        return;
    // Leaves the modified flag alone: the document on disk still holds the timetable.
    jadvalniTozalash(school_);
    // Re-running the tab-change handler on the current tab brings the shown page up to date with
    // the cleared timetable.
    TabbedNotebook1Change(TabbedNotebook1->currentIndex());
}

}  // namespace zenkora
