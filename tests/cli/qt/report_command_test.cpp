#include "cli/report_command.h"

#include "cli/exit_codes.h"
#include "units/dcl_manager.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cli {
namespace {

class ReportCommandTest : public ::testing::Test {
protected:
    void TearDown() override { units::ShutdownUnitsLibrary(); }

    int Run(const ReportRequest& request) { return RunReport(request, out, err); }

    QTemporaryDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ReportCommandTest, DefaultDesignGivesAOnePagePdfAndAPicture) {
    ReportRequest request;
    request.m_pdfPath = dir.filePath(QStringLiteral("default.pdf")).toStdString();
    request.m_pngPath = dir.filePath(QStringLiteral("default.png")).toStdString();
    request.m_dpi = 100;
    ASSERT_EQ(Run(request), kExitSuccess) << err.str();
    EXPECT_NE(out.str().find("Wrote " + request.m_pdfPath), std::string::npos);

    std::ifstream in(request.m_pdfPath, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);

    const QImage image(QString::fromStdString(request.m_pngPath));
    EXPECT_EQ(image.size(), QSize(850, 1100));
}

// The report page tells of a coarse grid as the window does, in the report's units; the check
// can be left out.
TEST_F(ReportCommandTest, ThePageWarnsOfACoarseGridInItsUnits) {
    const auto pageText = [&](const char* units, bool gridCheck) {
        ReportRequest request;
        request.m_pdfPath = dir.filePath(QStringLiteral("grid.pdf")).toStdString();
        request.m_units = units;
        request.m_gridCheck = gridCheck;
        EXPECT_EQ(Run(request), kExitSuccess) << err.str();
        QProcess convert;
        convert.start(QStringLiteral("pdftotext"),
                      {QString::fromStdString(request.m_pdfPath), QStringLiteral("-")});
        EXPECT_TRUE(convert.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
        // The page wraps long lines: the words are compared with single blanks between them.
        return convert.readAllStandardOutput().simplified().toStdString();
    };
    EXPECT_NE(pageText("us", true).find("dX maximum 250 ft, 16 minimum elements"),
              std::string::npos);
    EXPECT_NE(pageText("si", true).find("dX maximum 76 m, 16 minimum elements"), std::string::npos);
    EXPECT_EQ(pageText("us", false).find("grid is coarse"), std::string::npos);
}

TEST_F(ReportCommandTest, MissingOutputsAndBadFilesAreUsageErrorsUnwritableOutputsOutputErrors) {
    ReportRequest none;
    EXPECT_EQ(Run(none), kExitUsage);
    EXPECT_NE(err.str().find("--pdf"), std::string::npos);

    ReportRequest missing;
    missing.m_designFile = dir.filePath(QStringLiteral("absent.zlk")).toStdString();
    missing.m_pdfPath = dir.filePath(QStringLiteral("x.pdf")).toStdString();
    err.str("");
    EXPECT_EQ(Run(missing), kExitUsage);
    EXPECT_FALSE(err.str().empty());
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);  // one line

    for (const char* output : {"/nonexistent-folder/report.pdf", "/dev/full"}) {
        SCOPED_TRACE(output);
        ReportRequest unwritable;
        unwritable.m_pdfPath = output;
        err.str("");
        out.str("");
        EXPECT_EQ(Run(unwritable), kExitOutput);
        EXPECT_NE(err.str().find(output), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);  // one line
        EXPECT_EQ(out.str().find("Wrote"), std::string::npos);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kMetricDesign = ZELK_REPORT_TEST_DATA "/metric_fiberglass.zlk";

// A design the window would not calculate writes no report, and says why as the window does:
// the check before calculating in the design's own units, or the engine's refusal.
TEST_F(ReportCommandTest, RefusalIsReportedWithTheWindowsText) {
    struct Row {
        const char* key;
        const char* value;
        const char* message;
    };
    const Row rows[] = {
        {"PumpDepth:1524.000000", "PumpDepth:50000.000000",
         "report: The following are invalid:  Pump Depth must be a number between 30.480 and "
         "6096.000 m.\n"},
        {"StrokeRate:8.300000", "StrokeRate:30.000000",
         "report: The calculated Minimum Polished Rod Load is less than 200 lbs, which indicates "
         "the "
         "rods are not falling as fast as required for the selected SPM.  Suggest decreasing "
         "Stroke Rate.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        std::string design = ReadFile(kMetricDesign);
        ASSERT_NE(design.find(row.key), std::string::npos);
        design.replace(design.find(row.key), std::string(row.key).size(), row.value);
        const std::string path = dir.filePath(QStringLiteral("refused.zlk")).toStdString();
        std::ofstream(path, std::ios::binary) << design;

        ReportRequest request;
        request.m_designFile = path;
        request.m_pdfPath = dir.filePath(QStringLiteral("refused.pdf")).toStdString();
        err.str("");
        EXPECT_EQ(Run(request), kExitEngine);
        EXPECT_EQ(err.str(), row.message);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(request.m_pdfPath)));
    }
}

TEST_F(ReportCommandTest, DesignFileShowsItsOwnUnitsAndRodString) {
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    ReportRequest request;
    request.m_designFile = kMetricDesign;
    request.m_pdfPath = dir.filePath(QStringLiteral("metric.pdf")).toStdString();
    ASSERT_EQ(Run(request), kExitSuccess) << err.str();
    const std::string txt = dir.filePath(QStringLiteral("metric.txt")).toStdString();
    ASSERT_EQ(std::system(("pdftotext -layout '" + request.m_pdfPath + "' '" + txt + "'").c_str()),
              0);
    const std::string text = ReadFile(txt);
    EXPECT_NE(text.find("Metric fiberglass well"), std::string::npos);
    EXPECT_NE(text.find("1,524 m"), std::string::npos);
    EXPECT_NE(text.find("Fiberglass Size"), std::string::npos);
    EXPECT_NE(text.find("Accumulator Pressure"), std::string::npos);
    EXPECT_NE(text.find("Reservoir Pressure"), std::string::npos);
    EXPECT_NE(text.find("Position (cm)"), std::string::npos);
}

}  // namespace
}  // namespace cli
