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

class PrintWizard final : public QDialog {  // objectName "Form30"
    Q_OBJECT
public:
    PrintWizard(School& school, Platform& platform, QWidget* owner);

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

private:
    void goBack();
    void goNext();
    void runReport();
    void setOutputBusy(bool band);  // the output step is under way
    void outputFinished(const ReportOutput::Natija& n);
    // A run that failed: says why, and leaves the wizard on its format page ready for another.
    void warnAndStay(const std::string& xabar);
    // The chosen list shows the ticked items; the tick-all box follows it.
    void showCheckedItems();
    // The tick-all box, clicked with the mouse: every item ticked or none.
    void checkAllItems();
    // As wide as the longest option text of the report asks, never narrower than at start.
    void fitWidthToOptions();
    void chooseColour(int k);
    void showCurrentPage();
    QColor swatchColour(int k) const;
    void setSwatchColour(int k, const QColor& c);
    std::vector<std::string> chosenNames(bool hammasi) const;

    School& school_;
    Platform& platform_;
    ReportOutput output_;
    QString papka_;
    UstaHolati holat_;
    HisobotSorovi qatorlar_;
    std::vector<int> tanlanganlar_;
    int joriy_ = 0;
    bool pressedByMouse_ = false;
    bool outputBusy_ = false;

    QStackedWidget* pageStack_ = nullptr;
    std::array<QWidget*, 7> pages_{};  // pages 1..6
    QLabel* titleLabel_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QGroupBox* whatGroup_ = nullptr;         // what to print: all, several, the one shown
    std::array<QRadioButton*, 3> whatRadios_{};
    QPlainTextEdit* whatNote_ = nullptr;
    QGroupBox* layoutGroup_ = nullptr;
    std::array<QRadioButton*, 3> layoutRadios_{};
    QLabel* choiceHeading_ = nullptr;
    QCheckBox* allCheck_ = nullptr;
    QListWidget* choiceList_ = nullptr;
    QListWidget* chosenList_ = nullptr;
    // Period times, the room column (rooms: subject names), and teachers or subjects.
    QCheckBox *timesCheck_ = nullptr, *roomsCheck_ = nullptr, *extraCheck_ = nullptr;
    std::array<QLabel*, 4> colourSwatches_{};  // 1..3
    std::array<QToolButton*, 4> colourButtons_{};  // 1..3
    QRadioButton *colourRadio_ = nullptr, *blackWhiteRadio_ = nullptr;
    QRadioButton *htmlRadio_ = nullptr, *wordRadio_ = nullptr, *excelRadio_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton *backButton_ = nullptr, *nextButton_ = nullptr, *exitButton_ = nullptr, *printButton_ = nullptr;
};

}  // namespace zenkora
