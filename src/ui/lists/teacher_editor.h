#pragma once
// The teacher editor's controls that the settings drive: the six methodical-day
// boxes and the two working-time grids they touch. The rest of the editor grows
// around them.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace zenkora {

class School;
class WindowSet;

class TeacherEditor : public QDialog {
    Q_OBJECT
public:
    explicit TeacherEditor(School& school, QWidget* parent = nullptr);
    // As one of the program's window set.
    explicit TeacherEditor(WindowSet& w);

    std::array<QCheckBox*, 7> CheckBox{};  // 1..6: Monday..Saturday; element 0 unused
    // The settings window's working days as shown: which methodical days can be chosen.
    void ishKunlariKursatildi(int kunlar);
    QTableWidget* StringGrid1 = nullptr;   // odd-week working time
    QTableWidget* StringGrid2 = nullptr;   // even-week working time
    QComboBox* ComboBox1 = nullptr;        // main subject
    QComboBox* ComboBox2 = nullptr;        // own room

    // A change of a methodical-day box, ticked or not, makes the whole day working again.
    void CheckBoxClick(int kun);
};

}  // namespace zenkora
