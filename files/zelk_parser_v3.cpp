#include "files/zelk_parser_v3.h"

#include "base/zelk_options.h"
#include "engine/design_case.h"
#include "engine/validate_inputs.h"
#include "files/design_unit_keys.h"
#include "files/design_units.h"
#include "files/file_number.h"
#include "files/text_encoding.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace files {
namespace {

using ZelkEngine::DesignCase;

// The design case's real fields other than the seven settings, in the order the reader takes them.
struct RealKey {
    const char* key;
    double DesignCase::*field;
};

const RealKey kRealKeys[] = {
    {"PumpDepth", &DesignCase::m_pumpDepth},
    {"SurfaceStrokeLength", &DesignCase::m_strokeLength},
    {"PumpDiameter", &DesignCase::m_pumpDiameter},
    {"TubingSizeWeightDiameter", &DesignCase::m_tubingWeight},
    {"TubingSizeOuterDiameter", &DesignCase::m_tubingOD},
    {"TubingSizeInnerDiameter", &DesignCase::m_tubingID},
    {"FiberglassSize", &DesignCase::m_fiberglassSize},
    {"SteelSize", &DesignCase::m_steelSize},
    {"Fiberglass_Percentage", &DesignCase::m_fiberglassPercent},
    {"PumpIntakePressureKey", &DesignCase::m_pumpIntakePressure},
    {"ReservoirPressure", &DesignCase::m_reservoirPressure},
    {"ProductivityIndexKey", &DesignCase::m_productivityIndex},
    {"StrokeRate", &DesignCase::m_strokeRate},
    {"TargetRate", &DesignCase::m_targetRate},
    {"WaterCut", &DesignCase::m_waterCut},
    {"OilGravity", &DesignCase::m_oilGravity},
    {"WaterSpecificGravity", &DesignCase::m_waterSpecificGravity},
    {"SinkerBarDiameter", &DesignCase::m_sinkerBarDiameter},
    {"Clearance", &DesignCase::m_clearance},
    {"FluidViscosity", &DesignCase::m_fluidViscosity},
    {"PlungerLength", &DesignCase::m_plungerLength},
};

using base::ZelkOptions;

struct OptionKey {
    const char* key;
    double ZelkOptions::*field;
};

const OptionKey kOptionKeys[] = {
    {"TargetRateIncrement", &ZelkOptions::targetRateIncrement},
    {"StrokeRateIncrement", &ZelkOptions::spmIncrement},
    {"NumberOfTimeSteps", &ZelkOptions::numberOfTimeSteps},
    {"DXMaximum", &ZelkOptions::dxMaximum},
    {"DefaultTotalSinkerBarWeight", &ZelkOptions::defaultTotalSinkerBarWeight},
    {"DefaultFluidSpecificGravity", &ZelkOptions::defaultFluidSpecificGravity},
    {"DefaultTubingPressure", &ZelkOptions::defaultTubingPressure},
    {"DefaultCasingPressure", &ZelkOptions::defaultCasingPressure},
    {"DefaultDampingFactor", &ZelkOptions::defaultDampingFactor},
    {"DefaultUnitEfficiency", &ZelkOptions::defaultUnitEfficiency},
    {"DefaultPumpEfficiency", &ZelkOptions::defaultPumpEfficiency},
};

// Every "Key:value" line of a file by its key, the first line of a key winning, with its line
// number. A key counts only where a writer puts it, at the start of its line before the first
// colon (blanks around it allowed), so a title that names a key is never taken for that key's
// line. Lines end with LF, CR LF or a lone CR; a UTF-8 byte-order mark before the first line is
// no part of it.
class KeyedLines {
public:
    explicit KeyedLines(std::istream& in) {
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        for (int number = 1; pos < text.size(); ++number) {
            std::size_t end = text.find_first_of("\r\n", pos);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string_view line(text.data() + pos, end - pos);
            pos = end + 1;
            if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
                ++pos;
            }
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos) {
                m_values.emplace(std::string(trimBlanks(line.substr(0, colon))),
                                 Entry{std::string(line.substr(colon + 1)), number});
            }
        }
    }

    /// The value of a key; empty when the key is missing.
    std::string_view value(const std::string& key) const {
        const auto it = m_values.find(key);
        return it == m_values.end() ? std::string_view() : std::string_view(it->second.value);
    }

    /// The line of a key; 0 when the key is missing.
    int line(const std::string& key) const {
        const auto it = m_values.find(key);
        return it == m_values.end() ? 0 : it->second.line;
    }

private:
    struct Entry {
        std::string value;
        int line = 0;
    };
    std::unordered_map<std::string, Entry> m_values;
};

