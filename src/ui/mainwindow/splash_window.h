#pragma once
#include <QWidget>
#include <string>

class QLabel;
class QTimer;

namespace zenkora {

class WindowSet;

// The splash window: shown while the program starts, then hidden but kept as the
// application's main window (closing it ends the run). Its 100 ms timer finishes the
// start-up one step per tick and then idles. It also carries the interface sounds.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(WindowSet& windows);

    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The tick counter: after the tenth tick it alternates between 9 and 10.
    uint8_t taymersanoq = 0;

    // The interface sounds and the beep: silent unless sounds are on.
    void beeb();
    void moynachiq();  // a window is shown
    void mciqish();    // a window is closed
    void mtushdi();    // records confirmed or created in bulk
    void mudalit();    // records deleted
    void mclick();     // a click in a picker grid
    void mmhmm();      // a page, tab or filter switch

    // Names equal regardless of letter case, Latin and Cyrillic alike.
    static bool matnbirxil(const std::string& a, const std::string& b);

public slots:
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void tick1();
    void tick2();
    void tick3();
    void tick4();
    void tick8();

    WindowSet& windows_;
};

}  // namespace zenkora
