#pragma once
// The lesson editor: creates lessons (one for every class chosen in the class picker) and
// changes one lesson of the loads page. A lesson has a pairing rule and weekly hours, and
// one to three groups, each with its subject, teacher, rooms, forbidden neighbouring
// subject, position in the day and notebook flag. The engine checks and stores it.
#include <QDialog>
#include <QStringList>
#include <array>

#include "engine/load/lesson_editor.h"
#include "engine/load/room_choice.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zenkora {

class School;
class MainWindow;
class LessonClassPicker;
class ChangeConfirmationWindow;
class RoomPicker;
struct Platform;

class LessonEditor : public QDialog {  // objectName "Form7"
    Q_OBJECT
public:
    enum Ustun { raqam = 0, fan = 1, ustoz = 2, xonalar = 3, taqiq = 4, urin = 5, daftar = 6, ustunlar = 7 };

    LessonEditor(School& school, Platform& platform, MainWindow& owner);
    // The pickers it opens; they are its own windows.
    void setPickers(LessonClassPicker* sinflar, RoomPicker* xonalar);
    // Asks before a change takes the lesson's placed half-hours out of the timetable.
    void setConfirmation(ChangeConfirmationWindow* w) { tasdiq_ = w; }

    // Opens for adding; `sinf` (the loads page's class filter) is chosen when it names a class.
    void qushish(const QString& sinf);
    // Opens for changing lesson `dars`.
    void uzgartirish(int dars);
    int joriydars() const { return joriydars_; }

    // The pick lists that the subject and teacher refills fill.
    QComboBox* ComboBox3 = nullptr;  // subject
    QComboBox* ComboBox4 = nullptr;  // teacher
    QComboBox* ComboBox6 = nullptr;  // forbidden neighbouring subject

signals:
    // Lessons were added or rewritten: the lesson list shows them again.
    void darslarOzgardi();
    // No teacher bears either edition's vacancy name: the lists page adds the vacancy teacher now.
    void vakantKerak();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Columns as wide as their choosers' longest names.
    void ustunlarniMoslash();
    // Handlers, named as the user knows the controls.
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void UpDown1Click(bool yuqori);
    void StringGrid1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    bool Button6Click();  // the save; false when refused or not confirmed
    void sinflarniOchish();
    void sinflarTanlandi(const QString& matn, bool ok);
    void formShow();
    void xonalarniOchish();

    void tugmalarniYoq();
    void qatorQushish(const QStringList& kataklar);
    void guruhlarniUlchash();
    void buyash();
    int joriyQator() const;
    QString katak(int row, int column) const;
    void katakYoz(int row, int column, const QString& text);
    void xonaMaydoni(const QString& text);
    void xonaUstuniniMoslash();
    void ustozlarTartibiniOl();
    void ustozlarniQaytar();
    void tozalash();
    DarsLoyihasi loyiha() const;

    School& school_;
    Platform& platform_;
    MainWindow& main_;
    LessonClassPicker* sinfTanlagich_ = nullptr;
    RoomPicker* xonaTanlagich_ = nullptr;
    ChangeConfirmationWindow* tasdiq_ = nullptr;
    int taxrir_ = 0;
    int joriydars_ = 0;
    std::array<xone, 5> xonatanlov_{};  // rooms of group rows 0..2
    QStringList ustozTartibi_;          // the teachers as the lists page shows them
    bool ustozlarQurildi_ = false;      // the teacher list was rebuilt for a subject
    bool xonaKutilmoqda_ = false;       // the room picker serves this window
    int xonaUstuniAsosi_ = 0;           // the rooms column's width for "by hand"

    QLabel* Panel3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QWidget* TabControl1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QWidget* UpDown1 = nullptr;
    QToolButton* yuqori_ = nullptr;
    QToolButton* past_ = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
};

}  // namespace zenkora
