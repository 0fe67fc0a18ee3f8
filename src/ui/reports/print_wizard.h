#pragma once
// The print wizard: what to print, layout, choice, options, colours and format, then the
// report run with its gauge. Every report of the program starts here.
#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

#include "engine/reports/print_wizard.h"
#include "engine/reports/report_request.h"
#include "ui/platform/platform.h"
#include "ui/platform/report_output.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace zenkora {

class MainWindow;

class PrintWizard final : public QDialog {  // objectName "Form30"
    Q_OBJECT
public:
    PrintWizard(School& school, Platform& platform, MainWindow* owner);

    // A list report (modes 1..10, 15): the colour page first. `rows` carries the lists as the
    // main window shows them.
    void ruyxatUchun(int chopturi, HisobotSorovi rows);
    // A timetable report (11..13): the first page, the check list filled with every class,
    // teacher or room; `joriy` is the one its page shows.
    void jadvalUchun(int chopturi, int joriy);

    int chopturi() const { return holat_.chopturi; }
    // The folder the reports are written to.
    QString hujjatlarPapkasi() const { return papka_; }
    void setHujjatlarPapkasi(const QString& papka) { papka_ = papka; }
    ReportOutput& output() { return output_; }
    // Replaces the colour dialog (tests answer it); nullopt: cancelled.
    std::function<std::optional<QColor>(const QColor&)> rangTanlash;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Button1Click();  // Back
    void Button2Click();  // Next
    void Button4Click();  // the report run
    void chiqishda(bool band);  // the output step is under way
    void chiqishTugadi(const ReportOutput::Natija& n);
    void CheckListBox1ClickCheck();
    void CheckBox1MouseUp();
    // As wide as the longest option text of the report asks, never narrower than at start.
    void kenglikniMoslash();
    void rangniTanla(int k);
    void sahifaniKursat();
    QColor rang(int k) const;
    void setRang(int k, const QColor& c);
    std::vector<std::string> tanlanganNomlar(bool hammasi) const;

    School& school_;
    Platform& platform_;
    MainWindow* owner_;
    ReportOutput output_;
    QString papka_;
    UstaHolati holat_;
    HisobotSorovi qatorlar_;
    std::vector<int> tanlanganlar_;
    int joriy_ = 0;
    bool sichqoncha_ = false;
    bool chiqishda_ = false;

    QStackedWidget* sahifalar_ = nullptr;
    std::array<QWidget*, 7> TabbedNotebook{};  // pages 1..6
    QLabel* Panel2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    std::array<QRadioButton*, 3> nima_{};
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    std::array<QRadioButton*, 3> kurinish_{};
    QLabel* Panel3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    std::array<QLabel*, 4> Shape{};  // 1..3
    std::array<QToolButton*, 4> SpeedButton{};  // 1..3
    QRadioButton *rangli_ = nullptr, *oqQora_ = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
};

}  // namespace zenkora
