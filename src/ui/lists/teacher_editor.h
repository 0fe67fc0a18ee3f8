#pragma once
// The teacher editor: adds a teacher for every name of its comma-separated name box, or
// changes the one teacher chosen in the teacher list, asking through the
// change-confirmation window before an edit takes placed lessons out of the timetable.
#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace zenkora {

class ChangeConfirmationWindow;
class IshVaqtiAsboblari;
class MainWindow;
class School;
class WindowSet;
struct UstozMalumot;

class TeacherEditor : public QDialog {  // objectName "Form4"
    Q_OBJECT
public:
    explicit TeacherEditor(School& school, QWidget* parent = nullptr);
    // As one of the program's window set.
    explicit TeacherEditor(WindowSet& w);

    // The window that shows its messages and the one that confirms removals.
    void setWindows(MainWindow* main, ChangeConfirmationWindow* confirmation);

    // Opened by the Add command: every working day fully working, the pick lists on their
    // first item, "Toq=Juft" ticked.
    void qushish();
    // Opened for teacher `t` (the current row of the teacher list).
    void uzgartirish(int t);
    // The list entry dialog's lines joined onto the name box.
    void ruyxatniOlish(const QStringList& qatorlar);
    int taxrir() const { return taxrir_; }

    std::array<QCheckBox*, 7> CheckBox{};  // 1..6: Monday..Saturday; element 0 unused
    // The settings window's working days as shown: which methodical days can be chosen.
    void ishKunlariKursatildi(int kunlar);
    // A change of a methodical-day box, ticked or not, makes the whole day working again.
    void CheckBoxClick(int kun);

    QLabel* Panel1 = nullptr;              // caption strip
    QToolButton* SpeedButton7 = nullptr;   // close button on the strip
    QTabWidget* PageControl1 = nullptr;    // main data, personal data
    QLineEdit* Edit1 = nullptr;            // name(s)
    QToolButton* SpeedButton5 = nullptr;   // the list entry dialog
    QLineEdit* Edit2 = nullptr;            // position
    QComboBox* ComboBox1 = nullptr;        // main subject
    QComboBox* ComboBox2 = nullptr;        // own room
    QCheckBox* CheckBox9 = nullptr;        // gaps allowed
    QTableWidget* StringGrid1 = nullptr;   // odd-week working time
    QTableWidget* StringGrid2 = nullptr;   // even-week working time
    IshVaqtiAsboblari* ishVaqti = nullptr;  // pencils, copies, "Toq=Juft" (CheckBox8)
    QLineEdit* Edit3 = nullptr;  // address
    QLineEdit* Edit4 = nullptr;  // house number
    QComboBox* ComboBox3 = nullptr;  // gender
    QDateEdit* DateTimePicker1 = nullptr;  // birth date
    QLineEdit* Edit5 = nullptr;  // nationality
    QComboBox* ComboBox4 = nullptr;  // education
    QLineEdit* Edit6 = nullptr;  // school finished
    QLineEdit* Edit7 = nullptr;  // year finished
    QSpinBox* SpinEdit1 = nullptr;  // years of work
    QLineEdit* Edit8 = nullptr;  // home phone
    QLineEdit* Edit9 = nullptr;  // mobile phone
    QLineEdit* Edit10 = nullptr;  // e-mail
    QPlainTextEdit* Memo1 = nullptr;  // description
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // leave

signals:
    void qatorQushildi(int ustoz);
    void qatorUzgardi(int ustoz, const QString& eski);  // the row named `eski` shows teacher `ustoz` now
    void sanoqUzgardi();  // the teacher count to the status bar
    void yopildi();       // the teacher pick lists are refilled
    void ruyxatKiritish();  // the list entry dialog is asked for
    void ruyxatniBushat();  // the list entry dialog's text is done with

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();
    void Button2Click();
    bool qushishQadami();
    bool uzgartirishQadami();
    void shaxsiyniTozalash();
    UstozMalumot malumot() const;
    int xabar(const std::string& matn, int kind, unsigned buttons, const std::vector<std::string>& captions);

    School& school_;
    MainWindow* main_ = nullptr;
    ChangeConfirmationWindow* tasdiq_ = nullptr;
    int taxrir_ = 0;
    int joriy_ = 0;  // the teacher being changed
    // The gender the teacher had when opened, and the box's choice for it: a document of the
    // other edition keeps its own word unless the user picks another gender.
    std::string storedGender_;
    int shownGender_ = -1;
};

}  // namespace zenkora
