#pragma once

#include "report/page.h"
#include "report/page_item_text.h"
#include "report/report.h"
#include "report/report_mgr.h"

#include <string>

/// A preview that counts the reports shown to it and keeps the last title, page count and the
/// values of the first page's results block (when it has one).
class CountingViewer : public report::ReportViewer {
public:
    void ShowReport(report::CReport& shown, const std::string& title) override {
        ++count;
        lastTitle = title;
        pages = shown.GetPageCount();
        resultsValues.clear();
        if (pages > 0) {
            if (auto* results = dynamic_cast<report::CPageItemText*>(
                    shown.PageAt(0)->FindItem("ResultsData"))) {
                resultsValues = results->GetRightText();
            }
        }
    }
    int count = 0;
    int pages = 0;
    std::string lastTitle;
    std::string resultsValues;
};
