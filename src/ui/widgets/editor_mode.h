#pragma once

namespace zenkora {

// What an editor window was opened for: adding records, or changing the one or the several
// records chosen where it was opened from.
enum class EditorMode { adding, changingOne, changingSeveral };

}  // namespace zenkora
