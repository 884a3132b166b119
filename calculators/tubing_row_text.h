#pragma once

#include <string>

namespace ZelkEngine {
struct TubingSize;
}

namespace calc {

/// A row of the tubing table as the tubing lists show it: "2.875" (6.50 lb/ft) 2.441" ID".
std::string TubingRowText(const ZelkEngine::TubingSize& row);

}  // namespace calc
