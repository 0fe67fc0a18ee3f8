#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace zenkora {

class WindowSet;

// The about window: borderless, closed by Enter or Escape through a button that sits
// below the visible part of the window.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(WindowSet& windows);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void closeWindow();

    WindowSet& windows_;
    QPushButton* closeButton_ = nullptr;
    QLabel* picture_ = nullptr;
};

}  // namespace zenkora
