#pragma once

#include "report/page_item_text.h"

#include <string>
#include <vector>

/// The lines of a text joined by line feeds, as a report's label and value columns hold them.
inline std::vector<std::string> Lines(const std::string& text) {
    return report::SplitLines(text);
}
