/*
 * Holds the lists' font and background and pushes them out through signals on a repeating timer.
 * The constructor starts the timer at idleInterval. requestRefresh marks what is pending and
 * shortens the interval. refresh emits only the pending parts, remembers what it applied, calls
 * writePreferences once and restores the idle interval. The font and colour choosers use the
 * replaceable dialog functions when set, else the platform pickers.
 */
#include "ui/settings/list_appearance.h"

#include <QTimer>
#include <QWidget>

#include "ui/platform/colour_dialog.h"
#include "ui/platform/font_dialog.h"

namespace zenkora {

namespace {

QFont defaultFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    return f;
}

}  // namespace

ListAppearance::ListAppearance(QWidget* mainWindow) : QObject(mainWindow), listFont(defaultFont()), mainWindow_(mainWindow) {
    setObjectName("ListAppearance");
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName("Timer1");
    refreshTimer_->setInterval(idleInterval);
    // The timer runs for the whole lifetime of the object, so refresh also ticks every
    // idleInterval with nothing pending.
    connect(refreshTimer_, &QTimer::timeout, this, &ListAppearance::refresh);
    refreshTimer_->start();
}

void ListAppearance::requestRefresh(bool font, bool colours, int ms) {
    if (font) fontPending = true;
    if (colours) coloursPending = true;
    refreshTimer_->setInterval(ms);
}

void ListAppearance::refresh() {
    // An idle tick does nothing, and in particular it does not rewrite the preferences file.
    if (!fontPending && !coloursPending) return;
    if (fontPending) {
        // Remembered so that reapplyAfterReading can bring the lists back to the last applied
        // size.
        appliedFontSize_ = listFont.pointSize();
        emit listFontChanged({listFont, fontColour});
        fontPending = false;
    }
    if (coloursPending) {
        appliedBackground_ = backgroundColour;
        // The colour signal carries only the background here; stripeRows sends the stripe
        // separately.
        emit listColoursChanged({backgroundColour, std::nullopt, false});
        coloursPending = false;
    }
    // Once for both: the file holds the font and the colour alike.
    if (writePreferences) writePreferences();
    // Back to idle even when the file could not be written: a timer left at 1 ms
    // would wake the program a thousand times a second for nothing.
    refreshTimer_->setInterval(idleInterval);
}

void ListAppearance::reapplyAfterReading() {
    // QFont::pointSize() gives -1 for a pixel-sized font, so only a positive remembered size is
    // put back.
    if (appliedFontSize_ > 0) listFont.setPointSize(appliedFontSize_);
    backgroundColour = appliedBackground_;
    // Both parts are marked pending and the next tick comes in 1 ms.
    requestRefresh(true, true, 1);
}

void ListAppearance::stripeRows(const QColor& stripe, bool on) { emit listColoursChanged({std::nullopt, stripe, on}); }

void ListAppearance::chooseFont() {
    if (fontDialog) {
        if (auto f = fontDialog(listFont)) listFont = *f;
    } else {
        if (auto f = pickFont(listFont, mainWindow_)) listFont = *f;
    }
    // A cancelled dialog still marks the font pending, so the current font is emitted and the file
    // rewritten.
    requestRefresh(true, false);
}

bool ListAppearance::chooseBackgroundColour() {
    // The notification comes before the dialog opens.
    if (colourDialogOpened) colourDialogOpened();
    std::optional<QColor> c;
    if (colourDialog) {
        c = colourDialog(backgroundColour);
    } else {
        c = pickColour(backgroundColour, mainWindow_);
    }
    // On cancel, backgroundColour is left as it was. No refresh is requested here in either case,
    // so the caller decides when the lists take the colour.
    if (!c) return false;
    backgroundColour = *c;
    return true;
}

}  // namespace zenkora
