#pragma once

namespace zenkora {

class WindowSet;

// The class and teacher editors with the change-confirmation window, the colours of
// their working-time grids, and the rows, counts and pick lists their changes refresh.
void wireReferenceEditors(WindowSet& w);

}  // namespace zenkora
