// Menu commands that open the program's other windows, and its help.
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>

#include "texts/help_texts.h"
#include "ui/platform/platform.h"
#include "ui/platform/report_output.h"
#include "ui/mainwindow/about_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"

namespace zenkora {

void MainWindow::openSettings() {
    if (!windows_) return;
    windows_->settingsWindow->ochish();
}

void MainWindow::openLessonTimes() {
    if (windows_) windows_->lessonTimesWindow->ochish();
}

void MainWindow::openColours() {
    if (!windows_) return;
    windows_->coloursWindow->ochish();
}

void MainWindow::openHelp() {
    const QString page = Desktop::helpFile(tx().edition);
    // A program without its help page says nothing; one whose page no browser would show
    // says so and where the page is, so that a new user can still reach it.
    if (!QFileInfo::exists(page)) return;
    // The page goes to the browser as a report does, watched, so that a browser that does
    // not start is noticed.
    auto* viewer = findChild<ReportOutput*>(QStringLiteral("helpViewer"), Qt::FindDirectChildrenOnly);
    if (!viewer) {
        viewer = new ReportOutput(platform().desktop, this);
        viewer->setObjectName(QStringLiteral("helpViewer"));
    }
    const QString xabar = q(helpTexts(tx().edition).ochilmadi) + QDir::toNativeSeparators(QFileInfo(page).absoluteFilePath());
    auto say = [this, xabar] { platform().messages.show(xabar.toStdString(), DialogKind::warning, mbOK, {"     &Ok     "}); };
    viewer->setKechXato([say](const QString&) { say(); });
    viewer->openPage(page, xabar, [say](bool ok) {
        if (!ok) say();
    });
}

void MainWindow::showAbout() {
    if (windows_) openOver(windows_->aboutWindow);
}

void MainWindow::exitProgram() { close(); }

int MainWindow::currentPage() const { return pageTabs_->currentIndex(); }

void MainWindow::showPage(int page) { pageTabs_->setCurrentIndex(page); }

void MainWindow::showPageQuietly(int page) {
    {
        const QSignalBlocker quiet(pageTabs_);
        pageTabs_->setCurrentIndex(page);
    }
    followPageKeys();
}

void MainWindow::rebuildShownPage() { buildPage(pageTabs_->currentIndex(), false); }

}  // namespace zenkora
