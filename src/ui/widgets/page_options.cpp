/*
 * Implements PageOptions' toolbar measures and helpers that style toolbar buttons, place controls,
 * give cursor slots and show status hints. The measures come from a table indexed by toolbarStyle,
 * and any style outside 1..3 reads row 0, whose measures are all zero. A button's hint is kept in
 * a dynamic property. Switching captions on and off therefore moves the hint into and out of the
 * tooltip without losing it.
 */
#include "ui/widgets/page_options.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>
#include <array>

#include "ui/platform/cursor_slots.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// The toolbar's measures per style (index 1..3).
struct StyleMeasures {
    // buttonStep is the distance between the left edges of neighbouring buttons, so button n
    // starts at n * buttonStep.
    int buttonHeight, buttonWidth, buttonStep, stripHeight, stripInnerTop;
};
constexpr std::array<StyleMeasures, 4> measures = {{
    {0, 0, 0, 0, 0},
    {71, 72, 72, 71, 19},
    {55, 57, 57, 55, 10},
    {33, 30, 31, 33, 0},
}};

const StyleMeasures& measuresOf(const PageOptions& o) {
    // For example, toolbarStyle 2 gives 55-high buttons 57 apart; a style of 0 or 4 gives zero
    // sizes.
    return measures[static_cast<std::size_t>(o.toolbarStyle >= 1 && o.toolbarStyle <= 3 ? o.toolbarStyle : 0)];
}

// The dynamic property a toolbar button keeps its hint in while its caption shows.
constexpr const char* toolbarHintProperty = "toolbarHint";

class HintOnHover : public QObject {
public:
    HintOnHover(std::function<void(const QString&)> show, QString text, QObject* parent)
        : QObject(parent), show_(std::move(show)), text_(std::move(text)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Each of these events shows the text again, so the hint follows the pointer back onto the
        // control after another hint replaced it. Returning false lets the event go on.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove)
            show_(text_);
        return false;
    }

private:
    std::function<void(const QString&)> show_;
    QString text_;
};

}  // namespace

int PageOptions::buttonWidth() const { return measuresOf(*this).buttonWidth; }
int PageOptions::buttonHeight() const { return measuresOf(*this).buttonHeight; }
int PageOptions::buttonLeft(int n) const { return n * measuresOf(*this).buttonStep; }
int PageOptions::stripHeight() const { return measuresOf(*this).stripHeight; }
int PageOptions::stripInnerTop() const { return measuresOf(*this).stripInnerTop; }

void styleToolbarButton(QAbstractButton* button, const PageOptions& o, const std::string& caption) {
    if (!button) return;
    // The tooltip the button had before its first styling becomes its hint; later calls keep the
    // stored hint.
    if (!button->property(toolbarHintProperty).isValid()) button->setProperty(toolbarHintProperty, button->toolTip());
    // With captions shown, the button carries the caption and no tooltip; with captions hidden, it
    // carries the hint as tooltip and no text.
    button->setToolTip(o.captionsShown() ? QString() : button->property(toolbarHintProperty).toString());
    button->setText(o.captionsShown() ? q(caption) : QString());
    button->setFixedSize(o.buttonWidth(), o.buttonHeight());
}

void changeToolbarHint(QAbstractButton* button, const QString& hint) {
    if (!button) return;
    const bool first = !button->property(toolbarHintProperty).isValid();
    button->setProperty(toolbarHintProperty, hint);
    // The tooltip follows a new hint when the button has not been styled yet, shows no caption, or
    // already shows a tooltip. While a caption shows, only the property changes.
    if (first || button->text().isEmpty() || !button->toolTip().isEmpty()) button->setToolTip(hint);
}

void placeUnlessLaidOut(QWidget* control, int x, int y) {
    // A control inside a layout is left to the layout; a negative coordinate keeps the control's
    // current one.
    if (!control || (control->parentWidget() && control->parentWidget()->layout())) return;
    control->move(x < 0 ? control->x() : x, y < 0 ? control->y() : y);
}

void giveCursorSlot(const CursorSlots& cursors, QWidget* control, int slot) {
    if (!control) return;
    // The slot goes to the part under the pointer: a scroll area's viewport or a tab widget's bar.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(control)) control = scrolled->viewport();
    else if (auto* tabs = qobject_cast<QTabWidget*>(control)) control = tabs->tabBar();
    cursors.setControlSlot(control, slot);
}

void giveStartupCursors(QWidget* root, const CursorSlots& cursors) {
    if (!root) return;
    QList<QToolButton*> buttons = root->findChildren<QToolButton*>();
    QList<QTabBar*> tabs = root->findChildren<QTabBar*>();
    QList<QTreeWidget*> lists = root->findChildren<QTreeWidget*>();
    // findChildren does not return the root itself, so a root of one of these kinds is added at
    // the front.
    if (auto* b = qobject_cast<QToolButton*>(root)) buttons.prepend(b);
    if (auto* t = qobject_cast<QTabBar*>(root)) tabs.prepend(t);
    if (auto* l = qobject_cast<QTreeWidget*>(root)) lists.prepend(l);
    for (QToolButton* b : buttons) cursors.setControlSlot(b, cursors.buttonSlot());
    for (QTabBar* t : tabs) cursors.setControlSlot(t, cursors.handSlot());
    for (QTreeWidget* l : lists) cursors.setControlSlot(l->viewport(), cursors.listSlot());
}

void showHintsOnHover(std::initializer_list<StatusHint> hints, const std::function<void(const QString&)>& show) {
    for (const auto& [control, text] : hints) {
        if (!control) continue;
        // Mouse tracking makes MouseMove arrive without a button held, which the filter needs.
        control->setMouseTracking(true);
        control->installEventFilter(new HintOnHover(show, q(text), control));
        // A text that is empty or a single space sets no tooltip; any other text is trimmed for
        // it.
        if (!text.empty() && text != " ") control->setToolTip(q(text).trimmed());
    }
}

}  // namespace zenkora
