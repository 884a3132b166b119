#pragma once

#include "explore/case_keys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace explore {

/// The values one key takes in a sweep or a search: "Key=FROM:TO:STEP" (a range, TO included
/// when a whole number of steps reaches it) or "Key=A,B,C" (a list, in the order given).
struct VarySpec {
    const CaseKey* m_key = nullptr;
    std::vector<double> m_values;
    bool m_isRange = false;
};

/// Most values one key may take.
constexpr std::size_t kMaxValuesPerKey = 1000000;

/// The parts of a text between the separators, in order (an empty part where two meet or at
/// an end).
std::vector<std::string> SplitText(const std::string& text, char separator);

/// Reads a --vary text. Numbers are written with a point ("8.5"); a flag takes 0, 1, true or
/// false; a whole key takes whole numbers. A range's values are FROM + i x STEP, rounded to
/// the decimals FROM and STEP are written with, so that 6:7:0.1 gives 6.1, not
/// 6.1000000000000005. Throws std::invalid_argument with a one-line message naming what is
/// wrong.
VarySpec ParseVary(const std::string& text);

/// The cases of a sweep: every combination of the values of the specs, the first vary varying
/// slowest (as nested loops written in the order given). Cases are made on demand, so a sweep of
/// any size holds no list of them.
class CaseProduct {
public:
    CaseProduct() = default;
    /// Throws std::invalid_argument when the same key is given twice or the product holds
    /// more than 2^53 cases.
    explicit CaseProduct(std::vector<VarySpec> specs);

    const std::vector<VarySpec>& Specs() const { return m_specs; }
    /// Number of cases (1 when nothing is varied: the base case alone).
    std::uint64_t Size() const { return m_size; }
    /// The value of each vary in case `index` (0 <= index < Size()).
    void ValuesAt(std::uint64_t index, std::vector<double>& values) const;

private:
    std::vector<VarySpec> m_specs;
    std::uint64_t m_size = 1;
};

}  // namespace explore
