#pragma once
// The developers' tools take a path and counts, never options: an argument that starts
// with "-" is not a file name to write. "--help" prints the usage; any other such
// argument is refused before anything is written. A tool that has options of its own (a
// benchmark) names them, and then takes no other argument.
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string_view>

namespace zenkora {

// An option a tool knows, alone or followed by its value.
struct ToolOption {
    std::string_view name;
    bool takesValue = false;
};

// The exit code when the arguments end the run here, or nothing when the tool goes on.
// Without `known` the tool's other arguments are its own (paths, counts); with it, every
// argument must be one of these options or an option's value.
inline std::optional<int> exitForOptions(int argc, char** argv, std::string_view usage,
                                         std::initializer_list<ToolOption> known = {}) {
    auto option = [&](std::string_view a) -> const ToolOption* {
        for (const ToolOption& o : known)
            if (o.name == a) return &o;
        return nullptr;
    };
    // An option's value is not read as an argument of its own.
    auto eachArgument = [&](auto&& look) {
        for (int i = 1; i < argc; ++i) {
            const std::string_view a = argv[i];
            if (const std::optional<int> code = look(a, i)) return code;
            if (const ToolOption* o = option(a); o && o->takesValue) ++i;
        }
        return std::optional<int>();
    };
    auto refuse = [&](std::string_view what, std::string_view a) {
        std::cerr << what << ' ' << a << '\n' << usage << '\n';
        return std::optional<int>(2);
    };
    if (eachArgument([&](std::string_view a, int) {
            return a == "--help" ? std::optional<int>(0) : std::nullopt;
        })) {
        std::cout << usage << '\n';
        return 0;
    }
    if (const auto code = eachArgument([&](std::string_view a, int i) {
            if (const ToolOption* o = option(a)) return o->takesValue && i + 1 >= argc ? refuse("no value for", a) : std::nullopt;
            return !a.empty() && a.front() == '-' ? refuse("unknown option", a) : std::nullopt;
        }))
        return code;
    if (known.size() == 0) return std::nullopt;
    return eachArgument([&](std::string_view a, int) { return option(a) ? std::nullopt : refuse("unknown argument", a); });
}

}  // namespace zenkora
