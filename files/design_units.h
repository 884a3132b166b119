#pragma once

#include <string>
#include <vector>

namespace units {
class CUnitsManager;
}
namespace ZelkEngine {
struct DesignCase;
}

namespace files {

struct DesignUnitKey;

/// Whether a unit key of a design file may name the unit: any unit that measures what the
/// category holds (a length for "SmallLengthUnits": M as well as IN, CM, MM), or the name older
/// releases wrote for the category's oilfield unit ("DCLU_SGH2O", "DCLU_DEGAPI", "PSI_FEET").
/// When not, accepted lists the unit names of that kind, comma-separated.
bool IsDesignUnitName(const DesignUnitKey& key, const std::string& name,
                      std::string* accepted = nullptr);

/// Makes the twelve display units that a design names the current units of their categories.
/// A unit the category does not offer (metres for "SMALL_LENGTH"), or a name the catalogue does
/// not know, leaves the category with its oilfield unit rather than with none.
void ApplyDesignDisplayUnits(const ZelkEngine::DesignCase& design, units::CUnitsManager& catalogue);

/// The design as read from a keyed-text file (numbers in the display units it names) with every
/// number in the internal unit of its category. A number is converted from the unit its file
/// names whenever that unit measures the same thing, even one the category does not offer (a
/// stroke of 2.54 under "SmallLengthUnits:M" is 100 in); the rod sizes are converted only for
/// files of 3.0.11 and later. The numbers of missingKeys (the parser's MissingKeys()) hold
/// defaults that are in internal units already and are not converted. The twelve unit names of
/// the result are those ApplyDesignDisplayUnits shows.
ZelkEngine::DesignCase DesignInInternalUnits(const ZelkEngine::DesignCase& fileDesign,
                                             const units::CUnitsManager& catalogue,
                                             const std::vector<std::string>& missingKeys = {});

/// The reverse, for saving: every number converted from its internal unit to the current
/// display unit of its category, and the twelve current units named in the design.
ZelkEngine::DesignCase DesignInDisplayUnits(const ZelkEngine::DesignCase& internalDesign,
                                            const units::CUnitsManager& catalogue);

}  // namespace files
