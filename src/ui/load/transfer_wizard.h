#pragma once
// The lesson-transfer wizard: the chosen lessons handed to another teacher, keeping their
// rooms or taking a new room choice. The opener names the lessons and the list's filter.
#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

class WindowSet;

class TransferWizard : public QDialog {
    Q_OBJECT
public:
    explicit TransferWizard(WindowSet& windows);

    // Opens the wizard over the main window for lessons `darslar`. `ustozFiltri` is the text
    // of the lesson list's teacher filter while that filter is shown (empty otherwise);
    // `fanFiltri` tells that the subject filter is shown.
    void ochish(const std::vector<int>& darslar, const QString& ustozFiltri, bool fanFiltri);

    // The room choice: the names of the rooms the transferred group takes when the rooms
    // are not kept (none: no attached room). Kept between openings.
    QStringList xonatanlov;

    QLabel* Panel2 = nullptr;             // caption strip
    QToolButton* SpeedButton1 = nullptr;  // close button
    QComboBox* ComboBox1 = nullptr;       // the new teacher
    QGroupBox* GroupBox1 = nullptr;       // "O'quv xona"
    QCheckBox* CheckBox1 = nullptr;       // keep the rooms
    QLineEdit* Edit1 = nullptr;           // the room choice as text; a click asks for the room picker
    QPushButton* Button1 = nullptr;       // "Ok"
    QPushButton* Button2 = nullptr;       // "Chiqish"

    void ComboBox1Change();
    void CheckBox1Click();
    void Button1Click();

public slots:
    // The room picker's answers while it serves this wizard: the room choice after every
    // click, and the room field's text when the picker chooses (not when it is cancelled).
    void xonalarTanlandi(const QStringList& nomlar);
    void xonaMatni(const QString& matn);

signals:
    // Lessons changed teacher (and maybe rooms).
    void darslarOzgardi();
    // Edit1 was clicked: the room picker is to be opened for this wizard.
    void xonaTanlashSorovi();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowSet& windows_;
    std::vector<int> darslar_;
    QString ustozFiltri_;
    bool fanFiltri_ = false;
};

}  // namespace zenkora
