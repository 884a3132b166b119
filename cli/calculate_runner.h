#pragma once

#include "base/zelk_options.h"
#include "design/design_calculation.h"
#include "engine/calculation_case.h"
#include "engine/design_case.h"
#include "explore/evaluation.h"
#include "explore/ordered_runner.h"

#include <iosfwd>
#include <nlohmann/json.hpp>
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
    std::string m_casesPath;                 ///< --cases FILE.jsonl batch ("-": standard input)
    bool m_json = false;                     ///< --json: results as one JSON line
    /// --csv FILE.csv: also write the results there and the seven curves beside it
    /// (FILE-curves.csv), in the units of the text report; empty when none.
    std::string m_csvPath;
    bool m_scalars = false;  ///< --scalars: results without the curves
    int m_jobs = 0;          ///< --jobs: threads of a batch; 0: every core
    /// --grid-check / --no-grid-check; unset: on for one case, off for a batch.
    std::optional<bool> m_gridCheck;
    /// --units: "us" or "si" for the text report; empty: the design file's display units, or
    /// US without a design file. JSON keeps the engine's units.
    std::string m_units;
};

/// The keys every case of a command gets: the --case file's (before a batch line's or the
/// varied keys) and the --set assignments (after them), read and checked once.
struct CommonKeys {
    nlohmann::json m_caseFile;  ///< null when none
    std::string m_casePath;
    nlohmann::json m_assignments = nlohmann::json::object();

    void ApplyFirst(ZelkEngine::CalculationCase& c) const;
    void ApplyLast(ZelkEngine::CalculationCase& c) const;
};

/// Reads the --case file and checks it and the --set assignments on the base case; throws
/// InputError naming what is wrong.
CommonKeys ReadCommonKeys(const std::string& casePath, const std::vector<std::string>& assignments,
                          const ZelkEngine::CalculationCase& baseCase);

/// What a command's cases start from: the design, or the base case with the --case keys set.
explore::Scenario ScenarioOf(const ZelkEngine::CalculationCase& baseCase,
                             const std::optional<DesignToCalculate>& design,
                             const CommonKeys& keys);

/// The keys of one case: for a design the --case keys go first on every pass; then a batch
/// line's keys (`line`, may be none; `context` names it in messages), then --set. `keys`,
/// `line` and `context` must outlive the setter.
explore::CaseKeysSetter CommonKeysSetter(const CommonKeys& keys, bool design,
                                         const nlohmann::json* line, const std::string* context);

/// The error code and message of a design calculation that stopped (see explore/evaluation.h).
using explore::FailureCode;
using explore::FailureMessage;
/// The same, with an engine refusal of a pass in the words the main window shows for it.
std::string FailureMessageAsWindowShows(const design::CalculationOutcome& outcome);

/// The exit status of a stream of results (batch or sweep) once its run has ended: throws
/// ZelkEngine::CalculationCancelled when it was interrupted; kExitOutput when an output could
/// not be written; else kExitSuccess, or kExitEngine when some case failed.
int StreamStatus(explore::RunEnd end, const std::ostream& out, bool allSucceeded);

/// Runs the request: one case (text report or JSON) or a batch with one JSON line per case in
/// input order (each case: base case or design, --case keys, the line's keys, --set), its cases
/// spread over `m_jobs` threads. Returns kExitSuccess, kExitEngine when the engine refused the
/// case (in a batch: any case; the batch goes on), or kExitUsage for unreadable or malformed
/// input, reported on err as one line (a batch file is read through once before any
/// calculation; from the standard input the batch stops at the malformed line), or kExitOutput
/// as soon as `out` fails (a batch stops there; the caller, who knows what `out` is, says why).
/// A calculation estimated above a few seconds, and a batch running longer, write their
/// progress on err. The batch reads and writes its lines as it goes: its memory does not grow
/// with the number of cases.
int RunCalculate(const CalculateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace cli
