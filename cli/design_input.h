#pragma once

#include "cli/calculate_runner.h"

#include <string>

namespace units {
class CUnitsManager;
}

namespace cli {

/// The text on one line: every line end becomes a blank (messages the program prints as one
/// line).
std::string oneLine(std::string text);

/// Reads a design file of either format as File > Open does in a fresh window: the built-in
/// options stand for the stored ones (the command line keeps no preferences), the design's
/// settings it lacks take their defaults, and a keyed-text file's numbers are turned from the
/// display units it names into internal units. With `applyDisplayUnits` the catalogue's display
/// units become the file's, as the window shows them. The options are as the file holds them.
/// False with a one-line message when the file cannot be read or is no design.
bool OpenDesign(const std::string& path, units::CUnitsManager& catalogue, bool applyDisplayUnits,
                DesignToCalculate& opened, std::string& error);

/// `OpenDesign` for a calculation: the options to two decimals, as a run keeps them.
bool LoadDesignForCalculation(const std::string& path, DesignToCalculate& loaded,
                              std::string& error);

/// The engine case of a design file as the window builds it before calculating: the options to
/// two decimals, the linked fluid specific gravity and sinker bar weight applied (a linked pump
/// efficiency needs a calculation and keeps the file's value). For commands that work on the
/// design's rod string without calculating it.
bool LoadCaseForCalculation(const std::string& path, ZelkEngine::CalculationCase& calculation,
                            std::string& error);

}  // namespace cli
