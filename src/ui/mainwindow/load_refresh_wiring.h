#pragma once

namespace zenkora {

class WindowSet;

// The windows that change lessons, the curriculum or the load statement's weeks tell the
// loads page to show them again, and the transfer wizard borrows the lesson editor's room picker.
void wireLoadRefresh(WindowSet& w);

}  // namespace zenkora
