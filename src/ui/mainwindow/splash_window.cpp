#include "ui/mainwindow/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "ui/platform/window_shape.h"
#include "ui/widgets/artwork.h"
#include "engine/school/school.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {
constexpr int splashWidth = 373;
constexpr int splashHeight = 192;
}  // namespace

SplashWindow::SplashWindow(School& school) : QWidget(nullptr, Qt::FramelessWindowHint), school_(school) {
    setObjectName("Form1");
    setWindowTitle(q(school.tx().shell.dasturNomi));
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
    // Every window set its own pictures and grids when it was made; the splash stays up
    // until the eighth tick all the same, so the start looks as it always has.
    case 8: handOverToMainWindow(); break;
    case 10: tickCount = 9; break;
    default: break;  // the splash simply stays on screen
    }
}

void SplashWindow::resetDocument() {
    School& school = school_;
    school.uzgardi = 0;
    school.nomsiz = 1;
    school.jadvalnomi = school.tx().shell.yangiHujjatNomi;
    mainWindow_->updateCaption();
    Sozlamalar& s = school.sozlamalar;
    s.ishkuni = 6;
    s.navbatsoni = 1;
    s.navbatboshi1 = 1;
    s.navbatboshi2 = 5;
    s.navbatboshi3 = 9;
    s.navbatdarslar = 6;
}

void SplashWindow::finishMainWindow() { mainWindow_->finishStartup(); }

void SplashWindow::handOverToMainWindow() {
    hide();
    // Never shown again: its picture and drawing buffer would stay for the whole run.
    picture_->clear();
    destroy();
    mainWindow_->show();
}

void SplashWindow::showEvent(QShowEvent* e) {
    // Painted when first shown, not by a window set that never shows it.
    if (picture_->pixmap().isNull()) picture_->setPixmap(splashPicture(school_.tx(), QSize(splashWidth, splashHeight)));
    QWidget::showEvent(e);
}

void SplashWindow::stopTicks() { tickTimer_->stop(); }

}  // namespace zenkora
