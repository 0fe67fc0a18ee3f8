#include "ui/platform/window_place.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zenkora {

namespace {

// The frame the window manager draws around the window. Before its first showing the
// window has none yet: a framed window will get one like its owner's.
QMargins frameOf(const QWidget* window, const QWidget* owner) {
    const auto around = [](const QWidget* w) {
        const QRect frame = w->frameGeometry(), inside = w->geometry();
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                        frame.bottom() - inside.bottom());
    };
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    const QMargins own = around(window);
    if (!own.isNull() || !owner) return own;
    return around(owner);
}

}  // namespace

void settleLayouts(QWidget& window) {
    window.ensurePolished();
    const QList<QWidget*> inside = window.findChildren<QWidget*>();
    for (auto w = inside.crbegin(); w != inside.crend(); ++w)
        if ((*w)->layout() && !(*w)->isWindow()) (*w)->layout()->activate();
    if (QLayout* layout = window.layout()) layout->activate();
}

void placeBeforeShowing(QWidget* window, std::optional<QPoint> place) {
    if (!window || !window->isWindow()) return;
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible()) owner = nullptr;
    if (!place && !owner) return;

    // The size the window will be shown at: Qt would give an unsized window its layout's
    // size as it shows it, after the place was chosen.
    settleLayouts(*window);
    const bool sizedByProgram = window->testAttribute(Qt::WA_Resized);
    if (!sizedByProgram) window->adjustSize();
    const QSize size = window->size();

    QPoint corner = place ? *place : owner->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (QScreen* under = screen ? screen->virtualSiblingAt(corner) : nullptr) screen = under;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Whole on the screen where it fits, else from the screen's top-left: the title bar first.
        const QRect room = screen->availableGeometry();
        const QMargins frame = frameOf(window, owner);
        const int right = room.right() - frame.right() - size.width() + 1;
        const int bottom = room.bottom() - frame.bottom() - size.height() + 1;
        corner.setX(std::max(room.left() + frame.left(), std::min(corner.x(), right)));
        corner.setY(std::max(room.top() + frame.top(), std::min(corner.y(), bottom)));
    }
    // The inside's place, not the frame's: the window manager frames the window around it,
    // the same on every opening, and Qt's dialog centring leaves a placed window alone.
    window->setGeometry(QRect(corner, size));
    // Left as unsized, Qt still sizes the window to its layout on each showing, as before.
    if (!sizedByProgram) window->setAttribute(Qt::WA_Resized, false);
}

}  // namespace zenkora
