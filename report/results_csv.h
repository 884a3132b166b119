#pragma once

#include "engine/calculation_case.h"

#include <string>

namespace report {

/// One CSV field: as it is, or in double quotes (inner quotes doubled) when it holds a comma, a
/// quote or a line break.
std::string CsvField(const std::string& text);

/// The results of a calculation as comma-separated text for a spreadsheet, in the current
/// display units and language: a header row ("Quantity,Value,Unit"), then one row for every line
/// of the results list and every value beside the plots, each value a plain number in its
/// display unit (the rod taper one row a section; the unit rating its usual text). Texts that
/// hold a comma or a quote are quoted. Lines end in CR LF, as spreadsheets expect.
std::string ResultsCsv(const ZelkEngine::CalculationCase& calculated);

/// The seven curves of the results, one row a time step after a header row that names each
/// curve with its display unit ("Polished Rod Position (in)"): polished rod position and load,
/// pump position, load and velocity, crank angle and net gearbox torque.
std::string CurvesCsv(const ZelkEngine::ZelkResults& results);

/// The curves' file beside the results' one: "well.csv" gives "well-curves.csv".
std::string CurvesCsvPath(const std::string& resultsPath);

}  // namespace report
