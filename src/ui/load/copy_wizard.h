#pragma once
// The copy wizard: one class's curriculum hours, or its lessons, given to the ticked
// classes. The opener chooses what is copied and the class copied from.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zenkora {

class WindowSet;

class CopyWizard : public QDialog {
    Q_OBJECT
public:
    explicit CopyWizard(WindowSet& windows);

    // What the wizard copies: 1 the curriculum hours, 0 the lessons.
    uint8_t nusxarejim = 0;

    // Opens the wizard over the main window with `manba` chosen as the class copied from.
    // When no item has that name, copying lessons starts from the first class and copying
    // hours from the class chosen before.
    void ochish(uint8_t rejim, const QString& manba);

    QLabel* Panel1 = nullptr;              // caption strip
    QToolButton* SpeedButton1 = nullptr;   // close button
    QLabel* Label1 = nullptr;              // "Sinfdan"
    QListWidget* ListBox1 = nullptr;       // the class copied from
    QCheckBox* CheckBox1 = nullptr;        // "Sinf(lar)ga": ticks all or none
    QListWidget* CheckListBox1 = nullptr;  // the classes copied to, each with a check box
    QPushButton* Button1 = nullptr;        // "Nusxalash"
    QPushButton* Button2 = nullptr;        // "Chiqish"

    void Button1Click();
    void CheckBox1MouseUp();
    void CheckListBox1ClickCheck();

signals:
    // The curriculum hours of some classes changed.
    void rejaOzgardi();
    // Lessons were replaced; `sinf` names the last class whose lessons were, for the
    // lesson list to show.
    void darslarOzgardi(const QString& sinf);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    void belgilarniOchir();

    WindowSet& windows_;
};

}  // namespace zenkora
