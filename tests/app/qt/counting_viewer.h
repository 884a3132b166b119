#pragma once

#include "report/report.h"
#include "report/report_mgr.h"

#include <string>

/// A preview that counts the reports shown to it and keeps the last title and page count.
class CountingViewer : public report::ReportViewer {
public:
    void ShowReport(report::CReport& shown, const std::string& title) override {
        ++count;
        lastTitle = title;
        pages = shown.GetPageCount();
    }
    int count = 0;
    int pages = 0;
    std::string lastTitle;
};
