#pragma once
// The lock wizard: locks, unlocks or erases the placed lessons of the whole school or of
// chosen classes, teachers, days, rooms or subjects. Step 1 picks the scope, step 2 the
// items; "Bajarish" asks and runs. The mode is the title strip's text.
#include <QDialog>
#include <array>

#include "engine/editing/lock_wizard.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zenkora {

class WindowSet;

class LockWizard : public QDialog {
    Q_OBJECT
public:
    explicit LockWizard(WindowSet& windows);

    // Opens the wizard over the main window in a mode, on step 1.
    void ochish(UstaRejimi rejim);
    UstaRejimi rejim() const { return rejim_; }

    QLabel* Panel1 = nullptr;  // title strip: the mode
    QToolButton* SpeedButton1 = nullptr;
    QTabWidget* TabControl1 = nullptr;  // step 1
    std::array<QRadioButton*, 7> RadioButton{};  // 1..6
    QTabWidget* TabControl2 = nullptr;  // step 2
    QCheckBox* CheckBox1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Olg'a >" / "Bajarish"
    QPushButton* Button2 = nullptr;  // "Chiqish"
    QPushButton* Button3 = nullptr;  // "< Ortga"

    void Button1Click();
    void Button3Click();
    void CheckListBox1ClickCheck();
    void CheckBox1MouseUp();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    UstaDoirasi doira() const;
    void ikkinchiQadam();
    void bajarish();
    void tiklash();

    WindowSet& windows_;
    UstaRejimi rejim_ = UstaRejimi::qulflash;
};

}  // namespace zenkora
