#pragma once
// The lesson-transfer wizard: the chosen lessons handed to another teacher, keeping their
// rooms or taking a new room choice. The opener names the lessons and the list's filter.
#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zenkora {

class School;
struct Platform;

class TransferWizard : public QDialog {
    Q_OBJECT
public:
    TransferWizard(School& school, Platform& platform, QWidget* owner);

    // Opens the wizard over its owner for lessons `darslar`. `ustozFiltri` is the text
    // of the lesson list's teacher filter while that filter is shown (empty otherwise);
    // `fanFiltri` tells that the subject filter is shown.
    void openToTransfer(const std::vector<int>& darslar, const QString& ustozFiltri, bool fanFiltri);

    // The room choice: the names of the rooms the transferred group takes when the rooms
    // are not kept (none: no attached room). Kept between openings.
    QStringList roomChoice;

    // The new teacher is chosen from these teachers, sorted; the first is chosen.
    void setTeachers(const QStringList& names);

public slots:
    // The room picker's answers while it serves this wizard: the room choice after every
    // click, and the room field's text when the picker chooses (not when it is cancelled).
    void takeRooms(const QStringList& nomlar);
    void showRoomText(const QString& matn);

signals:
    // Lessons changed teacher (and maybe rooms).
    void lessonsChanged();
    // The room field was clicked: the room picker is to be opened for this wizard.
    void roomPickerWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The new teacher's own room becomes the room choice.
    void takeTeachersRoom();
    void keepRoomsToggled();
    void transfer();

    School& school_;
    Platform& platform_;
    QComboBox* teacherCombo = nullptr;
    QCheckBox* keepRoomsCheck = nullptr;
    QLineEdit* roomsEdit = nullptr;  // the room choice as text; a click asks for the room picker
    std::vector<int> darslar_;
    QString ustozFiltri_;
    bool fanFiltri_ = false;
};

}  // namespace zenkora
