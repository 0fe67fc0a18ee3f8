#pragma once
class QObject;

namespace zenkora {

// Under a window manager a window the program shows does not always get the keys, and the
// window it covered does not always get them back when it goes: the manager decides from
// hints the program gives, and typed keys went nowhere until a click. Once installed, every
// window and dialog the program shows (its own windows, message boxes, file, colour and font
// dialogs alike) names the window that had the keys as the one it stands over, comes to the
// front and asks for the keys; when it hides, the keys go to the modal window still open, or
// else back to that window. `owner` ends the watching when it is destroyed.
void keepFocusAcrossWindows(QObject* owner);

}  // namespace zenkora
