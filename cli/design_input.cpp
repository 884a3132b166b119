#include "cli/design_input.h"

#include "design/case_builder.h"
#include "design/design_links.h"
#include "files/design_file.h"
#include "files/design_units.h"
#include "units/units_manager.h"

namespace cli {

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

bool OpenDesign(const std::string& path, units::CUnitsManager& catalogue, bool applyDisplayUnits,
                DesignToCalculate& opened, std::string& error) {
    const base::ZelkOptions stored;
    ZelkEngine::DesignCase read = design::WithOptionDefaults(ZelkEngine::DesignCase(), stored);
    base::ZelkOptions options = stored;
    const files::OpenResult result = files::OpenDesignFile(path, read, options);
    if (!result.ok()) {
        error = oneLine(result.message);
        return false;
    }
    if (result.format == files::DesignFormat::KeyedText) {
        read = files::DesignInInternalUnits(read, catalogue, result.missingKeys);
        if (applyDisplayUnits) {
            files::ApplyDesignDisplayUnits(read, catalogue);
        }
    }
    opened.m_design = design::WithOptionDefaults(read, options);
    opened.m_options = options;
    return true;
}

bool LoadDesignForCalculation(const std::string& path, DesignToCalculate& loaded,
                              std::string& error) {
    units::CUnitsManager catalogue;
    catalogue.Build();
    catalogue.ApplyCategoryTable(units::kModeOilfield);
    if (!OpenDesign(path, catalogue, false, loaded, error)) {
        return false;
    }
    loaded.m_options = loaded.m_options.RoundedForRun();
    return true;
}

bool LoadCaseForCalculation(const std::string& path, ZelkEngine::CalculationCase& calculation,
                            std::string& error) {
    DesignToCalculate loaded;
    if (!LoadDesignForCalculation(path, loaded, error)) {
        return false;
    }
    calculation =
        design::BuildCalculationCase(design::WithLinkedValues(loaded.m_design), loaded.m_options);
    return true;
}

}  // namespace cli
