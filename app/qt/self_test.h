#pragma once

#include <vector>

#include <QString>

namespace app {

/// One thing `zelk --self-test` looks for.
struct SelfTestItem {
    QString what;
    bool found = false;
    /// Where or what was found, or why it is missing.
    QString detail;
};

/// Checks that the running program finds what it carries (the user guide in both languages,
/// the string tables) and what it takes from the system (Qt's Spanish catalogue, the Liberation
/// fonts of the reports, the SVG icon support) and that the main window can be built in
/// Spanish. Needs a QApplication; touches no stored preference.
std::vector<SelfTestItem> runSelfTest();

/// One line per item ("ok" or "MISSING", what, detail).
QString selfTestReport(const std::vector<SelfTestItem>& items);

/// True when every item was found.
bool selfTestPassed(const std::vector<SelfTestItem>& items);

}  // namespace app
