#pragma once
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace zenkora {

// The keys of a list's context menu act while the focus is in that list, ahead of the
// window's own keys of the same combination: an entry with the pressed key that `acts`
// allows (by default: a shown entry) is run and the key goes no further. The keys of the
// other entries are left to the window.
void menuKeysFirst(QWidget* list, QMenu* menu, std::function<bool(const QAction*)> acts = {});

}  // namespace zenkora