// Reads the values of one file; the first value that cannot be read as meant is kept as the
// file's problem, and the field keeps its default.
class ValueReader {
public:
    explicit ValueReader(const KeyedLines& lines) : m_lines(lines) {}

    const std::optional<KeyedFileProblem>& problem() const { return m_problem; }

    // Whether the file gives the key a value (a missing or empty one takes the default).
    bool has(const std::string& key) const {
        return readFileNumber(m_lines.value(key)).status != FileNumber::Status::Empty;
    }

    // A real: missing or empty takes the default; a value that is not a number is refused.
    void real(const std::string& key, double& field, double defaultValue) {
        const FileNumber number = readFileNumber(m_lines.value(key));
        field = number.isNumber() ? number.value : defaultValue;
        if (!number.isNumber() && number.status != FileNumber::Status::Empty) {
            refuse(key, number.status, 0.0, 0.0);
        }
    }

    // A whole number between lowest and highest; missing or empty takes the default, and so
    // does -1 where earlier releases wrote it for a value they did not have.
    template <class T>
    void whole(const std::string& key, T& field, T defaultValue, double lowest, double highest,
               bool minusOneIsMissing) {
        const std::string_view text = m_lines.value(key);
        const FileNumber number = readFileWholeNumber(text, lowest, highest);
        field = number.isNumber() ? static_cast<T>(number.value) : defaultValue;
        if (number.isNumber() || number.status == FileNumber::Status::Empty) {
            return;
        }
        const FileNumber plain = readFileNumber(text);
        if (minusOneIsMissing && plain.isNumber() && plain.value == -1.0) {
            return;
        }
        refuse(key, number.status, lowest, highest);
    }

    // A flag: 0 and 1 read as themselves, anything else (missing too) as the default.
    void flag(const std::string& key, bool& field, bool defaultValue) const {
        const FileNumber number = readFileNumber(m_lines.value(key));
        field = !number.isNumber()    ? defaultValue
                : number.value == 0.0 ? false
                : number.value == 1.0 ? true
                                      : defaultValue;
    }

    // A unit name: a unit of the category's kind, or a name earlier releases wrote for its
    // oilfield unit; anything else is refused with the units the key may name.
    void unit(const DesignUnitKey& unitKey, std::string& field, const std::string& defaultValue) {
        const std::string name(trimBlanks(m_lines.value(unitKey.fileKey)));
        field = name.empty() ? defaultValue : name;
        std::string accepted;
        if (!name.empty() && !IsDesignUnitName(unitKey, name, &accepted) && !m_problem) {
            m_problem = KeyedFileProblem{KeyedFileProblem::Kind::NotAUnit,
                                         m_lines.line(unitKey.fileKey),
                                         unitKey.fileKey,
                                         name,
                                         0.0,
                                         0.0,
                                         accepted};
        }
    }

private:
    void refuse(const std::string& key, FileNumber::Status status, double lowest, double highest) {
        if (m_problem) {
            return;
        }
        KeyedFileProblem::Kind kind = KeyedFileProblem::Kind::NotANumber;
        if (status == FileNumber::Status::NotWhole ||
            (status == FileNumber::Status::OutOfRange && highest > lowest)) {
            kind = KeyedFileProblem::Kind::NotInRange;
        } else if (status == FileNumber::Status::OutOfRange) {
            kind = KeyedFileProblem::Kind::OutOfRange;
        }
        m_problem = KeyedFileProblem{
            kind,   m_lines.line(key), key,          std::string(trimBlanks(m_lines.value(key))),
            lowest, highest,           std::string()};
    }

    const KeyedLines& m_lines;
    std::optional<KeyedFileProblem> m_problem;
};

// A text, as written (a title keeps its blanks); names matched against a list (the unit type,
// the rod grade, the version) without blanks around them.
void readText(const KeyedLines& lines, const char* key, std::string& field,
              const std::string& defaultValue, bool trimmed = true) {
    const std::string_view text = trimmed ? trimBlanks(lines.value(key)) : lines.value(key);
    field = text.empty() ? defaultValue : fileBytesToUtf8(text);
}

// "Zelk3.1.0.0" is kept as "3.1.0.0": lower case, without the leading letters of "zelk".
std::string versionText(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    const std::size_t start = text.find_first_not_of("zelk");
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string realText(double value) {
    // Six decimals with a point, as "%f" writes in the C locale, in every locale.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc()) {
        return "0.000000";
    }
    return std::string(buffer, result.ptr);
}

// Text values are written unquoted on one line; a line break inside would start a line of its
// own and could pass for another key.
std::string lineText(const std::string& text) {
    std::string bytes = utf8ToFileBytes(text);
    for (char& c : bytes) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return bytes;
}

}  // namespace

