#include "ui/widgets/refusal_note.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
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

    // Where the user may type next: every box of the window, the refusing one whole (a
    // memo's next line, a grid's next row).
    QList<QRect> typingPlaces() const {
        QList<QRect> places;
        for (QWidget* w : parentWidget()->findChildren<QWidget*>())
            if (w != this && w->isVisibleTo(parentWidget()) && takesTyping(w)) places << inWindow(w);
        return places;
    }

    // Beside the box, whole within the window, over no box the user types into: under it,
    // above it, right or left of it, wrapped to the room there. Where every place covers a
    // box, the one that covers least.
    void place() {
        if (!box_ || !anchor_) return;
        QWidget* window = parentWidget();
        constexpr int edge = 2;
        setWordWrap(false);
        const int oneLine = sizeHint().width();
        setWordWrap(true);
        const QRect area = window->rect().adjusted(edge, edge, -edge, -edge);
        const QRect box = inWindow(anchor_);
        const QList<QRect> places = typingPlaces();
        auto sized = [&](int x, int y, int room, bool above) {
            const int w = std::max(1, std::min(oneLine, room));
            const int h = std::max(heightForWidth(w), minimumSizeHint().height());
            if (above) y -= h;
            return QRect(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - w)),
                         std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - h)), w, h);
        };
        const QRect candidates[] = {
            sized(box.left(), box.bottom() + 1, area.width(), false),
            sized(box.left(), box.top(), area.width(), true),
            sized(box.right() + 1 + edge, box.top(), area.right() - box.right() - edge, false),
            sized(box.left() - edge - std::min(oneLine, box.left() - area.left() - edge), box.top(),
                  box.left() - area.left() - edge, false),
        };
        QRect best = candidates[0];
        qint64 least = -1;
        for (const QRect& c : candidates) {
            qint64 covered = 0;
            for (const QRect& p : places) {
                const QRect over = c.intersected(p);
                if (!over.isEmpty()) covered += qint64(over.width()) * over.height();
            }
            // A note squeezed into a narrow side takes many lines: only where it is whole.
            if (c.width() < std::min(oneLine, 160)) continue;
            if (least < 0 || covered < least) {
                least = covered;
                best = c;
            }
            if (covered == 0) break;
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

void refusalTold(QWidget* box, const QString& why) {
    if (!box) return;
    if (services().beep) services().beep();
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
