#pragma once

namespace zenkora {

class WindowSet;

// The room editor, the list entry dialog and the pupil editor's change mode joined to the
// lists page and to each other; the lists page's hints, header sorting, tab tidying and
// the Enter key of its lists, and the shared context menu on its lists.
void wireListWindows(WindowSet& windows);

}  // namespace zenkora
