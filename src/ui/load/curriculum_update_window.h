#pragma once
// The curriculum update: every class takes the state-standard hours of its grade. Offers
// the state-standard editor itself.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zenkora {

class WindowSet;

class CurriculumUpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit CurriculumUpdateWindow(WindowSet& windows);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // "DTS"
    QPushButton* Button2 = nullptr;  // "Ha"
    QPushButton* Button3 = nullptr;  // "Yo'q"

    void Button1Click();
    void Button2Click();
    void Button3Click();

signals:
    // The curriculum was replaced by the state standard.
    void rejaOzgardi();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WindowSet& windows_;
};

}  // namespace zenkora
