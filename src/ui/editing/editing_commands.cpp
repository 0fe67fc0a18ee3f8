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

void MainWindow::connectEditing() {
    const TimetablePage& p = *timetablePage_;
    const std::pair<QToolButton*, void (MainWindow::*)()> buttons[] = {
        {p.SpeedButton36, &MainWindow::lockSchoolFromClasses}, {p.SpeedButton37, &MainWindow::unlockSchoolFromClasses},
        {p.SpeedButton38, &MainWindow::lockSchoolFromTeachers}, {p.SpeedButton39, &MainWindow::unlockSchoolFromTeachers},
        {p.SpeedButton40, &MainWindow::openLockWizard}, {p.SpeedButton41, &MainWindow::openUnlockWizard},
        {p.SpeedButton42, &MainWindow::openEraseWizard},
    };
    for (const auto& [button, handler] : buttons)
        if (button) connect(button, &QToolButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void MainWindow::lockSchoolFromClasses() { maktabQulfi(*this, true, timetablePage_->sinfr); }
void MainWindow::unlockSchoolFromClasses() { maktabQulfi(*this, false, timetablePage_->sinfr); }
void MainWindow::lockSchoolFromTeachers() { maktabQulfi(*this, true, timetablePage_->ustozr); }
void MainWindow::unlockSchoolFromTeachers() { maktabQulfi(*this, false, timetablePage_->ustozr); }

void MainWindow::openLockWizard() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->ochish(UstaRejimi::qulflash);
}
void MainWindow::openUnlockWizard() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->ochish(UstaRejimi::ochish);
}
void MainWindow::openEraseWizard() {
    if (windows_ && windows_->lockWizard) windows_->lockWizard->ochish(UstaRejimi::tozalash);
}

void MainWindow::clearTimetable() {
    const EditingTexts& t = tx().editing;
    platform().sounds.beep();
    if (showMessage(t.jadvalniTozalashSavol, DialogKind::confirmation, mbOK | mbCancel, {t.ha, t.yuq}) != mrOk)
        return;
    // Leaves the modified flag alone: the document on disk still holds the timetable.
    jadvalniTozalash(school_);
    enterPage(pageTabs_->currentIndex());
}

}  // namespace zenkora
