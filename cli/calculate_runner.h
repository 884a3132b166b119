#pragma once

#include "base/zelk_options.h"
#include "design/design_calculation.h"
#include "engine/calculation_case.h"
#include "engine/design_case.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cli {

/// A design to calculate as the main window does: its calculator links, the check before
/// calculating and the repeated passes of a linked slippage calculator.
struct DesignToCalculate {
    ZelkEngine::DesignCase m_design;  ///< internal units
    base::ZelkOptions m_options;      ///< as a run keeps them (two decimals)
};

/// What `zelk-cli calculate` was asked to do.
struct CalculateRequest {
    /// The case the keys apply to when no design file is named: the default design case.
    ZelkEngine::CalculationCase m_baseCase;
    /// A design file's design: each case is calculated from it, the keys applied to every
    /// engine case its passes build.
    std::optional<DesignToCalculate> m_design;
    std::string m_casePath;                  ///< --case FILE.json, empty when none
    std::vector<std::string> m_assignments;  ///< --set Key=Value, applied last, in order
    std::string m_casesPath;                 ///< --cases FILE.jsonl batch, empty when none
    bool m_json = false;                     ///< --json: results as one JSON line
    /// --csv FILE.csv: also write the results there and the seven curves beside it
    /// (FILE-curves.csv), in the units of the text report; empty when none.
    std::string m_csvPath;
    /// --units: "us" or "si" for the text report; empty: the design file's display units, or
    /// US without a design file. JSON keeps the engine's units.
    std::string m_units;
};

/// The error code of a design calculation that stopped: the engine's code, or 1 (input
/// validation) when the check before calculating failed or the slippage left an unusable pump
/// efficiency.
int FailureCode(const design::CalculationOutcome& outcome);
/// Its message: the check's list of failing inputs, the engine's message (after the slippage
/// calculator's text when its run failed) or the unusable efficiency. No final line feed.
std::string FailureMessage(const design::CalculationOutcome& outcome);
/// The same, with an engine refusal of a pass in the words the main window shows for it.
std::string FailureMessageAsWindowShows(const design::CalculationOutcome& outcome);

/// Runs the request: one case (text report or JSON) or a batch with one JSON line per case in
/// input order (each case: base case or design, --case keys, the line's keys, --set). Returns
/// kExitSuccess, kExitEngine when the engine refused the case (in a batch: any case; the batch goes
/// on), or kExitUsage for unreadable or malformed input, reported on err as one line before any
/// calculation, or kExitOutput as soon as `out` fails (a batch stops there; the caller, who
/// knows what `out` is, says why). A calculation estimated above a few seconds writes its
/// progress on err.
int RunCalculate(const CalculateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace cli
