#pragma once
// A value an editor gives back, as a change: an editor opened on several records writes to
// each only what the user changed, and leaves every record its own value of the rest.
#include <optional>

namespace zenkora {

// The value the editor holds at OK when it differs from the one it showed; none when the
// user left it as shown.
inline std::optional<int> uzgarganQiymat(int kursatilgan, int hozir) {
    return kursatilgan == hozir ? std::nullopt : std::optional<int>(hozir);
}

}  // namespace zenkora
