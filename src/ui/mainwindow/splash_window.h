#pragma once
#include <QWidget>
#include <string>

class QLabel;
class QTimer;

namespace zenkora {

class MainWindow;
class School;

// The splash window: shown while the program starts, then hidden but kept as the
// application's main window (closing it ends the run). Its 100 ms timer finishes the
// start-up one step per tick and then idles. It touches no other window's controls:
// each window sets its own pictures and grids when it is made.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(School& school);
    // The window the start-up finishes and hands over to; made after the splash.
    void setMainWindow(MainWindow* mainWindow) { mainWindow_ = mainWindow; }

    // The tick counter: after the tenth tick it alternates between 9 and 10.
    uint8_t tickCount = 0;
    // Stops the ticks, leaving the start-up where it is.
    void stopTicks();

public slots:
    // One step of the start-up, run every 100 ms.
    void tick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void shapeWindow();
    void resetDocument();
    void finishMainWindow();
    void handOverToMainWindow();

    School& school_;
    MainWindow* mainWindow_ = nullptr;
    QLabel* picture_ = nullptr;
    QTimer* tickTimer_ = nullptr;
};

}  // namespace zenkora
