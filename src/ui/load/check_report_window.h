#pragma once
// The report of the check of the loads against the curriculum, and the check itself: a
// match is told in a message, mismatches are listed here.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace zenkora {

class School;
struct Platform;

class CheckReportWindow : public QDialog {
    Q_OBJECT
public:
    CheckReportWindow(const School& school, Platform& platform, QWidget* owner);

    // Checks the whole school when `sinfFiltri` is the filter's " [Hammasi]", else the class
    // of that name (nothing more when no class has it).
    void tekshirish(const QString& sinfFiltri);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* reportTextEdit = nullptr;
    QPushButton* okButton = nullptr;
    const School& school_;
    Platform& platform_;
};

// The check of the class timetable shown on the class page, told in one message.
void sinfJadvaliniTekshir(const School& s, Platform& platform, int sinf);

}  // namespace zenkora
