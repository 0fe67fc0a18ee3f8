#pragma once

class QMenu;
class QWidget;

namespace zenkora {

// The keys of a list's context menu act while the focus is in that list, ahead of the
// window's own keys of the same combination: a shown entry with the pressed key is run
// and the key goes no further. The keys of hidden entries are left to the window.
void menuKeysFirst(QWidget* list, QMenu* menu);

}  // namespace zenkora
