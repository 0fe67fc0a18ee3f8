#pragma once
// The colours window: ten swatches whose brush colours are the interface's
// colours, read by the painters every time they paint. A 100 ms preview timer
// carries the colour dialogs' choices into the swatches.
#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QPushButton;
class QTimer;
class QToolButton;

namespace zenkora {

class ListAppearance;
class SettingsWindow;
struct Platform;

// An ellipse filled with one colour; a press on it chooses a new colour.
class RangNamuna : public QWidget {
    Q_OBJECT
public:
    explicit RangNamuna(QWidget* parent = nullptr);
    QColor rang() const { return rang_; }
    void setRang(const QColor& c);
signals:
    void bosildi();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
private:
    QColor rang_ = Qt::white;
};

class ColoursWindow : public QDialog {
    Q_OBJECT
public:
    // Swatch numbers 2..11 as the window names them.
    static constexpr int birinchi = 2, oxirgi = 11;
    static constexpr int rangtanlovYuq = 100;

    // The texts and the striped-rows option are those of `settings`; swatch 2 follows the
    // background of `lists`.
    ColoursWindow(SettingsWindow* settings, ListAppearance* lists, QWidget* parent = nullptr);

    ListAppearance* lists() { return lists_; }

    void setPlatform(Platform* platform) { platform_ = platform; }

    // The colour of swatch n (2..11), and setting it without telling the painters.
    QColor rang(int n) const;
    void setSwatchColour(int n, const QColor& c);
    // The state swatches (all but the list background) take their "Standart" colours.
    void standartHolatRanglari();

    // Writes the preferences file; false (window left open, timer idle) on failure.
    std::function<bool()> writePreferences;
    // This window's own colour dialog, replaceable so the program can be driven without a person.
    std::function<std::optional<QColor>(const QColor&)> rangTanlash;

    // Opens the window (menu "Rang").
    void ochish();

public slots:
    // Carries the colour chosen in a dialog into its swatch (the preview timer's tick).
    void previewChosenColour();
    // OK: the lists take the background, the file is written and the window hides.
    void acceptColours();
    // "Standart": every swatch and the lists' background take their standard colours.
    void restoreDefaultColours();
    // "Bekor qilish": the colours as they were when the window was shown.
    void cancelColours();
    // The close button hides the window and keeps the colours.
    void closeKeepingColours();
    // Choosing a colour for swatch n (2 the list background, 3..11 the states).
    void rangTanla(int n);

signals:
    // A swatch colour changed: the painters should repaint.
    void ranglarUzgardi();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    SettingsWindow* settings_;
    ListAppearance* lists_;
    Platform* platform_ = nullptr;

    std::array<RangNamuna*, oxirgi + 1> swatches_{};             // 2..11
    std::array<QToolButton*, oxirgi + 1> chooseColourButtons_{};  // 2..11
    QToolButton* closeButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTimer* previewTimer_ = nullptr;

    QColor dialogColour_ = Qt::white;  // the colour this window's dialog chose
    int chosenSwatch_ = 0;             // the swatch being chosen for, less birinchi
    std::array<QColor, 10> coloursWhenShown_{};  // swatches 2..11 when the window was shown
};

}  // namespace zenkora
