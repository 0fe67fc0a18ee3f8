/*
 * Checks a report's HTML in one left-to-right pass over the bytes, keeping a stack of the names of
 * elements still open. Entities, comments and tags are each consumed whole, and any other byte is
 * plain text. The result is an empty string when the input passes, or the first problem found,
 * prefixed with its byte offset.
 */
#pragma once
// A small well-formedness check of the HTML our reports write: every tag is lexically
// sound, every '&' starts an entity, no '<' or '>' stands in text, and elements nest:
// br, col and meta are empty, p closes itself before a block or at its parent's end, and
// table rows and cells sit where they belong.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace zenkora::test {

// Stops at the first problem. A tag's '>' is consumed with its tag, so a '>' met in the main loop
// is always one that stands in text.
inline std::string htmlXatosi(std::string_view h) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    auto at = [&](std::size_t i) { return "at byte " + std::to_string(i) + ": "; };
    std::vector<std::string> stack;
    std::size_t i = 0;
    while (i < h.size()) {
        const char c = h[i];
        // An entity is '&#' followed by digits, or '&' followed by letters, and it must end in
        // ';'. For example "&#9;" passes, and so do the five named ones listed, while "&#;" and
        // "&copy;" are refused.
        if (c == '&') {
            std::size_t j = i + 1;
            if (j < h.size() && h[j] == '#') {
                ++j;
                while (j < h.size() && std::isdigit(static_cast<unsigned char>(h[j]))) ++j;
            } else {
                while (j < h.size() && std::isalpha(static_cast<unsigned char>(h[j]))) ++j;
            }
            // ent takes one byte past the name, the one that should be ';'. At the end of the
            // input substr clamps, and the j >= h.size() test refuses it.
            const std::string_view ent = h.substr(i, j - i + 1);
            if (j >= h.size() || h[j] != ';' ||
                !(ent == "&nbsp;" || ent == "&amp;" || ent == "&lt;" || ent == "&gt;" || ent == "&quot;" ||
                  (ent.size() > 3 && ent[1] == '#')))
                return at(i) + "stray '&'";
            i = j + 1;
            continue;
        }
        if (c == '>') return at(i) + "stray '>'";
        if (c != '<') {
            ++i;
            continue;
        }
        // A comment is skipped whole up to its "-->", and its contents are not checked.
        if (h.substr(i, 4) == "<!--") {
            const std::size_t e = h.find("-->", i + 4);
            if (e == std::string_view::npos) return at(i) + "unclosed comment";
            i = e + 3;
            continue;
        }
        std::size_t j = i + 1;
        // A tag name starts with a letter right after '<' or '</'. So "< b", "<1" and "</>" all
        // come out as a stray '<'.
        const bool end = j < h.size() && h[j] == '/';
        if (end) ++j;
        const std::size_t n0 = j;
        while (j < h.size() && std::isalnum(static_cast<unsigned char>(h[j]))) ++j;
        if (j == n0 || !std::isalpha(static_cast<unsigned char>(h[n0]))) return at(i) + "stray '<'";
        // Names are lowercased, so "<P>" and "</p>" match on the stack.
        const std::string name = lower(h.substr(n0, j - n0));
        // Attributes: name, or name=value with a quoted or a plain value.
        while (true) {
            while (j < h.size() && std::isspace(static_cast<unsigned char>(h[j]))) ++j;
            // The input ran out before the tag's '>'.
            if (j >= h.size()) return at(i) + "unclosed tag";
            if (h[j] == '>') break;
            // An end tag may hold only whitespace before its '>'.
            if (end) return at(i) + "attribute in an end tag";
            const std::size_t a0 = j;
            while (j < h.size() && (std::isalnum(static_cast<unsigned char>(h[j])) || h[j] == '-')) ++j;
            // Attribute names are letters, digits and '-'. Anything else where a name should start
            // is refused here.
            if (j == a0) return at(j) + "bad attribute";
            if (j < h.size() && h[j] == '=') {
                ++j;
                if (j < h.size() && h[j] == '"') {
                    const std::size_t e = h.find('"', j + 1);
                    // Only double-quoted values count as quoted, and a quoted value must close and
                    // hold no '<'.
                    if (e == std::string_view::npos || h.substr(j, e - j).find('<') != std::string_view::npos)
                        return at(j) + "bad quoted value";
                    j = e + 1;
                } else {
                    const std::size_t v0 = j;
                    // A plain value runs to whitespace or to one of the listed characters. A value
                    // that opens with a single quote is therefore empty and refused.
                    while (j < h.size() && !std::isspace(static_cast<unsigned char>(h[j])) &&
                           std::string_view("\"'=<>`").find(h[j]) == std::string_view::npos)
                        ++j;
                    if (j == v0) return at(j) + "empty value";
                }
            }
        }
        // i now moves past the tag's '>'.
        i = j + 1;
        // br, col and meta are never pushed, so nothing ever waits for their end tag.
        if (name == "br" || name == "col" || name == "meta") {
            if (end) return at(n0) + "end tag of an empty element";
            continue;
        }
        if (!end) {
            // An open p is closed implicitly when a p, table or h1 starts. The parent check below
            // then sees the element outside that p.
            if ((name == "p" || name == "table" || name == "h1") && !stack.empty() && stack.back() == "p")
                stack.pop_back();
            const std::string parent = stack.empty() ? "" : stack.back();
            if ((name == "td" || name == "th") && parent != "tr") return at(n0) + name + " outside a row";
            if (name == "tr" && parent != "table") return at(n0) + "row outside a table";
            if ((name == "col" || name == "caption") && parent != "table") return at(n0) + name + " outside a table";
            stack.push_back(name);
            continue;
        }
        while (!stack.empty() && stack.back() == "p" && name != "p") stack.pop_back();
        // An end tag first closes every p open above it, so "<div><p>x</div>" pops the p and then
        // matches the div. Any other mismatch is refused.
        if (stack.empty() || stack.back() != name)
            return at(n0) + "</" + name + "> closes " + (stack.empty() ? "nothing" : "<" + stack.back() + ">");
        stack.pop_back();
    }
    // Reports the innermost element left open.
    if (!stack.empty()) return "<" + stack.back() + "> left open";
    return {};
}

}  // namespace zenkora::test
