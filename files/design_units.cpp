#include "files/design_units.h"

#include "engine/design_case.h"
#include "files/design_file.h"
#include "files/design_unit_keys.h"
#include "units/units_manager.h"

#include <algorithm>
#include <memory>
#include <string>

namespace files {
namespace {

using ZelkEngine::DesignCase;

struct UnitField {
    double DesignCase::*field;
    const char* categoryKey;
    const char* fileKey;
};

// Every number of the design that carries a unit, with its category. The tubing dimensions,
// percentages, the damping factor, the stroke rate and the rod number have none.
const UnitField kUnitFields[] = {
    {&DesignCase::m_pumpDepth, "DEPTH", "PumpDepth"},
    {&DesignCase::m_strokeLength, "SMALL_LENGTH", "SurfaceStrokeLength"},
    {&DesignCase::m_pumpDiameter, "SMALL_LENGTH_2", "PumpDiameter"},
    {&DesignCase::m_sinkerBarWeight, "SMALL_WEIGHT", "TotalSinkerBarWeight"},
    {&DesignCase::m_fluidSpecificGravity, "FLUID_SPECIFIC_GRAVITY", "FluidSpecificGravity"},
    {&DesignCase::m_tubingPressure, "DIFFERENTIALPRESSURE", "TubingPressure"},
    {&DesignCase::m_casingPressure, "DIFFERENTIALPRESSURE", "CasingPressure"},
    {&DesignCase::m_pumpIntakePressure, "DIFFERENTIALPRESSURE", "PumpIntakePressureKey"},
    {&DesignCase::m_reservoirPressure, "DIFFERENTIALPRESSURE", "ReservoirPressure"},
    {&DesignCase::m_productivityIndex, "ZELK_FLOW_PER_PRESSURE", "ProductivityIndexKey"},
    {&DesignCase::m_targetRate, "FLOWRATE", "TargetRate"},
    {&DesignCase::m_oilGravity, "OIL_GRAVITY", "OilGravity"},
    {&DesignCase::m_waterSpecificGravity, "H2O_GRAVITY", "WaterSpecificGravity"},
    {&DesignCase::m_sinkerBarDiameter, "SMALL_LENGTH_2", "SinkerBarDiameter"},
    {&DesignCase::m_clearance, "SMALL_LENGTH_2", "Clearance"},
    {&DesignCase::m_fluidViscosity, "DYNAMIC_VISCOSITY", "FluidViscosity"},
    {&DesignCase::m_plungerLength, "SMALL_LENGTH_2", "PlungerLength"},
};

const UnitField kRodSizeFields[] = {
    {&DesignCase::m_fiberglassSize, "SMALL_LENGTH_2", "FiberglassSize"},
    {&DesignCase::m_steelSize, "SMALL_LENGTH_2", "SteelSize"},
};

// The settings may hold the marker of a value the design does not carry yet; it is no quantity.
bool isUnsetMarker(const DesignCase& design, double DesignCase::*field) {
    const bool isSetting =
        field == &DesignCase::m_sinkerBarWeight || field == &DesignCase::m_fluidSpecificGravity ||
        field == &DesignCase::m_tubingPressure || field == &DesignCase::m_casingPressure;
    return isSetting && design.*field == ZelkEngine::kUnsetSetting;
}

// The catalogue as the program builds it, to judge a file's unit names without the one in use.
const units::CUnitsManager& referenceCatalogue() {
    static const auto catalogue = [] {
        auto built = std::make_unique<units::CUnitsManager>();
        built->Build();
        built->ApplyCategoryTable(units::kModeOilfield);
        return built;
    }();
    return *catalogue;
}

bool isOfCategoryKind(const units::CUnitsCategory* category, const units::CUnits* unit) {
    return category != nullptr && unit != nullptr &&
           unit->GetDimension() == category->GetDimension();
}

// The unit a design's numbers of a category are in: the named unit when it measures what the
// category holds (shown or not), else the category's oilfield unit (a name older releases wrote
// for it, or the marker of a legacy design that names none).
units::CUnits* valueUnit(const units::CUnitsManager& catalogue, const DesignUnitKey& key,
                         const std::string& name) {
    units::CUnits* named = catalogue.FindUnit(name);
    if (isOfCategoryKind(catalogue.FindCategory(key.categoryKey), named)) {
        return named;
    }
    return catalogue.FindUnit(key.oilfieldUnit);
}

// The unit a category is shown in after a design names one: the named unit when the category
// offers it, else the category's oilfield unit.
units::CUnits* shownUnit(const units::CUnitsManager& catalogue, const DesignUnitKey& key,
                         const std::string& name) {
    const units::CUnitsCategory* category = catalogue.FindCategory(key.categoryKey);
    units::CUnits* named = catalogue.FindUnit(name);
    if (isOfCategoryKind(category, named) && category->IsUnitAllowed(name)) {
        return named;
    }
    return catalogue.FindUnit(key.oilfieldUnit);
}

units::CUnits* internalUnit(const units::CUnitsManager& catalogue, const char* categoryKey) {
    return catalogue.FindUnit(
        units::CUnitsManager::InternalUnitAt(units::CUnitsManager::CategoryIndexOf(categoryKey)));
}

units::CUnits* currentUnit(const units::CUnitsManager& catalogue, const char* categoryKey) {
    const units::CUnitsCategory* category = catalogue.FindCategory(categoryKey);
    return category != nullptr ? category->GetCurrentUnit() : nullptr;
}

}  // namespace

bool IsDesignUnitName(const DesignUnitKey& key, const std::string& name, std::string* accepted) {
    const units::CUnitsManager& catalogue = referenceCatalogue();
    const units::CUnitsCategory* category = catalogue.FindCategory(key.categoryKey);
    if (isOfCategoryKind(category, catalogue.FindUnit(name)) ||
        name == DesignCase().displayUnit(key.categoryKey)) {
        return true;
    }
    if (accepted != nullptr && category != nullptr) {
        accepted->clear();
        std::size_t position = 0;
        while (const units::CUnits* unit =
                   catalogue.NextUnitOfDimension(position, category->GetDimension())) {
            *accepted += (accepted->empty() ? "" : ", ") + unit->GetKey();
        }
    }
    return false;
}

void ApplyDesignDisplayUnits(const DesignCase& design, units::CUnitsManager& catalogue) {
    for (const DesignUnitKey& key : DesignUnitKeys()) {
        units::CUnitsCategory* category = catalogue.FindCategory(key.categoryKey);
        if (category != nullptr) {
            category->SetCurrentUnit(
                shownUnit(catalogue, key, design.displayUnit(key.categoryKey)));
        }
    }
}

DesignCase DesignInInternalUnits(const DesignCase& fileDesign,
                                 const units::CUnitsManager& catalogue,
                                 const std::vector<std::string>& missingKeys) {
    DesignCase design = fileDesign;
    const auto displayUnitOf = [&](const char* categoryKey) -> units::CUnits* {
        for (const DesignUnitKey& key : DesignUnitKeys()) {
            if (std::string(key.categoryKey) == categoryKey) {
                return valueUnit(catalogue, key, fileDesign.displayUnit(categoryKey));
            }
        }
        return nullptr;
    };
    const auto convert = [&](const UnitField& unitField) {
        const bool isMissing = std::find(missingKeys.begin(), missingKeys.end(),
                                         unitField.fileKey) != missingKeys.end();
        if (!isMissing && !isUnsetMarker(design, unitField.field)) {
            design.*unitField.field =
                units::Convert(design.*unitField.field, displayUnitOf(unitField.categoryKey),
                               internalUnit(catalogue, unitField.categoryKey));
        }
    };
    for (const UnitField& unitField : kUnitFields) {
        convert(unitField);
    }
    if (StoresRodSizesInDisplayUnits(fileDesign.m_version)) {
        for (const UnitField& unitField : kRodSizeFields) {
            convert(unitField);
        }
    }
    for (const DesignUnitKey& key : DesignUnitKeys()) {
        const units::CUnits* unit =
            shownUnit(catalogue, key, fileDesign.displayUnit(key.categoryKey));
        design.setDisplayUnit(key.categoryKey, unit != nullptr ? unit->GetKey() : key.oilfieldUnit);
    }
    return design;
}

DesignCase DesignInDisplayUnits(const DesignCase& internalDesign,
                                const units::CUnitsManager& catalogue) {
    DesignCase design = internalDesign;
    const auto convert = [&](const UnitField& unitField) {
        if (!isUnsetMarker(design, unitField.field)) {
            design.*unitField.field = units::Convert(design.*unitField.field,
                                                     internalUnit(catalogue, unitField.categoryKey),
                                                     currentUnit(catalogue, unitField.categoryKey));
        }
    };
    for (const UnitField& unitField : kUnitFields) {
        convert(unitField);
    }
    // A saved file carries this program's version, so its rod sizes are in display units.
    for (const UnitField& unitField : kRodSizeFields) {
        convert(unitField);
    }
    design.m_version = ProgramFileVersion();
    for (const DesignUnitKey& key : DesignUnitKeys()) {
        const units::CUnits* unit = currentUnit(catalogue, key.categoryKey);
        design.setDisplayUnit(key.categoryKey, unit != nullptr ? unit->GetKey() : key.oilfieldUnit);
    }
    return design;
}

}  // namespace files
