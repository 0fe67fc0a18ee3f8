#include "ui/mainwindow/splash_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include "ui/builder/search_window.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/reports/print_wizard.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/transfer_wizard.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/artwork.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {
constexpr int splashWidth = 373;
constexpr int splashHeight = 192;
}  // namespace

SplashWindow::SplashWindow(WindowSet& windows) : QWidget(nullptr, Qt::FramelessWindowHint), windows_(windows) {
    setObjectName("Form1");
    setWindowTitle(q(windows.school.tx().shell.dasturNomi));
    setFixedSize(splashWidth, splashHeight);
    picture_ = new QLabel(this);
    picture_->setObjectName("Image1");
    picture_->setGeometry(0, 0, splashWidth, splashHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    shapeWindow();

    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName("Timer1");
    tickTimer_->setInterval(100);
    connect(tickTimer_, &QTimer::timeout, this, &SplashWindow::tick);
    tickTimer_->start();
}

void SplashWindow::shapeWindow() {
    setRoundedShape(this, splashWidth + 1, splashHeight + 1, 98);
    moveWindowByPressing(picture_);
}

void SplashWindow::tick() {
    ++tickCount;
    switch (tickCount) {
    case 1: resetDocument(); break;
    case 2: finishMainWindow(); break;
    case 3: fillWorkingTimeGrids(); break;
    case 4: shareButtonPictures(); break;
    case 8: handOverToMainWindow(); break;
    case 10: tickCount = 9; break;
    default: break;  // the splash simply stays on screen
    }
}

void SplashWindow::resetDocument() {
    School& school = windows_.school;
    school.uzgardi = 0;
    school.nomsiz = 1;
    school.jadvalnomi = school.tx().shell.yangiHujjatNomi;
    windows_.mainWindow->updateCaption();
    Sozlamalar& s = school.sozlamalar;
    s.ishkuni = 6;
    s.navbatsoni = 1;
    s.navbatboshi1 = 1;
    s.navbatboshi2 = 5;
    s.navbatboshi3 = 9;
    s.navbatdarslar = 6;
}

void SplashWindow::finishMainWindow() { windows_.mainWindow->finishStartup(); }

void SplashWindow::fillWorkingTimeGrids() {
    // The working-time grids of the class and teacher editors.
    const Texts& tx = windows_.school.tx();
    struct Grid {
        QWidget* window;
        const char* name;
        const char* sunday;  // what the Sunday column holds
    };
    const Grid grids[] = {{windows_.classEditor, "StringGrid2", " "},
                          {windows_.classEditor, "StringGrid3", " "},
                          {windows_.teacherEditor, "StringGrid1", ""},
                          {windows_.teacherEditor, "StringGrid2", ""}};
    for (const Grid& g : grids) {
        auto* grid = g.window ? g.window->findChild<QTableWidget*>(g.name) : nullptr;
        if (!grid) continue;
        if (grid->rowCount() < 15) grid->setRowCount(15);
        if (grid->columnCount() < 8) grid->setColumnCount(8);
        auto put = [grid](int col, int row, const QString& text) {
            QTableWidgetItem* item = grid->item(row, col);
            if (!item) grid->setItem(row, col, item = new QTableWidgetItem);
            item->setText(text);
        };
        put(0, 0, "  #");
        for (int r = 1; r <= 14; ++r) put(0, r, QString::number(r).rightJustified(3, ' '));
        for (int c = 1; c <= 7; ++c) put(c, 0, " " + q(tx.qisqakunnomlari[c]));
        for (int r = 1; r <= 14; ++r) put(7, r, g.sunday);
        grid->viewport()->setCursor(Qt::PointingHandCursor);
    }
}

void SplashWindow::shareButtonPictures() {
    // One picture serves every button of one kind.
    struct Copy {
        QWidget* from;
        const char* source;
        std::vector<std::pair<QWidget*, const char*>> to;
    };
    WindowSet& w = windows_;
    QWidget* f2 = w.mainWindow;
    auto frame = [f2](std::initializer_list<const char*> names) {
        std::vector<std::pair<QWidget*, const char*>> out;
        for (const char* n : names) out.emplace_back(f2, n);
        return out;
    };
    const std::vector<Copy> copies = {
        {f2, "SpeedButton4", frame({"SpeedButton1", "SpeedButton46"})},
        {f2, "SpeedButton5", frame({"SpeedButton3", "SpeedButton47"})},
        {f2, "SpeedButton6", frame({"SpeedButton2", "SpeedButton48"})},
        {f2, "SpeedButton10",
         frame({"SpeedButton11", "SpeedButton49", "SpeedButton19", "SpeedButton29", "SpeedButton50", "SpeedButton25"})},
        {f2, "SpeedButton17", frame({"SpeedButton18", "SpeedButton45", "SpeedButton51"})},
        {f2, "SpeedButton20", frame({"SpeedButton42", "SpeedButton30"})},
        {f2, "SpeedButton27", frame({"SpeedButton41", "SpeedButton32"})},
        {f2, "SpeedButton26", frame({"SpeedButton31", "SpeedButton40"})},
        {w.classEditor, "SpeedButton7",
         {{w.teacherEditor, "SpeedButton7"},
          {w.subjectEditor, "SpeedButton2"},
          {w.roomEditor, "SpeedButton2"},
          {w.lessonEditor, "SpeedButton3"},
          {w.copyWizard, "SpeedButton1"},
          {w.pupilEditor, "SpeedButton2"},
          {w.standardCurriculumEditor, "SpeedButton1"},
          {w.builderWindow, "SpeedButton4"},
          {w.lessonTimesWindow, "SpeedButton1"},
          {w.lockWizard, "SpeedButton1"},
          {w.transferWizard, "SpeedButton1"},
          {w.substitutionEditor, "SpeedButton1"},
          {w.printWizard, "SpeedButton4"},
          {w.coloursWindow, "SpeedButton1"},
          {w.settingsWindow, "SpeedButton4"}}},
    };
    for (const Copy& c : copies) {
        auto* source = c.from ? c.from->findChild<QAbstractButton*>(c.source) : nullptr;
        if (!source || source->icon().isNull()) continue;
        for (const auto& [window, name] : c.to)
            if (auto* target = window ? window->findChild<QAbstractButton*>(name) : nullptr)
                target->setIcon(source->icon());
    }
}

void SplashWindow::handOverToMainWindow() {
    hide();
    // Never shown again: its picture and drawing buffer would stay for the whole run.
    picture_->clear();
    destroy();
    windows_.mainWindow->show();
}

void SplashWindow::showEvent(QShowEvent* e) {
    // Painted when first shown, not by a window set that never shows it.
    if (picture_->pixmap().isNull()) picture_->setPixmap(splashPicture(windows_.school.tx(), QSize(splashWidth, splashHeight)));
    QWidget::showEvent(e);
}

void SplashWindow::stopTicks() { tickTimer_->stop(); }

void SplashWindow::beep() { windows_.platform.sounds.beep(); }
void SplashWindow::playWindowShown() { windows_.platform.sounds.play(Sound::oynachiq); }
void SplashWindow::playWindowClosed() { windows_.platform.sounds.play(Sound::ciqish); }
void SplashWindow::playConfirmed() { windows_.platform.sounds.play(Sound::tushdi); }
void SplashWindow::playDeleted() { windows_.platform.sounds.play(Sound::udalit); }
void SplashWindow::playClick() { windows_.platform.sounds.play(Sound::click); }
void SplashWindow::playSwitch() { windows_.platform.sounds.play(Sound::mhmm); }

}  // namespace zenkora
