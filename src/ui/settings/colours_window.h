#pragma once
// The colours window: ten swatches whose brush colours are the interface's
// colours, read by the painters every time they paint. A 100 ms preview timer
// carries the colour dialogs' choices into the swatches.
#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QTimer;
class QToolButton;

namespace zenkora {

class ListAppearance;
class PreferencesFile;
class WindowSet;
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

    ColoursWindow(SettingsWindow* settings, ListAppearance* lists, QWidget* parent = nullptr);
    // As the last of the program's window set: makes the lists' appearance beside the
    // main window, reads the preferences file and puts it in force.
    explicit ColoursWindow(WindowSet& w);
    ~ColoursWindow() override;

    ListAppearance* lists() { return lists_; }
    PreferencesFile* parametrlar() { return parametrlar_.get(); }

    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    void setPlatform(Platform* platform) { platform_ = platform; }

    // The swatch colour of Shape<n> (2..11).
    QColor rang(int n) const { return Shape[n]->rang(); }
    // The "Standart" colour of Shape<n>.
    static QColor standartRang(int n);

    // Writes the preferences file; false (window left open, timer idle) on failure.
    std::function<bool()> Button5Click;
    // This window's own colour dialog, replaceable so the program can be driven without a person.
    std::function<std::optional<QColor>(const QColor&)> rangTanlash;

    std::array<RangNamuna*, oxirgi + 1> Shape{};         // 2..11
    std::array<QToolButton*, oxirgi + 1> SpeedButton{};  // 1 close, 2..11 choosers
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // "Standart"
    QPushButton* Button3 = nullptr;  // "Bekor qilish"
    QTimer* Timer1 = nullptr;

    QColor ColorDialog1 = Qt::white;  // this window's dialog colour
    int rangtanlov = 0;
    std::array<QColor, 10> eskiranglar{};  // Shape2..Shape11 when the window was shown

    // Opens the window (menu "Rang").
    void ochish();

public slots:
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void SpeedButton1Click();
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
    QWidget* mainWindow_ = nullptr;
    Platform* platform_ = nullptr;
    std::unique_ptr<PreferencesFile> parametrlar_;
};

}  // namespace zenkora
