#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

/// What `zelk-cli diagnose` was asked to do.
struct DiagnoseRequest {
    std::vector<std::string> m_files;        ///< [design.zlk] card.dyn
    std::vector<std::string> m_assignments;  ///< --set Key=Value, applied to the design in order
    std::string m_damping;                   ///< --damping X or "auto"; empty: the design's
    std::string m_strokeRate;                ///< --spm X; empty: the card's own
    bool m_json = false;
};

/// Adds the `diagnose` subcommand: the downhole pump card of a measured surface card on a
/// design (the default design unless a design file is named).
void registerDiagnoseCommand(CLI::App& app);

/// Runs the request: 0 done, 2 for bad arguments and for unreadable, malformed or unusable input
/// files (one line on err), 3 when the engine refuses the design (its message on out, or the
/// error object with --json).
int RunDiagnose(const DiagnoseRequest& request, std::ostream& out, std::ostream& err);

}  // namespace cli
