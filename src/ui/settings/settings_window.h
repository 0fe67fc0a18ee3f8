#pragma once
// The settings window: the school's data and working time, the interface
// options and the builder's penalty weights. The penalty weights, stored nowhere,
// are in force as soon as their boxes hold them. What the document or the
// preferences file keeps (the school's settings, the interface options, the weeks
// of the load statement) is a draft until OK puts it in force; closing without OK
// undoes nothing: the controls keep the draft for the next opening.
#include <QDialog>
#include <array>
#include <functional>

#include "engine/school/school.h"
#include "ui/widgets/page_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zenkora {

class StoredNumberBox;
class WordListBox;

struct Platform;

// The interface options, kept in the preferences file rather than the document.
struct InterfaceOptions {
    bool tovush = false;       // interface sounds
    int uslub = 1;             // toolbar style: 1 large, 2 medium, 3 small
    bool yuqorida = false;     // page indicators at the top (else at the bottom)
    bool miltillash = true;    // blinking cursors
    bool shaxmat = true;       // striped list rows
    bool operator==(const InterfaceOptions&) const = default;
};

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(School& school, QWidget* parent = nullptr);
    const Texts& texts() const { return school_.tx(); }

    // The services the settings drive; absent, sounds and cursors are left alone. The
    // windows that follow the settings (the main window, the class and teacher editors)
    // follow the signals below.
    void setPlatform(Platform* platform) { platform_ = platform; }
    // Writes the preferences file.
    void setPreferencesWriter(std::function<bool()> write) { writePreferences_ = std::move(write); }
    // Asks for the deferred list font and colour refresh after the given milliseconds.
    void setRefreshRequest(std::function<void(int)> request) { requestRefresh_ = std::move(request); }

    // Shows the school's settings, weights and weeks in the controls (after a
    // document is read). Out-of-range numbers
    // that a document may hold are brought into range.
    void maktabdanYuklash();
    // Shows interface options in the controls (the preferences file's reader).
    void interfeysniKursat(const InterfaceOptions& o);
    // The interface options in force, and those the controls show.
    const InterfaceOptions& interfeys() const { return amaldagi_; }
    InterfaceOptions kursatilganInterfeys() const;
    // The interface options the preferences file takes: those in force, or the standard
    // ones "Standart" showed on the interface page until the window closes.
    const InterfaceOptions& interfaceForFile() const { return forFile_; }
    // The weeks of the load statement in force, which the preferences file keeps; and
    // the weeks read from that file, put in force and shown.
    int loadStatementWeeks() const { return school_.yuklamaXaftalari.xaftalar; }
    void showLoadStatementWeeks(int weeks);
    // The toolbar style the controls show: the one style button that is not flat.
    int tugmachaUslubi() const;

    // Puts the controls in force: the school's settings (marking the document
    // changed when they differ), the weights and weeks, the interface options,
    // the main window's toolbar, cursors and page indicators, the class
    // editor's shift box and the overview's shift list.
    void nastroyka();

    // Selects the first page of both notebooks and shows the window.
    void ochish();

signals:
    // After the settings were put in force.
    void nastroykaQilindi();
    // The settings put in force another number of weeks for the load statement.
    void loadStatementWeeksChanged(int weeks);
    // OK closed the window: the main window rebuilds the page it shows in the new layout.
    void okBilanYopildi();
    // OK lowered the shifts or the lessons per shift below what some classes keep: the
    // message names them.
    void classesBeyondSettings(const std::string& xabar);
    // What the class and teacher editors follow: the shifts put in force by OK, the shifts and
    // the most lessons a day as shown, the standard lessons a day, the working days as shown.
    void navbatlarTasdiqlandi(int navbatsoni);
    void navbatlarKursatildi(int navbatsoni);
    void kupDarslarKursatildi(int darslar);
    void kupDarslarChegarasi(int darslar);
    void ishKunlariKursatildi(int kunlar);
    // The toolbar style, page indicators, cursors and overview shifts put in force for the
    // main window's pages.
    void pageOptionsChanged(const PageOptions& o);

public slots:
    // OK: puts the controls in force, closes the window and writes the preferences file.
    void acceptSettings();
    // "Standart": the page shown takes its standard values (and the weeks theirs).
    void restoreDefaults();
    // The close button: the window hides, its controls keeping what the user set.
    void abandonChanges();
    // The shift boxes and the class editor follow the number of shifts shown.
    void followShiftCount();
    // The toolbar style the style buttons show: the chosen one is the one not flat.
    void chooseToolbarStyle(int uslub);

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;  // Esc acts as OK

private:
    QWidget* schoolPage();
    QWidget* interfacePage();
    QWidget* penaltiesPage();
    StoredNumberBox* spin(int n, int min, int max, int value);
    void restoreDefaultWorkingTime();
    void tellClassesBeyond(const Sozlamalar& eski);
    void restoreDefaultInterface();
    void restoreDefaultPenalties();
    void applyToPages();
    void followLessonsPerShift();
    void followWorkingDays();
    // The school's settings with the working time the controls show.
    Sozlamalar shownWorkingTime() const;
    // The class and teacher editors follow the shifts, lessons per shift and working days
    // of `s` where they differ from `than`.
    void tellEditors(const Sozlamalar& s, const Sozlamalar& than);

    School& school_;
    Platform* platform_ = nullptr;
    std::function<bool()> writePreferences_;
    std::function<void(int)> requestRefresh_;
    InterfaceOptions amaldagi_;
    InterfaceOptions forFile_;

    // The spin boxes by the number in their object name ("SpinEdit<n>", 1..21; unused
    // numbers stay null): the working-time and penalty tables refer to them by it.
    std::array<StoredNumberBox*, 22> spins_{};

    QTabWidget* pageTabs_ = nullptr;
    QTabWidget* penaltyTabs_ = nullptr;
    QLineEdit* regionEdit_ = nullptr;
    QLineEdit* districtEdit_ = nullptr;
    WordListBox* districtKindCombo_ = nullptr;
    QLineEdit* schoolNameEdit_ = nullptr;
    QLineEdit* directorEdit_ = nullptr;
    QComboBox* languageCombo_ = nullptr;
    std::array<QToolButton*, 4> styleButtons_{};  // 1 large, 2 medium, 3 small; 0 unused
    QCheckBox* soundCheck_ = nullptr;
    QRadioButton* indicatorsTopRadio_ = nullptr;
    QRadioButton* indicatorsBottomRadio_ = nullptr;
    QCheckBox* blinkingCursorsCheck_ = nullptr;
    QCheckBox* stripedRowsCheck_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
};

}  // namespace zenkora
