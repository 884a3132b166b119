#pragma once

#include "files/parser.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace files {

/// The first value of a keyed-text design file that could not be read as meant.
struct KeyedFileProblem {
    enum class Kind {
        NotANumber,  ///< a number key holds something else
        OutOfRange,  ///< a number beyond the range of a double ("1e999")
        NotInRange,  ///< a whole-number key holds a fraction or a number outside [lowest, highest]
        NotAUnit     ///< a unit key names no unit of its category's kind
    };
    Kind kind = Kind::NotANumber;
    int line = 0;       ///< 1 for the first line of the file
    std::string key;    ///< the key of the line
    std::string value;  ///< the value as written, without blanks around it
    double lowest = 0;  ///< NotInRange: the bounds of the key
    double highest = 0;
    std::string accepted;  ///< NotAUnit: the unit names the key may hold, comma-separated
};

/// The keyed-text design file: one "Key:value" line per field after the version line. Numbers
/// with a unit are in the display units the file names in its twelve unit keys.
class CZelkParserV3 : public CParser {
public:
    /// Reads every key of the format; a missing key or empty value takes the default of a new
    /// design case, or for the settings and options, of the options passed in (the stored ones).
    /// Lines end with LF, CR LF or CR; a UTF-8 byte-order mark is skipped; blanks around a key
    /// and its colon are allowed. Numbers are read strictly (files/file_number.h); a value that
    /// is not one, a count or code outside its range, or a unit name of another kind, makes the
    /// parse fail with Problem() saying which line. A stored -1 in the integer keys stands for a
    /// missing value, as earlier releases wrote it.
    bool Parse(std::istream& in, ZelkEngine::DesignCase& design,
               base::ZelkOptions& options) override;

    /// Appends the lines after the version line, in the format's key order.
    void Write(std::ostream& out, const ZelkEngine::DesignCase& design,
               const base::ZelkOptions& options) const;

    /// Tubing anchor value count announced by the last file parsed (-1 when none).
    std::int32_t TubingAnchorCount() const { return m_tubingAnchorCount; }

    /// Why the last parse failed; none when it succeeded.
    const std::optional<KeyedFileProblem>& Problem() const { return m_problem; }

    /// The number keys of the last file parsed that were missing or empty: their values are
    /// defaults, held in internal units already, whatever unit the file names for the others.
    const std::vector<std::string>& MissingKeys() const { return m_missingKeys; }

    /// Announced counts above this are refused as damage, not taken for a calculator state. The
    /// calculator keeps a few fixed inputs and at most 200 depths.
    static constexpr std::int32_t kMaxTubingAnchorValues = 4096;

private:
    std::int32_t m_tubingAnchorCount = -1;
    std::optional<KeyedFileProblem> m_problem;
    std::vector<std::string> m_missingKeys;
};

}  // namespace files
