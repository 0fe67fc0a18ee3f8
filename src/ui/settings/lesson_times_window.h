#pragma once
// The lesson-times window: the 14 period times, free texts that the document
// stores and the timetables print. The school holds them; the grid is where
// they are edited, and OK puts the edit in the school.
#include <QDialog>

#include "engine/settings/settings_rules.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zenkora {

struct Platform;

class LessonTimesWindow : public QDialog {
    Q_OBJECT
public:
    explicit LessonTimesWindow(School& school, QWidget* parent = nullptr);

    // The sounds of opening and closing; absent, the window is silent.
    void setPlatform(Platform* platform) { platform_ = platform; }

    // Shows the school's period times in the grid (after a document is read).
    void maktabdanYuklash();
    // Shows the window (menu "Vaqt"); showing copies the grid into darsvaqti.
    void ochish();

    static constexpr int vaqtUstuni = 1;  // the column of the period times

    // The grid's texts as they were when the window opened; a cancel puts them back.
    DarsVaqtlari darsvaqti{};

public slots:
    // OK: the school takes the times the grid shows.
    void acceptTimes();
    // Cancel and the close button: the grid shows the times it showed when opened.
    void cancelTimes();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override;  // Esc cancels

private:
    DarsVaqtlari timesShown() const;
    void showTimes(const DarsVaqtlari& v);

    School& school_;
    Platform* platform_ = nullptr;

    QTableWidget* timesGrid_ = nullptr;
    QPlainTextEdit* noteText_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QToolButton* closeButton_ = nullptr;
};

}  // namespace zenkora
