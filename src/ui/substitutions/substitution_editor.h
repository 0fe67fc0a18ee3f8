#pragma once
// The substitution editor: who stood in for one group of one lesson on a date, with the
// list of possible substitutes built by one of seven filters.
#include <QDialog>
#include <string>

#include "engine/substitutions/substitution_slot.h"
#include "ui/widgets/editor_mode.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

class DateBox;
struct Platform;

class SubstitutionEditor : public QDialog {  // objectName "Form28"
    Q_OBJECT
public:
    SubstitutionEditor(School& school, Platform* platform, QWidget* owner);

    // What OK does: append a new record, or overwrite the one being changed.

    // A new substitution for group `guruh` of lesson `dars` placed at (kun, soat), picked
    // over the half `xaftaturi` (1 odd, 2 even, 3 both): the grids' "O'rniga qo'yish".
    void openToAdd(int dars, int guruh, int kun, int soat, int xaftaturi);
    // Changes stored record `zamen`.
    void openToChange(int zamen);

    // The names offered as the new subject and as the new room, after a dash for none;
    // nothing is selected.
    void setSubjects(const QStringList& names);
    void setRooms(const QStringList& names);

signals:
    void saved();  // a record was written

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void listSubstitutes();
    void saveSubstitution();
    // True when `question` is empty or the user answers it by storing the date as it is.
    bool dateAgreed(const std::string& question);
    void cancel();
    void showFields(const ZamenOynasi& o);
    void showCaption(const std::string& caption);
    void listRooms(const std::string& selected);
    Xafta xafta() const;

    School& school_;
    Platform* platform_;
    EditorMode mode_ = EditorMode::adding;
    int changedRecord_ = 0;  // the record OK overwrites in EditorMode::changingOne
    ZamenJoyi place_;
    int oldRoom_ = 0;
    double openedSana_ = 0;        // the date the window opened with
    double openedPickerSana_ = 0;  // that date as the picker shows it

    QLabel* titleLabel = nullptr;
    QToolButton* closeButton = nullptr;
    QLineEdit* dayEdit = nullptr;
    QLineEdit* periodEdit = nullptr;
    QLineEdit* oldTeacherEdit = nullptr;
    QLineEdit* oldSubjectEdit = nullptr;
    QLineEdit* oldRoomEdit = nullptr;
    DateBox* dateEdit = nullptr;
    QComboBox* weekCombo = nullptr;
    QComboBox* substituteCombo = nullptr;
    QComboBox* newSubjectCombo = nullptr;
    QComboBox* newRoomCombo = nullptr;
    QGroupBox* filterGroup = nullptr;
    QButtonGroup* filterButtons = nullptr;
    QPlainTextEdit* noteView = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

}  // namespace zenkora
