// With Spanish chosen, every window, menu, message and report page of the program is read as a
// user would see it, and any text left in English fails the test with the place it was seen.
// The report pages of both languages are also measured: no label runs into its value.
#include "app/qt/design_explorer_dlg.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/help_window.h"
#include "base/qt/qt_text.h"
#include "calculators/qt/calculator_dlg.h"
#include "calculators/qt/tubing_anchor_catcher_dlg.h"
#include "diagnostic/qt/diagnostic_dlg.h"
#include "files/qt/dyn_file_compare_dlg.h"
#include "main_window_fixture.h"
#include "report/qt/page_viewer_wnd.h"
#include "report/qt/reports_dlg.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "visible_texts.h"

#include <fstream>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using main_window_test::MainWindowTest;
using visible_texts::SeenText;

// A preview that reads the report handed to it.
class ReadingViewer : public report::ReportViewer {
public:
    explicit ReadingViewer(std::function<void(report::CReport&, const QString&)> read)
        : m_read(std::move(read)) {}
    void ShowReport(report::CReport& shown, const std::string& title) override {
        m_read(shown, base::toQString(title));
    }

private:
    std::function<void(report::CReport&, const QString&)> m_read;
};

class SpanishWalk : public MainWindowTest {
protected:
    void TearDown() override {
        app::CZelkDlg::setDynFileChooser({});
        app::CZelkDlg::setDiagnosticDialogRunner({});
        app::CZelkDlg::setCompareDialogRunner({});
        app::CZelkDlg::setStrokeRateAsker({});
        base::MessageService::stopRecording();
        MainWindowTest::TearDown();
    }

    void readWidget(QWidget* widget, const QString& where) {
        m_leftovers.check(visible_texts::widgetTexts(widget, where));
    }
    void readReport(report::CReport& report, const QString& where) {
        ++m_reports;
        m_leftovers.check(visible_texts::reportTexts(report, where));
        for (const std::string& overlap : visible_texts::reportOverlaps(report)) {
            m_overlaps << where + QStringLiteral(": ") + base::toQString(overlap);
        }
    }

    // Runs the command; the modal dialog it opens is read, and so are the report its preview
    // shows (previews are opened from inside the dialog), then it is closed.
    void readModal(QAction* command, const QString& where) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << where.toStdString();
            seen = true;
            readOpenDialog(dialog, where);
        });
        command->trigger();
        EXPECT_TRUE(seen) << where.toStdString();
    }
    void readOpenDialog(QWidget* dialog, const QString& where, int depth = 0) {
        readWidget(dialog, where);
        if (auto* reports = qobject_cast<report::CReportsDlg*>(dialog)) {
            if (auto* viewer = reports->findChild<report::CPageViewerWnd*>()) {
                readReport(*viewer->GetReport(), where);
            }
        } else if (auto* calculator = qobject_cast<calc::CCalculatorDlg*>(dialog);
                   calculator != nullptr && depth == 0) {
            // A calculator's report: after a calculation when it needs one.
            if (auto* tubing = qobject_cast<calc::CTubingAnchorCatcherDlg*>(calculator)) {
                tubing->CalculateButton()->click();
            }
            EXPECT_TRUE(calculator->PrintPreviewAction()->isEnabled()) << where.toStdString();
            ReadingViewer reader([this, where](report::CReport& report, const QString& title) {
                readReport(report, where + QStringLiteral(" > ") + title);
            });
            calculator->SetReportViewer(&reader);
            calculator->PrintPreviewAction()->trigger();
            calculator->SetReportViewer(nullptr);
        }
        static_cast<QDialog*>(dialog)->reject();
    }

    QString writePredictedCard() {
        const ZelkEngine::ZelkResults& r = window().lastCalculation().Results;
        const QString path = m_folder.filePath(QStringLiteral("well.dyn"));
        std::ofstream file(path.toStdString());
        file.precision(17);
        file << r.PolishedRodLoadCurve.size() << '\n';
        for (std::size_t k = 0; k < r.PolishedRodLoadCurve.size(); ++k) {
            file << r.PolishedRodPositionCurve[k] << ", " << r.PolishedRodLoadCurve[k] << '\n';
        }
        file << "0\n8\n100\n0\n0\n";
        return path;
    }

    void walk();

    visible_texts::SpanishLeftovers m_leftovers;
    QStringList m_overlaps;
    int m_reports = 0;
    QTemporaryDir m_folder;
};

