#pragma once
// What the settings put in force on the main window's pages, as one value, and the
// routines a page dresses its own controls with by it.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace zenkora {

class CursorSlots;
struct SettingsTexts;

struct PageOptions {
    int toolbarStyle = 1;                  // 1 large, 2 medium, 3 small; others change nothing
    bool indicatorsOnTop = false;          // page indicators at the top, else tab sets at the bottom
    int shiftCount = 1;                    // shifts the school overview offers
    const SettingsTexts* texts = nullptr;  // the large style's captions and the shift suffix
    const CursorSlots* cursors = nullptr;  // without them the controls keep their cursors

    bool valid() const { return toolbarStyle >= 1 && toolbarStyle <= 3 && texts; }
    bool captionsShown() const { return toolbarStyle == 1; }
    int buttonWidth() const;
    int buttonHeight() const;
    // The left edge of the toolbar's n-th button slot (0 is the first).
    int buttonLeft(int n) const;
    // The filter strips' height, and the top of the strip inside each.
    int stripHeight() const;
    int stripInnerTop() const;
};

// A toolbar button in the style: its size, the caption where the style shows captions,
// and the hint it was first given where the style shows none.
void styleToolbarButton(QAbstractButton* button, const PageOptions& o, const std::string& caption);
// A toolbar button's hint replaced (as a page's view changes): kept for the styles without
// captions, and shown at once unless the button's caption stands in for it.
void changeToolbarHint(QAbstractButton* button, const QString& hint);
// A left edge or top (-1 keeps it) only means something where no layout places the control.
void placeUnlessLaidOut(QWidget* control, int x, int y);
// A list shows the cursor of its viewport and a tab widget that of its tab bar: both carry
// their own cursor from the start, so a cursor given to the outer control would not show.
void giveCursorSlot(const CursorSlots& cursors, QWidget* control, int slot);
// The start-up cursors of `root` and everything inside it: buttons, tab bars and lists.
void giveStartupCursors(QWidget* root, const CursorSlots& cursors);

// Status-bar hints: each control calls `show` with its text while the mouse moves over it,
// and takes the text as its tooltip unless the text is blank ("" and " " only empty the
// status bar). A page passes its own controls, each with the hint of its text set.
struct StatusHint {
    QWidget* control;
    const std::string& text;
};
void showHintsOnHover(std::initializer_list<StatusHint> hints, const std::function<void(const QString&)>& show);

}  // namespace zenkora
