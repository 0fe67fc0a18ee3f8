#pragma once
// The lock wizard: locks, unlocks or erases the placed lessons of the whole school or of
// chosen classes, teachers, days, rooms or subjects. Step 1 picks the scope, step 2 the
// items; "Bajarish" asks and runs. The mode is the title strip's text.
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

#include "engine/editing/lock_wizard.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zenkora {

class School;
struct Platform;

class LockWizard : public QDialog {
    Q_OBJECT
public:
    LockWizard(School& school, Platform& platform, QWidget* owner);

    // The names of a scope's items as the lists page shows them, in its present order,
    // when that list holds at least `count` rows; else nothing, and the table order
    // stands in.
    using ListedNames = std::function<QStringList(UstaDoirasi scope, int count)>;
    void setListedNames(ListedNames names) { listedNames_ = std::move(names); }

    // Opens the wizard over its owner in a mode, on step 1.
    void start(UstaRejimi rejim);
    UstaRejimi mode() const { return mode_; }

signals:
    // The wizard ran: placed lessons were locked, unlocked or erased.
    void placementsChanged();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // "Olg'a >" goes on to the items of the scope; "Bajarish" asks and runs.
    void forward();
    void back();
    void itemTicked();
    void tickAll();
    UstaDoirasi scope() const;
    void showItemsStep();
    void run();
    void reset();

    QLabel* titleStrip = nullptr;  // the mode
    QToolButton* closeButton = nullptr;
    QTabWidget* scopeStep = nullptr;
    std::array<QRadioButton*, 7> scopeButtons{};  // 1..6
    QTabWidget* itemsStep = nullptr;
    QCheckBox* allItemsBox = nullptr;
    QListWidget* itemList = nullptr;
    QLabel* arrowLabel = nullptr;
    QLabel* chosenLabel = nullptr;
    QListWidget* chosenList = nullptr;
    QPushButton* forwardButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* backButton = nullptr;

    School& school_;
    Platform& platform_;
    ListedNames listedNames_;
    UstaRejimi mode_ = UstaRejimi::qulflash;
};

}  // namespace zenkora
