#pragma once

#include "explore/equipment.h"
#include "explore/optimizer.h"
#include "explore/sweep.h"

#include <string>
#include <vector>

namespace cli {

/// The key results a sweep row and a ranked design show, in this order, by their JSON names
/// (engine units: SPM, bbl/day, lb, in-lb, hp, in, %).
const std::vector<const char*>& KeyResultNames();

/// A sweep row's status: "pass" (calculated, within every limit), "over" (calculated, beyond
/// a limit) or "fail" (refused, with its code).
std::string RowStatus(const explore::SweepRow& row);

/// The CSV header of a sweep: the design (with designs), the varied keys, status, code, over,
/// the key results, the ratings in percent, warnings, message.
std::string SweepCsvHeader(const explore::SweepRequest& request, bool withDesign);
/// One CSV line of a sweep row (no line feed). Numbers in their shortest exact form, empty
/// for a value the row does not have; texts quoted when they hold a comma or a quote.
std::string SweepCsvLine(const explore::SweepRow& row, const std::vector<std::string>& designNames);
/// One JSON line of a sweep row: index, design, values, status, over, ratings, case (every
/// key, as --case takes them), results (as --json --scalars) or error.
std::string SweepJsonLine(const explore::SweepRow& row, const explore::SweepRequest& request,
                          const std::vector<std::string>& designNames);

/// One JSON line of a ranked design: rank, values, ratings, case and results.
std::string RankedJsonLine(std::size_t rank, const explore::RankedDesign& design,
                           const std::vector<explore::VarySpec>& space);

/// The text report of a search: what was searched, how many designs were tried and passed,
/// and the ranked designs as a table, with their warnings below it.
std::string OptimizeReport(const explore::OptimizeRequest& request,
                           const explore::OptimizeResult& result, double targetRate,
                           double seconds);

/// A real in its shortest exact form ("8.3", "1e-05"); empty when not finite.
std::string ShortNumber(double value);

}  // namespace cli
