#pragma once

class QString;

namespace zenkora {

// The width a window needs for the window manager to show its whole title: the title in
// the title bar's font, beside the frame's icon, buttons and margins. The manager draws
// the bar itself, so this is an estimate that errs on the wide side.
int widthForWholeTitle(const QString& title);

}  // namespace zenkora
