#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace zenkora {

struct Platform;
struct Texts;

// The about window: borderless, closed by Enter or Escape through a button that sits
// below the visible part of the window.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const Texts& tx, Platform& platform, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void closeWindow();

    Platform& platform_;
    QPushButton* closeButton_ = nullptr;
    QLabel* picture_ = nullptr;
};

}  // namespace zenkora
