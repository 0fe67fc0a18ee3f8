#pragma once
// The lists' font and background colour, applied by a deferred refresh: a
// request sets a flag and brings the refresh timer to 1 ms, so the work runs at
// the next turn of the event loop, after any dialog has closed. The refresh
// also rewrites the preferences file and puts the timer back to idle.
#include <QColor>
#include <QFont>
#include <QObject>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace zenkora {

class School;

class ListAppearance : public QObject {
    Q_OBJECT
public:
    static constexpr int idleInterval = 1000;

    // Lives beside the main working window, whose lists it paints.
    // The school, when given, keeps the size and colour last applied.
    explicit ListAppearance(QWidget* mainWindow, School* school = nullptr);
    // The one belonging to a main window, or null.
    static ListAppearance* of(QWidget* mainWindow);

    // The font dialog's font and the colour dialog's colour: what the lists take.
    QFont listFont;
    QColor backgroundColour = Qt::white;
    QColor shriftRangi;  // the font's colour; invalid: the window-text colour
    // The size and colour last applied.
    int shriftulchami = 8;
    QColor rang = Qt::white;

    uint8_t yangishrift = 0;
    uint8_t yangirang = 0;

    // Asks for the refresh; both requests may be served by one tick.
    void sorov(bool shrift, bool rangi, int ms = 1);
    // The refresh itself, as the timer runs it.
    void refresh();

    // Striped rows: every second row of the lists in this colour, or none.
    void qatorlarniBuyash(const QColor& shaxmat, bool yoqilgan);

    // Menu "Shrift": opens the font dialog; closing it, confirmed or not, asks for the refresh.
    void chooseFont();
    // Runs the colour dialog for the list background; true when a colour was confirmed.
    bool chooseBackgroundColour();

    // Writes the preferences file; false on failure.
    std::function<bool()> parametrlarniYozish;
    // Called when the colour dialog opens (the colours window follows it).
    std::function<void()> colourDialogOpened;
    // The dialogs, replaceable so that the program can be driven without a person.
    std::function<std::optional<QFont>(const QFont&)> shriftTanlash;
    std::function<std::optional<QColor>(const QColor&)> rangTanlash;

private:
    QWidget* mainWindow_;
    School* school_;
    QTimer* refreshTimer_ = nullptr;
};

}  // namespace zenkora