// Every window, menu, report and message of the program, read in the language in force.
void SpanishWalk::walk() {
    ASSERT_TRUE(m_folder.isValid());
    app::CZelkDlg& w = window();
    app::MainMenu* menu = w.menu();
    // The tubing anchor catcher is offered with anchored tubing.
    w.inputs()->anchoredTubing->setChecked(true);
    ASSERT_TRUE(w.calculate());
    // The grid check's warning below the results is read too (the default grid is coarse).
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isCheckingGrid(); }, 60000));
    EXPECT_FALSE(w.resultWarnings().empty());
    readWidget(&w, QStringLiteral("main window"));

    const std::pair<QAction*, const char*> dialogs[] = {
        {menu->settings, "Settings"},
        {menu->dataUnits, "Data Units"},
        {menu->languages, "Languages"},
        {menu->aboutZelk, "About"},
        {menu->fluidSpecificGravity, "Fluid Specific Gravity calculator"},
        {menu->sinkerBarWeight, "Sinker Bar Weight calculator"},
        {menu->slippage, "Slippage calculator"},
        {menu->tubingAnchorCatcher, "Tubing Anchor Catcher"},
        {menu->printPreview, "Print Preview"},
    };
    for (const auto& [command, name] : dialogs) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(command->isVisible() && command->isEnabled()) << name;
        readModal(command, QString::fromLatin1(name));
    }

    // The Design Explorer after a small sweep: its labels, table headings, rows and status.
    menu->designExplorer->trigger();
    auto* explorer = w.findChild<app::CDesignExplorerDlg*>();
    ASSERT_NE(explorer, nullptr);
    explorer->varyBox("StrokeRate")->setChecked(true);
    explorer->valuesEdit("StrokeRate")->setText(QStringLiteral("7:8:1"));
    QTest::mouseClick(explorer->runButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !explorer->isRunning(); }, 60000));
    EXPECT_EQ(explorer->model().rowCount(), 2);
    readWidget(explorer, QStringLiteral("Design Explorer"));
    explorer->close();

    menu->helpWithZelk->trigger();
    auto* help = w.findChild<app::HelpWindow*>();  // F1's window, inside the program
    ASSERT_NE(help, nullptr);
    readWidget(help, QStringLiteral("Help"));
    help->close();

    // The diagnosis of the window's own card and the comparison with it, each with its report.
    const QString card = writePredictedCard();
    app::CZelkDlg::setDynFileChooser([&](QWidget*, const QString&) { return card; });
    app::CZelkDlg::setStrokeRateAsker([](QWidget*, double&) { return true; });
    ReadingViewer reader(
        [this](report::CReport& report, const QString& title) { readReport(report, title); });
    bool diagnosed = false;
    app::CZelkDlg::setDiagnosticDialogRunner([&](diagnostic::CDiagnosticDlg& dialog) {
        diagnosed = true;
        readWidget(&dialog, QStringLiteral("Diagnostic Analysis"));
        dialog.setReportViewer(&reader);
        dialog.onPrintPreview();
    });
    ASSERT_TRUE(w.overlayDynFile(card));
    menu->diagnoseDynFile->trigger();
    EXPECT_TRUE(diagnosed);
    bool compared = false;
    app::CZelkDlg::setCompareDialogRunner([&](files::CDynFileCompareDlg& dialog) {
        compared = true;
        readWidget(&dialog, QStringLiteral("Dyn File Compare"));
        dialog.setReportViewer(&reader);
        dialog.onPrintPreview();
    });
    menu->compareDynFile->trigger();
    EXPECT_TRUE(compared);

    // Messages: a field's refusal, the engine's, a file that cannot be read and a recent file
    // that is gone.
    base::MessageService::startRecording();
    w.inputs()->pumpDepth->setCurrentText(QStringLiteral("abc"));
    w.calculate();
    w.inputs()->pumpDepth->setCurrentText(QStringLiteral("5000"));
    w.inputs()->sinkerBarWeight->setText(QStringLiteral("9000"));
    w.calculate();
    const QString broken = m_folder.filePath(QStringLiteral("broken.zlk"));
    std::ofstream(broken.toStdString()) << "not a design\n\x01\x02";
    w.openDesign(broken);
    w.openDesign(m_folder.filePath(QStringLiteral("missing.zlk")));
    ASSERT_GE(base::MessageService::recorded().size(), 3u);
    for (const base::MessageService::Message& message : base::MessageService::recorded()) {
        m_leftovers.check(SeenText{message.caption, QStringLiteral("message caption")});
        m_leftovers.check(SeenText{message.text, QStringLiteral("message")});
    }
}

TEST_F(SpanishWalk, NoEnglishTextIsLeftAndNoReportTextOverlaps) {
    chooseLanguage(1);
    ASSERT_EQ(base::currentLanguage(), base::kSpanish);
    walk();
    EXPECT_GE(m_reports, 7);  // the main report, four calculators', diagnosis and comparison
    EXPECT_GT(m_leftovers.checkedCount(), 1000);
    EXPECT_TRUE(m_leftovers.found().isEmpty())
        << m_leftovers.found().size() << " English texts:\n"
        << m_leftovers.found().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_overlaps.isEmpty()) << m_overlaps.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SpanishWalk, EnglishReportTextsDoNotOverlapEither) {
    walk();
    EXPECT_GE(m_reports, 7);
    EXPECT_TRUE(m_overlaps.isEmpty()) << m_overlaps.join(QLatin1Char('\n')).toStdString();
}

// The check itself: English table texts, filled English patterns and English words are caught;
// Spanish texts, names, units and numbers pass.
TEST(SpanishLeftoversCheck, CatchesEnglishAndLetsSpanishThrough) {
    visible_texts::SpanishLeftovers check;
    const std::pair<const char*, bool> cases[] = {
        {"&File", true},
        {"Export &PDF...", true},
        {"Pump Depth:", true},
        {"cannot open /tmp/a.zlk: No such file or directory", true},
        {"Difference", true},
        {"The file \"a.zlk\" no longer exists; it was removed from the recent files.", true},
        {"The value for 'Profundidad' should be greater than or equal to 100 ft.", true},
        {"&Archivo", false},
        {"Exportar PDF", false},
        {"Profundidad de la Bomba", false},
        {"El archivo «a.zlk» ya no existe; se quitó de los archivos recientes.", false},
        {"no se puede abrir /tmp/a.zlk: No existe el archivo o la carpeta", false},
        {"Zelk", false},
        {"1,250.5 ft", false},
        {"SPM", false},
    };
    for (const auto& [text, english] : cases) {
        const int before = static_cast<int>(check.found().size());
        check.check(SeenText{QString::fromUtf8(text), QStringLiteral("case")});
        EXPECT_EQ(static_cast<int>(check.found().size()) > before, english) << text;
    }
}

}  // namespace
