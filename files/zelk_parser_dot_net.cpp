/*
 * Maps the members of a legacy binary design stream onto a design case and the stored options.
 * Parse loads the whole stream into memory up to a size cap, lets a LegacyStreamScanner find the
 * members, and hands each one to a MemberApplier; Apply does the same for members already scanned.
 * The applier looks up each member's full name in a static table of stores. Each store checks the
 * member's kind and writes one field of the design, the options, or both. Text fields are held
 * only as views during the scan and are copied by Finish, so the text storage the members refer to
 * must still exist when Finish runs.
 */
#include "files/zelk_parser_dot_net.h"

#include "base/zelk_options.h"
#include "engine/design_case.h"
#include "engine/rod_sizes.h"
#include "engine/tubing_table.h"
#include "engine/unit_types.h"
#include "files/file_io.h"
#include "files/file_number.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <unordered_map>

namespace files {
namespace {

using ZelkEngine::DesignCase;
using Kind = LegacyMember::Kind;

// Three numeric kinds are accepted; a Decimal arrives as text, and decimalPrefix turns it into a
// double. Any other kind returns false and leaves value untouched, so the field keeps what the
// caller filled in.
bool asReal(const LegacyMember& m, double& value) {
    switch (m.kind) {
        case Kind::Real:
            value = m.real;
            return true;
        case Kind::Integer:
            value = static_cast<double>(m.integer);
            return true;
        case Kind::Decimal:
            value = decimalPrefix(m.text);
            return true;
        default:
            return false;
    }
}

// Only the Integer kind counts; a Real holding a whole number such as 3.0 is refused.
bool asInteger(const LegacyMember& m, std::int64_t& value) {
    if (m.kind == Kind::Integer) {
        value = m.integer;
        return true;
    }
    return false;
}

// Narrows only when the value fits. For example, 3000000000 is above 2147483647, so it is refused
// rather than wrapped, and the field keeps its old value.
bool asInt32(const LegacyMember& m, std::int32_t& value) {
    std::int64_t wide = 0;
    if (!asInteger(m, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool asBoolean(const LegacyMember& m, bool& value) {
    if (m.kind == Kind::Boolean) {
        value = m.boolean;
        return true;
    }
    return false;
}

// Where the members go. Texts are copied once, at the end: a stream can refer to one long
// string from any number of members.
struct Target {
    DesignCase& d;
    base::ZelkOptions& o;
    // Pending texts, one entry per field; a later member for the same field replaces the view
    // instead of adding a second entry.
    std::vector<std::pair<std::string DesignCase::*, std::string_view>> texts;
};

// A member's value goes into its field only when it has the kind the old engine wrote.
using Store = std::function<bool(const LegacyMember&, Target&)>;

Store real(double DesignCase::*field) {
    return [field](const LegacyMember& m, Target& t) { return asReal(m, t.d.*field); };
}

Store int32(std::int32_t DesignCase::*field) {
    return [field](const LegacyMember& m, Target& t) { return asInt32(m, t.d.*field); };
}

// A setting that is both the design's value and the options' default for new tests; efficiencies
// were held as fractions.
Store setting(double DesignCase::*field, double base::ZelkOptions::*option, double scale) {
    // Both targets get the same scaled value. For example, a stored pump efficiency of 0.85 with
    // scale 100 gives 85 in the design field and in the option.
    return [=](const LegacyMember& m, Target& t) {
        double value = 0.0;
        if (!asReal(m, value)) {
            return false;
        }
        t.d.*field = value * scale;
        t.o.*option = value * scale;
        return true;
    };
}

Store optionReal(double base::ZelkOptions::*option) {
    return [option](const LegacyMember& m, Target& t) { return asReal(m, t.o.*option); };
}

// The count must be an Integer member that fits in 32 bits. It passes through a local int32
// because the option field it lands in is a double.
Store optionTimeSteps() {
    return [](const LegacyMember& m, Target& t) {
        std::int32_t value = 0;
        if (!asInt32(m, value)) {
            return false;
        }
        t.o.numberOfTimeSteps = value;
        return true;
    };
}

Store optionElements() {
    return [](const LegacyMember& m, Target& t) { return asInt32(m, t.o.minimumNumberOfElements); };
}

// Only Text members are taken. If the field already has a pending view it is overwritten, so the
// last member in the stream wins and each field is copied once.
Store text(std::string DesignCase::*field) {
    return [field](const LegacyMember& m, Target& t) {
        if (m.kind != Kind::Text) {
            return false;
        }
        for (auto& [pending, value] : t.texts) {
            if (pending == field) {
                value = m.text;
                return true;
            }
        }
        t.texts.emplace_back(field, m.text);
        return true;
    };
}

// An index into a table of diameters; an index outside the table leaves the field as it was.
Store sizeIndex(double DesignCase::*field, const std::vector<ZelkEngine::RodSize>& table) {
    // For example, index 2 in a five-entry table stores the diameter of entry 2; -1 or 5 returns
    // false and is not counted.
    return [field, &table](const LegacyMember& m, Target& t) {
        std::int64_t index = 0;
        if (!asInteger(m, index) || index < 0 || index >= static_cast<std::int64_t>(table.size())) {
            return false;
        }
        t.d.*field = table[static_cast<std::size_t>(index)].m_diameter;
        return true;
    };
}

// Built once, on first use. Several names share an option field: dXMax and DXMaximum both write
// dxMaximum, and both time-step names write numberOfTimeSteps, so whichever comes later in the
// stream wins.
const std::unordered_map<std::string, Store>& memberTable() {
    using O = base::ZelkOptions;
    static const std::unordered_map<std::string, Store> table = {
        {"ZelkEngine.ZelkInputs.Title", text(&DesignCase::m_title)},
        {"ZelkEngine.ZelkInputs.UnitType",
         [](const LegacyMember& m, Target& t) {
             std::int64_t code = 0;
             if (!asInteger(m, code)) {
                 return false;
             }
             // Any value outside the four types gives the empty name, which the calculation
             // reports as an invalid unit type.
             t.d.m_unitTypeName = (code >= 0 && code < ZelkEngine::kUnitTypeCount)
                                      ? ZelkEngine::UnitTypeName(static_cast<std::int32_t>(code))
                                      : std::string();
             return true;
         }},
        {"ZelkEngine.ZelkInputs.Depth", real(&DesignCase::m_pumpDepth)},
        {"ZelkEngine.ZelkInputs.TargetRate", real(&DesignCase::m_targetRate)},
        {"ZelkEngine.ZelkInputs.StrokeLength", real(&DesignCase::m_strokeLength)},
        {"ZelkEngine.ZelkInputs.PumpDiameter", real(&DesignCase::m_pumpDiameter)},
        {"ZelkEngine.ZelkInputs.TubingID", real(&DesignCase::m_tubingID)},
        {"ZelkEngine.ZelkInputs.TubingOD", real(&DesignCase::m_tubingOD)},
        {"ZelkEngine.ZelkInputs.TubingKey",
         [](const LegacyMember& m, Target& t) {
             // The tubing row yields only the nominal weight; the tubing diameters come from their
             // own members.
             std::int64_t row = 0;
             if (!asInteger(m, row) || row < 0 || row >= ZelkEngine::kTubingSizeCount) {
                 return false;
             }
             t.d.m_tubingWeight =
                 ZelkEngine::TubingSizes()[static_cast<std::size_t>(row)].m_nominalWeight;
             return true;
         }},
        {"ZelkEngine.ZelkInputs.AnchoredTubing",
         [](const LegacyMember& m, Target& t) { return asBoolean(m, t.d.m_anchoredTubing); }},
        {"ZelkEngine.ZelkInputs.RodType", int32(&DesignCase::m_rodType)},
        {"ZelkEngine.ZelkInputs.RodNumber", int32(&DesignCase::m_rodNumber)},
        {"ZelkEngine.ZelkInputs.RodGrade", text(&DesignCase::m_rodGrade)},
        {"ZelkEngine.ZelkInputs.FiberglassSizeIndex",
         sizeIndex(&DesignCase::m_fiberglassSize, ZelkEngine::FiberglassRodSizes())},
        {"ZelkEngine.ZelkInputs.FiberglassPercent", real(&DesignCase::m_fiberglassPercent)},
        {"ZelkEngine.ZelkInputs.SteelSizeIndex",
         sizeIndex(&DesignCase::m_steelSize, ZelkEngine::SteelRodSizes())},
        {"ZelkEngine.ZelkInputs.StrokeRate", real(&DesignCase::m_strokeRate)},
        {"ZelkEngine.ZelkInputs.CalcSPMFromTargetRate",
         [](const LegacyMember& m, Target& t) {
             bool fromTargetRate = false;
             if (!asBoolean(m, fromTargetRate)) {
                 return false;
             }
             // True selects calculation type 1 and false selects 0.
             t.d.m_calculationType = fromTargetRate ? 1 : 0;
             return true;
         }},
        {"ZelkEngine.ZelkSettings.PumpEfficiency",
         setting(&DesignCase::m_pumpEfficiency, &O::defaultPumpEfficiency, 100.0)},
        {"ZelkEngine.ZelkSettings.FluidSpGrav",
         setting(&DesignCase::m_fluidSpecificGravity, &O::defaultFluidSpecificGravity, 1.0)},
        {"ZelkEngine.ZelkSettings.UnitEfficiency",
         setting(&DesignCase::m_unitEfficiency, &O::defaultUnitEfficiency, 100.0)},
        {"ZelkEngine.ZelkSettings.DampingFactor",
         setting(&DesignCase::m_dampingFactor, &O::defaultDampingFactor, 1.0)},
        {"ZelkEngine.ZelkSettings.NTimeSteps", optionTimeSteps()},
        {"ZelkEngine.ZelkSettings.dXMax", optionReal(&O::dxMaximum)},
        {"ZelkEngine.ZelkSettings.TubingPressure",
         setting(&DesignCase::m_tubingPressure, &O::defaultTubingPressure, 1.0)},
        {"ZelkEngine.ZelkSettings.CasingPressure",
         setting(&DesignCase::m_casingPressure, &O::defaultCasingPressure, 1.0)},
        {"ZelkEngine.ZelkSettings.SinkerWeight",
         setting(&DesignCase::m_sinkerBarWeight, &O::defaultTotalSinkerBarWeight, 1.0)},
        {"ZelkEngine.ZelkSettings.PumpInletPressure", real(&DesignCase::m_pumpIntakePressure)},
        {"ZelkEngine.ZelkSettings.MinElements", optionElements()},
        {"ZelkEngine.ZelkSettings.PressureType",
         [](const LegacyMember& m, Target& t) {
             std::int64_t type = 0;
             if (!asInteger(m, type)) {
                 return false;
             }
             // Only the value 1 marks the intake pressure as not entered; 0, 2 or any other
             // integer counts as entered.
             t.d.m_pumpIntakePressureEntered = type != 1;
             return true;
         }},
        {"ZelkEngine.ZelkSettings.ProductivityIndex", real(&DesignCase::m_productivityIndex)},
        {"ZelkEngine.ZelkSettings.ReservoirPressure", real(&DesignCase::m_reservoirPressure)},
        {"Brantwick.Zelk.Options.TargetRateIncrement", optionReal(&O::targetRateIncrement)},
        {"Brantwick.Zelk.Options.SPMIncrement", optionReal(&O::spmIncrement)},
        {"Brantwick.Zelk.Options.NumTimeSteps", optionTimeSteps()},
        {"Brantwick.Zelk.Options.MinNumElements", optionElements()},
        {"Brantwick.Zelk.Options.DXMaximum", optionReal(&O::dxMaximum)},
    };
    return table;
}

/// Takes the members one by one as the scanner finds them, then copies the texts.
class MemberApplier {
public:
    // The longest key length is found once per applier, for the early rejection in Take.
    MemberApplier(DesignCase& design, base::ZelkOptions& options) : m_target{design, options, {}} {
        for (const auto& entry : memberTable()) {
            m_longestName = std::max(m_longestName, entry.first.size());
        }
    }

    void Take(const LegacyMember& member) {
        // A name longer than every known one cannot be known; checking that first keeps a
        // stream of members with huge names from costing their length each time.
        if (member.className.size() + 1 + member.memberName.size() > m_longestName) {
            return;
        }
        const auto& table = memberTable();
        // An unknown name is ignored. A known name whose store refuses the member, because of a
        // wrong kind or an out-of-range value, is not counted either.
        const auto it = table.find(member.FullName());
        // The count is per member, so a name that appears twice and is stored twice counts twice.
        if (it != table.end() && it->second(member, m_target)) {
            ++m_known;
        }
    }

    // The views are turned into owned strings only here. Clearing the list makes a second call
    // copy nothing, though it still returns the same count.
    int Finish() {
        for (const auto& [field, text] : m_target.texts) {
            m_target.d.*field = std::string(text);
        }
        m_target.texts.clear();
        return m_known;
    }

private:
    Target m_target;
    std::size_t m_longestName = 0;
    int m_known = 0;
};

}  // namespace

// Unlike Parse, this leaves m_version as the caller set it.
int CZelkParserDotNet::Apply(const std::vector<LegacyMember>& members, DesignCase& design,
                             base::ZelkOptions& options) {
    MemberApplier applier(design, options);
    for (const LegacyMember& member : members) {
        applier.Take(member);
    }
    return applier.Finish();
}

bool CZelkParserDotNet::Parse(std::istream& in, DesignCase& design, base::ZelkOptions& options) {
    // The first clear lets seekg work on a stream an earlier reader left at end of file. The
    // second clear drops any failure the seek set, so the read loop can start.
    in.clear();
    in.seekg(0);
    in.clear();
    std::string bytes;
    char buffer[65536];
    // Reads in 64 KiB chunks until a read fails at end of stream; gcount keeps the partial last
    // chunk. The loop stops once the total passes the cap, so at most one chunk beyond
    // kMaxDesignFileBytes is held.
    while (in && bytes.size() <= kMaxDesignFileBytes) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // A stream of exactly kMaxDesignFileBytes is accepted, and one byte more is refused. On
    // refusal neither design nor options has been touched.
    if (bytes.size() > kMaxDesignFileBytes) {
        return false;  // no design file is this large
    }
    MemberApplier applier(design, options);
    LegacyStreamScanner scanner(bytes);
    // Each member is stored as soon as the scanner reports it; the text copies wait for Finish
    // below.
    scanner.Scan([&applier](const LegacyMember& member) { applier.Take(member); });
    // The old engine's numbers are in the window's internal units and its files carry no
    // version, so the sizes count as stored in internal units.
    const int known = applier.Finish();
    // Every store writes only when it succeeds, so with no known member nothing was written, and
    // design and options return unchanged along with false.
    if (known > 0) {
        design.m_version.clear();
    }
    return known > 0;
}

}  // namespace files
