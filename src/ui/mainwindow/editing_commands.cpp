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
#include "ui/mainwindow/window_set.h"

namespace zenkora {

namespace {

// Sets or clears the lock on the whole school, then repaints only the timetable view the command
// came from.
void maktabQulfi(MainWindow& w, bool qulf, int view) {
    maktabniQulflash(w.school(), qulf);
    w.timetablePage()->repaintView(view);
}

// The wizard in `mode`; whatever it erased shows on every page once it has run.
void startWizard(MainWindow& w, LockWizard* wizard, UstaRejimi mode) {
    // Without a wizard window the command does nothing.
    if (!wizard) return;
    // UniqueConnection keeps repeated openings from stacking connections, so showPlacements runs
    // once for each acceptance.
    QObject::connect(wizard, &QDialog::accepted, w.timetablePage(), &TimetablePage::showPlacements, Qt::UniqueConnection);
    wizard->start(mode);
}

}  // namespace

void MainWindow::connectEditing() {
    // Each pair of view and lock state maps to one handler. The request runs the handler that
    // matches both; a view other than classes or teachers runs none.
    const std::tuple<int, bool, void (MainWindow::*)()> locks[] = {
        {TimetablePage::sinflar, true, &MainWindow::lockSchoolFromClasses}, {TimetablePage::sinflar, false, &MainWindow::unlockSchoolFromClasses},
        {TimetablePage::ustozlar, true, &MainWindow::lockSchoolFromTeachers}, {TimetablePage::ustozlar, false, &MainWindow::unlockSchoolFromTeachers},
    };
    connect(timetablePage_, &TimetablePage::schoolLockRequested, this, [this, locks](int view, bool lock) {
        for (const auto& [v, l, handler] : locks)
            if (v == view && l == lock) (this->*handler)();
    });
    // Only these three modes open the wizard; any other mode does nothing.
    const std::pair<UstaRejimi, void (MainWindow::*)()> wizards[] = {
        {UstaRejimi::qulflash, &MainWindow::openLockWizard}, {UstaRejimi::ochish, &MainWindow::openUnlockWizard},
        {UstaRejimi::tozalash, &MainWindow::openEraseWizard},
    };
    connect(timetablePage_, &TimetablePage::lockWizardRequested, this, [this, wizards](UstaRejimi mode) {
        for (const auto& [m, handler] : wizards)
            if (m == mode) (this->*handler)();
    });
}

void MainWindow::lockSchoolFromClasses() { maktabQulfi(*this, true, TimetablePage::sinflar); }
void MainWindow::unlockSchoolFromClasses() { maktabQulfi(*this, false, TimetablePage::sinflar); }
void MainWindow::lockSchoolFromTeachers() { maktabQulfi(*this, true, TimetablePage::ustozlar); }
void MainWindow::unlockSchoolFromTeachers() { maktabQulfi(*this, false, TimetablePage::ustozlar); }

// All three commands use the one lock wizard, differing only in the mode they start it in.
void MainWindow::openLockWizard() {
    if (windows_) startWizard(*this, windows_->lockWizard, UstaRejimi::qulflash);
}
void MainWindow::openUnlockWizard() {
    if (windows_) startWizard(*this, windows_->lockWizard, UstaRejimi::ochish);
}
void MainWindow::openEraseWizard() {
    if (windows_) startWizard(*this, windows_->lockWizard, UstaRejimi::tozalash);
}

void MainWindow::clearTimetable() {
    const EditingTexts& t = tx().editing;
    platform().sounds.beep();
    // Only the OK answer goes on; Cancel or closing the question leaves the timetable untouched.
    if (platform().messages.show(t.jadvalniTozalashSavol, DialogKind::confirmation, mbOK | mbCancel, {t.ha, t.yuq}) != mrOk)
        return;
    // Leaves the modified flag alone: the document on disk still holds the timetable.
    jadvalniTozalash(school_);
    // The current tab is entered again and the placements redrawn, so the cleared timetable shows
    // at once.
    enterPage(pageTabs_->currentIndex());
    timetablePage_->showPlacements();
}

}  // namespace zenkora
