#pragma once
// The copy wizard: one class's curriculum hours, or its lessons, given to the ticked
// classes. The opener chooses what is copied and the class copied from.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QListWidget;

namespace zenkora {

class School;
struct Platform;

class CopyWizard : public QDialog {
    Q_OBJECT
public:
    CopyWizard(School& school, Platform& platform, QWidget* owner);

    // What the wizard copies: a class's lessons or its curriculum hours.
    enum class Mode { lessons, hours };
    // What it copied when last opened; lessons before that.
    Mode mode() const { return mode_; }

    // Opens the wizard over its owner with `source` chosen as the class copied from.
    // When no item has that name, copying lessons starts from the first class and copying
    // hours from the class chosen before.
    void openToCopy(Mode mode, const QString& source);
    // Both lists offer these classes, nothing chosen and nothing ticked.
    void setClasses(const QStringList& names);

signals:
    // The curriculum hours of some classes changed.
    void curriculumChanged();
    // Lessons were replaced; `sinf` names the last class whose lessons were, for the
    // lesson list to show.
    void lessonsChanged(const QString& sinf);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    void copy();
    void tickAllTargets();
    void followTargetTicks();
    void belgilarniOchir();

    School& school_;
    Platform& platform_;
    Mode mode_ = Mode::lessons;
    QListWidget* sourceList = nullptr;
    QCheckBox* allTargetsCheck = nullptr;  // ticks all or none
    QListWidget* targetList = nullptr;     // each class with a check box
};

}  // namespace zenkora
