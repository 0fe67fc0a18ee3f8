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

    QPushButton* Button1 = nullptr;
    QLabel* Image1 = nullptr;

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    WindowSet& windows_;
};

}  // namespace zenkora
