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

// While the menu is open, the key shown beside one of its shown entries closes the menu
// and runs that entry, as a click on it would.
void menuKeysWhileOpen(QMenu* menu);

}  // namespace zenkora
