#pragma once
// The developers' tools take a path and counts, never options: an argument that starts
// with "-" is not a file name to write. "--help" prints the usage; any other such
// argument is refused before anything is written.
#include <iostream>
#include <optional>
#include <string_view>

namespace zenkora {

// The exit code when the arguments end the run here, or nothing when the tool goes on.
inline std::optional<int> exitForOptions(int argc, char** argv, std::string_view usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help") {
            std::cout << usage << '\n';
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!a.empty() && a.front() == '-') {
            std::cerr << "unknown option " << a << '\n' << usage << '\n';
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace zenkora
