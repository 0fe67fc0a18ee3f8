#pragma once
// The lists' font and background colour, applied by a deferred refresh: a
// request sets a flag and brings the refresh timer to 1 ms, so the work runs at
// the next turn of the event loop, after any dialog has closed. The refresh
// also rewrites the preferences file and puts the timer back to idle.
//
// It knows no list: what it applies goes out through its signals, which the main
// window passes to its pages, and each page applies it to its own lists.
#include <QColor>
#include <QFont>
#include <QObject>
#include <functional>
#include <optional>

#include "ui/widgets/list_look.h"

class QTimer;
class QWidget;

namespace zenkora {

class ListAppearance : public QObject {
    Q_OBJECT
public:
    static constexpr int idleInterval = 1000;

    // Lives beside the main working window, over which its dialogs open.
    explicit ListAppearance(QWidget* mainWindow);

    // The font dialog's font and the colour dialog's colour: what the lists take. The
    // font's size is the one the preferences file keeps.
    QFont listFont;
    QColor backgroundColour = Qt::white;
    QColor fontColour;  // invalid: the window-text colour

    // A refresh asked for and not yet run.
    bool fontPending = false;
    bool coloursPending = false;

    // Asks for the refresh; both requests may be served by one tick.
    void requestRefresh(bool font, bool colours, int ms = 1);
    // The refresh itself, as the timer runs it.
    void refresh();
    // A document was read and its lists filled anew: they take the font size and the
    // background last applied at the next refresh, whatever the dialogs hold meanwhile.
    void reapplyAfterReading();
    // The font size last applied to the lists.
    int appliedFontSize() const { return appliedFontSize_; }

    // Striped rows: every second row of the lists in this colour, or none.
    void stripeRows(const QColor& stripe, bool on);

    // Menu "Shrift": opens the font dialog; closing it, confirmed or not, asks for the refresh.
    void chooseFont();
    // Runs the colour dialog for the list background; true when a colour was confirmed.
    bool chooseBackgroundColour();

    // Writes the preferences file; false on failure.
    std::function<bool()> writePreferences;
    // Called when the colour dialog opens (the colours window follows it).
    std::function<void()> colourDialogOpened;
    // The dialogs, replaceable so that the program can be driven without a person.
    std::function<std::optional<QFont>(const QFont&)> fontDialog;
    std::function<std::optional<QColor>(const QColor&)> colourDialog;

signals:
    void listFontChanged(const ListFont& font);
    void listColoursChanged(const ListColours& colours);

private:
    QWidget* mainWindow_;
    QTimer* refreshTimer_ = nullptr;
    // What the lists were last given; only a document read anew goes back to it.
    int appliedFontSize_ = 8;
    QColor appliedBackground_ = Qt::white;
};

}  // namespace zenkora