bool CZelkParserV3::Parse(std::istream& in, DesignCase& design, ZelkOptions& options) {
    in.clear();
    in.seekg(0);
    in.clear();
    const KeyedLines lines(in);
    ValueReader read(lines);
    const DesignCase defaults;
    // The options passed in are the stored ones; they stand for missing option keys and give the
    // settings of a design that lacks them.
    const ZelkOptions stored = options;
    m_problem.reset();
    m_missingKeys.clear();

    // Options. The counts are whole numbers within what the engine takes.
    for (const OptionKey& key : kOptionKeys) {
        if (key.field == &ZelkOptions::numberOfTimeSteps) {
            read.whole(key.key, options.*key.field, stored.*key.field, 1.0,
                       double{ZelkEngine::kMaxTimeSteps}, false);
        } else {
            read.real(key.key, options.*key.field, stored.*key.field);
        }
    }
    read.whole("MinimumNumberOfElements", options.minimumNumberOfElements,
               stored.minimumNumberOfElements, 1.0, double{ZelkEngine::kMaxElements}, false);

    // Integers; a stored -1 stands for a value the writer did not have.
    constexpr double kLargestInteger = std::numeric_limits<std::int32_t>::max();
    read.whole("RodTypeSelected", design.m_rodType, defaults.m_rodType, 0.0, 1.0, true);
    read.whole("RodNumber", design.m_rodNumber, defaults.m_rodNumber, 0.0, kLargestInteger, true);
    read.whole("CalculateTypeSelectedIndex", design.m_calculationType, defaults.m_calculationType,
               0.0, 1.0, true);
    read.whole("NumTubingAnchorData", m_tubingAnchorCount, std::int32_t{-1}, 0.0,
               static_cast<double>(kMaxTubingAnchorValues), true);

    // Texts.
    readText(lines, "Version", design.m_version, defaults.m_version);
    design.m_version = versionText(design.m_version);
    readText(lines, "Title", design.m_title, defaults.m_title, false);
    readText(lines, "Unit", design.m_unitTypeName, defaults.m_unitTypeName);
    readText(lines, "RodGrade", design.m_rodGrade, defaults.m_rodGrade);
    design.m_displayUnits = defaults.m_displayUnits;
    for (const DesignUnitKey& unitKey : DesignUnitKeys()) {
        std::string unit;
        read.unit(unitKey, unit, defaults.displayUnit(unitKey.categoryKey));
        design.setDisplayUnit(unitKey.categoryKey, unit);
    }

    // Reals; the seven settings default to the options' defaults for new tests. A missing key
    // gets a value that is already in its internal unit: it is listed so that nobody converts it.
    const auto realOr = [&](const char* key, double& field, double defaultValue) {
        if (!read.has(key)) {
            m_missingKeys.emplace_back(key);
        }
        read.real(key, field, defaultValue);
    };
    for (const RealKey& key : kRealKeys) {
        realOr(key.key, design.*key.field, defaults.*key.field);
    }
    realOr("TotalSinkerBarWeight", design.m_sinkerBarWeight, stored.defaultTotalSinkerBarWeight);
    realOr("FluidSpecificGravity", design.m_fluidSpecificGravity,
           stored.defaultFluidSpecificGravity);
    realOr("TubingPressure", design.m_tubingPressure, stored.defaultTubingPressure);
    realOr("CasingPressure", design.m_casingPressure, stored.defaultCasingPressure);
    realOr("DampingFactor", design.m_dampingFactor, stored.defaultDampingFactor);
    realOr("UnitEfficiency", design.m_unitEfficiency, stored.defaultUnitEfficiency);
    realOr("PumpEfficiency", design.m_pumpEfficiency, stored.defaultPumpEfficiency);

    design.m_tubingAnchorCatcherState = defaults.m_tubingAnchorCatcherState;
    if (m_tubingAnchorCount >= 0) {
        std::vector<double> values(static_cast<std::size_t>(m_tubingAnchorCount), 0.0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            read.real("TubingAnchorData" + std::to_string(i), values[i], 0.0);
        }
        design.m_tubingAnchorCatcherState = std::move(values);
    }

    // Flags.
    read.flag("UseAnchoredTubing", design.m_anchoredTubing, defaults.m_anchoredTubing);
    read.flag("UseFluidSpecificGravityCalculator", design.m_useFluidSpGravCalculator,
              defaults.m_useFluidSpGravCalculator);
    read.flag("UseSinkerBarCalculator", design.m_useSinkerBarCalculator,
              defaults.m_useSinkerBarCalculator);
    read.flag("UseSlippageCalculator", design.m_useSlippageCalculator,
              defaults.m_useSlippageCalculator);
    read.flag("PumpIntakeTypeSelected", design.m_pumpIntakePressureEntered,
              defaults.m_pumpIntakePressureEntered);
    m_problem = read.problem();
    return !m_problem.has_value();
}

