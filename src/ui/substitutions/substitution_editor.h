#pragma once
// The substitution editor: who stood in for one group of one lesson on a date, with the
// list of possible substitutes built by one of seven filters.
#include <QDialog>

#include "engine/substitutions/substitution_slot.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

struct Platform;
class MainWindow;

class SubstitutionEditor : public QDialog {  // objectName "Form28"
    Q_OBJECT
public:
    SubstitutionEditor(School& school, Platform* platform, MainWindow* owner);

    // A new substitution for group `guruh` of lesson `dars` placed at (kun, soat), picked
    // over the half `xaftaturi` (1 odd, 2 even, 3 both): the grids' "O'rniga qo'yish".
    void openFor(int dars, int guruh, int kun, int soat, int xaftaturi);
    // Changes stored record `zamen`.
    void edit(int zamen);

    // The pick lists that the subject and room refills fill.
    QComboBox* ComboBox2 = nullptr;  // the new subject
    QComboBox* ComboBox3 = nullptr;  // the new room

signals:
    void saved();  // a record was written

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void RadioGroup1Click();
    void ComboBox4Change();
    void Button1Click();
    void Button2Click();
    void kursat(const ZamenOynasi& o);
    void xonalarniQurish(const std::string& tanlash);
    Xafta xafta() const;

    School& school_;
    Platform* platform_;
    MainWindow* owner_;
    uint8_t taxrir_ = 0;   // 0: OK appends, 1: OK overwrites joriyzamen_
    int joriyzamen_ = 0;
    ZamenJoyi joy_;
    int eskiXona_ = 0;

    QLabel* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* filtrlar_ = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

}  // namespace zenkora
