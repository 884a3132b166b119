#pragma once

#include "engine/calculation_case.h"
#include "engine/design_case.h"

#include <string>
#include <vector>

namespace explore {

/// How a key's value is held: any real, a whole number, or a flag (0 or 1).
enum class KeyKind { kReal, kWhole, kFlag };

/// One input or setting of the engine case by its name ("Depth", "StrokeRate", ...): the names
/// zelk-cli's --case, --set, --vary and the JSON lines use.
struct CaseKey {
    const char* m_name;
    KeyKind m_kind;
    double (*m_get)(const ZelkEngine::CalculationCase&);
    void (*m_set)(ZelkEngine::CalculationCase&, double);
};

/// Every key, in the order of the engine's records (inputs, then settings).
const std::vector<CaseKey>& CaseKeys();

/// The key of a name (exact, case-sensitive), or none.
const CaseKey* FindCaseKey(const std::string& name);

/// Whether a value suits the key's kind: any value (NaN included) for a real, a whole number
/// within 32 bits for a whole key, 0 or 1 for a flag.
bool FitsKey(const CaseKey& key, double value);

/// Sets the design field a key stands for, as typing it into the main window does: a value
/// that a calculator link computes (fluid specific gravity, sinker bar weight, pump efficiency)
/// is taken from the link. False, leaving the design alone, for a key the design holds in
/// another form (the tubing dimensions, size indexes, grid settings, unit type, rod grade).
bool SetDesignValue(const CaseKey& key, double value, ZelkEngine::DesignCase& design);

}  // namespace explore