void CZelkParserV3::Write(std::ostream& out, const DesignCase& design,
                          const ZelkOptions& options) const {
    const auto text = [&](const char* key, const std::string& value) {
        out << key << ':' << lineText(value) << '\n';
    };
    const auto integer = [&](const char* key, std::int64_t value) {
        out << key << ':' << std::to_string(value) << '\n';
    };
    const auto real = [&](const char* key, double value) {
        out << key << ':' << realText(value) << '\n';
    };
    const auto flag = [&](const char* key, bool value) { integer(key, value ? 1 : 0); };

    text("Title", design.m_title);
    text("Unit", design.m_unitTypeName);
    real("PumpDepth", design.m_pumpDepth);
    real("SurfaceStrokeLength", design.m_strokeLength);
    real("PumpDiameter", design.m_pumpDiameter);
    real("TubingSizeWeightDiameter", design.m_tubingWeight);
    real("TubingSizeOuterDiameter", design.m_tubingOD);
    real("TubingSizeInnerDiameter", design.m_tubingID);
    flag("UseAnchoredTubing", design.m_anchoredTubing);
    integer("RodTypeSelected", design.m_rodType);
    integer("RodNumber", design.m_rodNumber);
    text("RodGrade", design.m_rodGrade);
    real("FiberglassSize", design.m_fiberglassSize);
    real("SteelSize", design.m_steelSize);
    real("Fiberglass_Percentage", design.m_fiberglassPercent);
    real("TotalSinkerBarWeight", design.m_sinkerBarWeight);
    real("FluidSpecificGravity", design.m_fluidSpecificGravity);
    real("TubingPressure", design.m_tubingPressure);
    real("CasingPressure", design.m_casingPressure);
    real("DampingFactor", design.m_dampingFactor);
    real("UnitEfficiency", design.m_unitEfficiency);
    real("PumpEfficiency", design.m_pumpEfficiency);
    flag("PumpIntakeTypeSelected", design.m_pumpIntakePressureEntered);
    real("PumpIntakePressureKey", design.m_pumpIntakePressure);
    real("ReservoirPressure", design.m_reservoirPressure);
    real("ProductivityIndexKey", design.m_productivityIndex);
    integer("CalculateTypeSelectedIndex", design.m_calculationType);
    real("StrokeRate", design.m_strokeRate);
    real("TargetRate", design.m_targetRate);
    real("WaterCut", design.m_waterCut);
    real("OilGravity", design.m_oilGravity);
    real("WaterSpecificGravity", design.m_waterSpecificGravity);
    real("SinkerBarDiameter", design.m_sinkerBarDiameter);
    real("Clearance", design.m_clearance);
    real("FluidViscosity", design.m_fluidViscosity);
    real("PlungerLength", design.m_plungerLength);
    flag("UseSinkerBarCalculator", design.m_useSinkerBarCalculator);
    flag("UseFluidSpecificGravityCalculator", design.m_useFluidSpGravCalculator);
    flag("UseSlippageCalculator", design.m_useSlippageCalculator);
    for (const DesignUnitKey& unitKey : DesignUnitKeys()) {
        text(unitKey.fileKey, design.displayUnit(unitKey.categoryKey));
    }
    real("TargetRateIncrement", options.targetRateIncrement);
    real("StrokeRateIncrement", options.spmIncrement);
    real("NumberOfTimeSteps", options.numberOfTimeSteps);
    real("DXMaximum", options.dxMaximum);
    real("MinimumNumberOfElements", options.minimumNumberOfElements);
    real("DefaultTotalSinkerBarWeight", options.defaultTotalSinkerBarWeight);
    real("DefaultFluidSpecificGravity", options.defaultFluidSpecificGravity);
    real("DefaultTubingPressure", options.defaultTubingPressure);
    real("DefaultCasingPressure", options.defaultCasingPressure);
    real("DefaultDampingFactor", options.defaultDampingFactor);
    real("DefaultUnitEfficiency", options.defaultUnitEfficiency);
    real("DefaultPumpEfficiency", options.defaultPumpEfficiency);
    const std::vector<double>& anchors = design.m_tubingAnchorCatcherState;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        real(("TubingAnchorData" + std::to_string(i)).c_str(), anchors[i]);
    }
    integer("NumTubingAnchorData", static_cast<std::int64_t>(anchors.size()));
}

}  // namespace files
