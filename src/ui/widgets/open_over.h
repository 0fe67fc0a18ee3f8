#pragma once
#include <QPoint>
#include <Qt>
#include <optional>

class QDialog;

namespace zenkora {

// Shows a window that the window it is owned by waits for: Qt's window modality blocks
// the owner (and the owner's owners) until this window closes, and never disables it,
// so the window itself always takes keys and clicks. Every window that another one
// waits for is opened through here; give it its owner when it is made.
// It opens in front with the keys, and gives them back to the window it was opened from
// when it closes (see window_focus.h).
// A window serving several openers blocks them all with Qt::ApplicationModal.
// Its inside opens centred on its owner's inside, the same place each time, unless it is
// given a place: the top-left corner of its inside, below the frame the window manager
// draws. Either way the whole window stays on the screen. It is sized and placed once,
// before it is shown (see window_place.h); where the window manager then puts it stands.
void openOver(QDialog* window, Qt::WindowModality modality = Qt::WindowModal,
              std::optional<QPoint> place = std::nullopt);

}  // namespace zenkora
