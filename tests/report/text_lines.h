#pragma once

#include <string>
#include <vector>

/// The lines of a text joined by line feeds, as a report's label and value columns hold them.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}
