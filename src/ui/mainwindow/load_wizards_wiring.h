#pragma once

namespace zenkora {

class WindowSet;

// The loads page's copy, check and transfer buttons, its create button on the curriculum
// view, the class page's timetable check, and what the wizards tell the main window.
void wireLoadWizards(WindowSet& windows);

}  // namespace zenkora
