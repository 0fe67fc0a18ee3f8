#include "ui/widgets/open_over.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace zenkora {

namespace {

// Qt gives a closed window a new native window when it opens again, and on the later
// openings asks the window manager to put the frame where the inside was meant to
// stand, so each reopened window came down by its title bar; and it centres a window
// before the window's layout has given it its size, so a first opening stood aside.
// The keeper places the inside itself once the size is known, and again after the
// window manager has framed the window.
class PlaceKeeper : public QObject {
    // How long after a showing the window manager's own moves are answered: long enough
    // for a busy desktop, short enough that a drag soon after opening is the user's.
    static constexpr int placingTime = 2500;
    static constexpr int maxFrameMargin = 120;

public:
    explicit PlaceKeeper(QDialog* window) : QObject(window), window_(window) {
        setObjectName("PlaceKeeper");
        window->installEventFilter(this);
    }

    static PlaceKeeper* of(QDialog* window) {
        // Found by name: the keeper has no meta-object of its own for a typed search.
        QObject* keeper = window->findChild<QObject*>(QStringLiteral("PlaceKeeper"), Qt::FindDirectChildrenOnly);
        return keeper ? static_cast<PlaceKeeper*>(keeper) : new PlaceKeeper(window);
    }

    void openAt(std::optional<QPoint> place) {
        given_ = place;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && !event->spontaneous()) {
            placing_ = true;
            tries_ = 0;
            QTimer::singleShot(placingTime, this, [this, showing = ++showings_] {
                if (showing == showings_) placing_ = false;  // not a later showing's moment
            });
        }
        // The window manager answers the showing with moves of its own, and a window may
        // still take its size: for a moment the inside follows the aim, a few times at
        // most, so that a manager that keeps the window elsewhere, or the user's drag, wins.
        // On a busy desktop an early size the window had before its layout (100x30) may
        // still reach it from the window manager after the real one: a new size is a new
        // aim, with its own tries.
        if (type == QEvent::Resize && window_->size() != aimedSize_) tries_ = 0;
        if (placing_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && window_->isVisible()) {
            aimedSize_ = window_->size();
            const std::optional<QPoint> aim = given_ ? given_ : centredOverOwner();
            const QPoint inside = aim ? onScreen(*aim) : window_->geometry().topLeft();
            if (inside != window_->geometry().topLeft() && ++tries_ <= 4)
                window_->setGeometry(QRect(inside, window_->size()));
        }
        return false;
    }

private:
    std::optional<QPoint> centredOverOwner() const {
        const QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible()) return std::nullopt;
        return owner->geometry().center() - QPoint(window_->width() / 2, window_->height() / 2);
    }

    // The whole frame on the screen that holds the point, its title bar first.
    QPoint onScreen(QPoint inside) const {
        QScreen* screen = window_->screen();
        if (!screen) return inside;
        if (QScreen* under = screen->virtualSiblingAt(inside)) screen = under;
        const QRect room = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        const QRect inner = window_->geometry();
        // A frame measured while the inside had that early size stands far beyond it, and
        // would push the window into a corner: a margin no title bar or border has counts
        // as none.
        const auto margin = [](int pixels) { return pixels >= 0 && pixels <= maxFrameMargin ? pixels : 0; };
        const int left = margin(inner.left() - frame.left()), top = margin(inner.top() - frame.top());
        const int right = margin(frame.right() - inner.right()), bottom = margin(frame.bottom() - inner.bottom());
        const int x = std::max(room.left() + left, std::min(inside.x(), room.right() - right - inner.width() + 1));
        const int y = std::max(room.top() + top, std::min(inside.y(), room.bottom() - bottom - inner.height() + 1));
        return {x, y};
    }

    QDialog* window_;
    std::optional<QPoint> given_;
    bool placing_ = false;
    int tries_ = 0;
    QSize aimedSize_;
    int showings_ = 0;
};

}  // namespace

void openOver(QDialog* window, Qt::WindowModality modality, std::optional<QPoint> place) {
    if (!window) return;
    PlaceKeeper::of(window)->openAt(place);
    window->setWindowModality(modality);
    window->open();
    window->raise();
    window->activateWindow();
}

}  // namespace zenkora
