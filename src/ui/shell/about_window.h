#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace zenkora {

class Windows;

// The about window: borderless, closed by Enter or Escape through a button that sits
// below the visible part of the window.
class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(Windows& windows);

    QPushButton* Button1 = nullptr;
    QLabel* Image1 = nullptr;

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    Windows& windows_;
};

}  // namespace zenkora
