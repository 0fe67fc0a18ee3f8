#pragma once
// The curriculum update: every class takes the state-standard hours of its grade. Offers
// the state-standard editor itself.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zenkora {

class School;
class StandardCurriculumEditor;
struct Platform;

class CurriculumUpdateWindow : public QDialog {
    Q_OBJECT
public:
    CurriculumUpdateWindow(School& school, Platform& platform, QWidget* owner);

    // The state-standard editor it offers; it is owned by this window.
    void setStandardEditor(StandardCurriculumEditor* editor) { standardEditor_ = editor; }
    // Opens the state-standard editor over this window.
    void openStandardEditor();
    // Every class's curriculum from the state standard, then the window closes.
    void updateFromStandard();
    void decline();

signals:
    // The curriculum was replaced by the state standard.
    void rejaOzgardi();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* pictureLabel = nullptr;
    QLabel* questionLabel = nullptr;
    QPushButton* standardButton = nullptr;  // "DTS"
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;
    School& school_;
    Platform& platform_;
    StandardCurriculumEditor* standardEditor_ = nullptr;
};

}  // namespace zenkora
