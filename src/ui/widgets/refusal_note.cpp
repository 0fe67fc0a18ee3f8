#include "ui/widgets/refusal_note.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <tuple>
#include <utility>

namespace zenkora {

namespace {

RefusalServices& services() {
    static RefusalServices s;
    return s;
}

// A control the user types into: a line, a number, date or list box, a memo, or a grid
// whose cells take typing. The line edits inside spin and list boxes count as their box.
bool takesTyping(const QWidget* w) {
    if (!w->isVisible() || !w->isEnabled()) return false;
    if (auto* line = qobject_cast<const QLineEdit*>(w)) {
        const QWidget* owner = line->parentWidget();
        if (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner)) return false;
        return !line->isReadOnly();
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
    if (auto* memo = qobject_cast<const QTextEdit*>(w)) return !memo->isReadOnly();
    if (auto* grid = qobject_cast<const QAbstractItemView*>(w)) {
        // A list box's popup is no grid of the window.
        if (qobject_cast<const QComboBox*>(w->parentWidget())) return false;
        return grid->editTriggers() != QAbstractItemView::NoEditTriggers;
    }
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// The note of a window: one label of its own, laid over its controls, which the keys and
// the pointer pass by. A tooltip would not do: Qt hides it at the next key, before the
// user has read it.
class RefusalNote : public QLabel {
public:
    static RefusalNote* of(QWidget* window) {
        for (QObject* child : window->children())
            if (auto* note = dynamic_cast<RefusalNote*>(child)) return note;
        return new RefusalNote(window);
    }

    void showBeside(QWidget* box, const QString& text) {
        if (box_ != box) {
            if (box_) box_->disconnect(this);
            box_ = box;
            connect(box, &QObject::destroyed, this, &QWidget::hide);
        }
        // Told as the keys leave the box (a click elsewhere ends its typing): the note stays
        // through that move, so that it is read.
        keptThroughLeaving_ = !box->hasFocus() && !box->isAncestorOf(QApplication::focusWidget());
        // A cell's editor stands inside its grid: the note keeps off the whole grid.
        anchor_ = box;
        for (QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            if (qobject_cast<QAbstractItemView*>(w)) anchor_ = w;
        setText(text);
        place();
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::Hide) hide();
            if (event->type() == QEvent::Resize && isVisible()) place();
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    explicit RefusalNote(QWidget* window) : QLabel(window) {
        setObjectName("refusalNote");
        setWordWrap(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFont(QToolTip::font());
        setPalette(QToolTip::palette());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        // Room below the line for the marks under a letter (the comma of ș).
        setContentsMargins(4, 2, 4, 3);
        hide();
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (std::exchange(keptThroughLeaving_, false) && old && box_ && (old == box_ || box_->isAncestorOf(old)))
                return;
            if (!box_ || !now || (now != box_ && !box_->isAncestorOf(now))) hide();
        });
    }

    QRect inWindow(const QWidget* w) const { return QRect(w->mapTo(parentWidget(), QPoint()), w->size()); }

    // As near the box as it goes whole within the window, over no box the user types into
    // and, where it can, over as little as it can of what the user reads or clicks: under it first, the note wrapped where a
    // narrower place is free. Where every place covers a box, the one that covers least.
    void place() {
        if (!box_ || !anchor_) return;
        QWidget* window = parentWidget();
        constexpr int edge = 2;
        setWordWrap(false);
        const int oneLine = sizeHint().width();
        setWordWrap(true);
        const QRect area = window->rect().adjusted(edge, edge, -edge, -edge);
        const QRect box = inWindow(anchor_);
        QList<QRect> boxes, shown;  // shown: what the user reads or clicks
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w == this || !w->isVisibleTo(window)) continue;
            // The refusing box counts whole: a memo's next line, a grid's next row.
            if (takesTyping(w))
                boxes << inWindow(w);
            else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w) ||
                     qobject_cast<QLabel*>(w) ||
                     qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
                shown << inWindow(w);
        }
        auto covered = [](const QRect& r, const QList<QRect>& places) {
            qint64 area = 0;
            for (const QRect& p : places) {
                const QRect over = r.intersected(p);
                if (!over.isEmpty()) area += qint64(over.width()) * over.height();
            }
            return area;
        };
        // The widths tried: the note on one line, and wrapped into the room beside the box.
        QList<int> widths{std::min(oneLine, area.width())};
        for (int room : {area.right() - box.right() - edge, box.left() - area.left() - edge})
            if (room >= 120 && room < widths.first()) widths << room;
        struct Score {
            qint64 boxes, shown;
            int distance;
            bool operator<(const Score& o) const {
                return std::tie(boxes, shown, distance) < std::tie(o.boxes, o.shown, o.distance);
            }
        };
        QRect best;
        Score bestScore{};
        for (const int w : widths) {
            const int h = std::max(heightForWidth(w), minimumSizeHint().height());
            const int xs[] = {box.left(), box.right() + 1 + edge, box.left() - edge - w, area.left(), area.right() + 1 - w};
            for (int x : xs) {
                x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - w));
                for (int y = area.top(); y <= std::max(area.top(), area.bottom() + 1 - h); ++y) {
                    const QRect r(x, y, w, h);
                    // Under the box counts as nearest, then above it, then beside it.
                    const int below = r.top() - box.bottom() - 1;
                    const int above = box.top() - r.bottom() - 1;
                    const int distance = below >= 0 ? below : above >= 0 ? above + 1 : std::abs(r.center().y() - box.center().y()) + 2;
                    const Score score{covered(r, boxes), covered(r, shown),
                                      distance + std::abs(r.left() - box.left()) / 4};
                    if (best.isNull() || score < bestScore) {
                        best = r;
                        bestScore = score;
                    }
                }
            }
        }
        setGeometry(best);
    }

    QPointer<QWidget> box_;
    QPointer<QWidget> anchor_;
    bool keptThroughLeaving_ = false;
};

}  // namespace

void setRefusalServices(RefusalServices s) { services() = std::move(s); }

const RefusalServices& refusalServices() { return services(); }

void refusalTold(QWidget* box, const QString& why, bool beep) {
    if (!box) return;
    if (beep && services().beep) services().beep();
    if (!why.isEmpty() && box->isVisible()) RefusalNote::of(box->window())->showBeside(box, why);
}

void bringBackRefused(QWidget* box) {
    for (QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(box)) pages->setCurrentIndex(i);
    box->setFocus(Qt::OtherFocusReason);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) spin->selectAll();
}

}  // namespace zenkora
