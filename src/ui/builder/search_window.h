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
    int searchCount() const { return searchCount_; }

signals:
    // The school's timetable was replaced by a trial.
    void committed();
    // The window was closed; the main window shows the school as it is now.
    void closed();

private:
    void showOpeningState();
    void endSession();
    void startSearch();
    void stopSearch();
    void acceptWaitingTrial();
    void searchStep();  // one construction per tick
    void tickClock();

    void trialFinished();
    void showAccepted();
    void showTrial();
    void showStatus(int32_t sinfqolgan);
    void sayStopped();
    void colour(QWidget* w, bool good);
    void commitTrial();
    SearchMode mode() const;

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    School& school_;
    Platform& platform_;
    Confirm confirm_;
    std::unique_ptr<SearchSession> session_;
    int searchCount_ = 0;
    bool trialWaiting_ = false;  // a constructed trial waits in the builder
    bool stopped_ = false;       // the search was halted; no later trial rewrites the status until the next Start
    QElapsedTimer clock_;        // since Start
    QString timeText_ = QStringLiteral("00:00:00");

    std::array<QLineEdit*, 14> penaltyEdits{};  // 1..13
    QLineEdit *valueEdit = nullptr, *statusEdit = nullptr;
    QGroupBox *classesGroup = nullptr, *teachersGroup = nullptr, *hygieneGroup = nullptr;
    QLabel *titleLabel = nullptr, *iconLabel = nullptr, *timeLabel = nullptr, *countLabel = nullptr;
    QComboBox* modeCombo = nullptr;
    QToolButton *startButton = nullptr, *stopButton = nullptr, *acceptButton = nullptr, *closeButton = nullptr;
    QPushButton* exitButton = nullptr;
    QTimer *searchTimer = nullptr, *clockTimer = nullptr;
};

}  // namespace zenkora
