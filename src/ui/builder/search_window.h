#pragma once
// The search window: the accepted timetable's penalties, Start and Stop of the automatic
// builder in one of two modes, the scores of every trial beside the accepted ones, and
// Accept, which puts a waiting trial into the school's timetable.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/builder/timetable_builder.h"
#include "engine/school/school.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace zenkora {

struct Platform;
class SearchSession;

class SearchWindow final : public QDialog {  // objectName "Form18"
    Q_OBJECT
public:
    // Asks a yes-or-no question with the two captions given; true for the first.
    using Confirm = std::function<bool(const std::string& question, const std::string& yes, const std::string& no)>;

    SearchWindow(School& school, Platform& platform, QWidget* owner);
    ~SearchWindow() override;

    // How a worse trial's acceptance is confirmed; without one it is refused.
    void setConfirm(Confirm c) { confirm_ = std::move(c); }

    // The launch: the builder's work list, trial grids and counters are made from the
    // school as it is now. The caller then shows the window over the main window.
    void launch();

    // The search's state, for whoever shows it: 0 none, otherwise constructions + 1.
    int izlashsanoq() const { return izlashsanoq_; }

signals:
    // The school's timetable was replaced by a trial.
    void committed();
    // The window was closed; the main window shows the school as it is now.
    void closed();

private:
    void FormShow();
    void FormClose();
    void SpeedButton1Click();  // Start
    void SpeedButton2Click();  // Stop
    void SpeedButton3Click();  // Accept
    void Timer1Timer();        // one construction per tick
    void Timer2Timer();        // the clock

    void trialFinished();
    void showAccepted();
    void showTrial();
    void showStatus(int32_t sinfqolgan);
    void colour(QWidget* w, bool good);
    void acceptTrial();
    SearchMode mode() const;

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    School& school_;
    Platform& platform_;
    Confirm confirm_;
    std::unique_ptr<SearchSession> session_;
    int izlashsanoq_ = 0;
    bool sinovBor_ = false;  // a constructed trial waits in the builder
    QElapsedTimer soat_;     // since Start
    QString vaqtmatni_ = QStringLiteral("00:00:00");

    std::array<QLineEdit*, 16> Edit{};  // 1..15
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    QLabel *Panel2 = nullptr, *Image1 = nullptr, *StaticText1 = nullptr, *StaticText2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;
};

}  // namespace zenkora
