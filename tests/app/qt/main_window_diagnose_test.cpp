/*
 * Tests the main window's Diagnose Dyn File command against the diagnostic library. Each test
 * builds a window over an in-memory preferences store, calculates, overlays a card file and
 * diagnoses it. The stroke-rate prompt and the diagnostic dialog are replaced by callbacks, so
 * nothing waits for a user. writePredictedCard turns the window's own predicted surface card into
 * a card file. shownValue reads numbers back from the dialog's label and value columns by line.
 * The tests cover the values shown, the drawn curve, cancelling and refused cards, Spanish texts,
 * and PDF and preview output.
 */
#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "diagnostic/diagnose.h"
#include "diagnostic/qt/diagnostic_dlg.h"
#include "plot/data_area.h"
#include "plot/data_area_curve.h"
#include "report/qt/reports_dlg.h"
#include "report/report.h"
#include "report/report_mgr.h"
#include "tests/app/qt/counting_viewer.h"
#include "tests/app/qt/qstring_printer.h"
#include "units/preferences_store.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <cmath>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The value shown on the line of `label` in the dialog's two columns, without its unit.
double shownValue(const diagnostic::CDiagnosticDlg& dialog, const QString& label) {
    // The two labels hold parallel newline-separated columns, so a label's line index is also its
    // value's.
    const QStringList labels = dialog.valueLabels()->text().split(QLatin1Char('\n'));
    const QStringList values = dialog.values()->text().split(QLatin1Char('\n'));
    // A label that is not there gives -1. value(-1) then yields an empty string, so the function
    // returns 0 after the failed expectation.
    const int row = static_cast<int>(labels.indexOf(label));
    EXPECT_GE(row, 0) << label.toStdString();
    QString text = values.value(row);
    // Thousands separators are removed first, so "1,234.5 BBL/D" yields 1234.5 from the word
    // before the unit.
    text.remove(QLatin1Char(','));
    return text.split(QLatin1Char(' ')).value(0).toDouble();
}

class DiagnoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // English is applied before the window is built, so its menu and dialog texts match the
        // strings the tests compare against.
        app::applyUiLanguage(base::kEnglish);
        base::MessageService::clearRecorded();
        m_window = std::make_unique<app::CZelkDlg>(m_app);
        m_window->show();
        ASSERT_TRUE(m_window->calculate());
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override {
        // The hooks are set on the class and outlive the window. Clearing them keeps a later test
        // from calling lambdas that captured this test's locals by reference.
        app::CZelkDlg::setStrokeRateAsker({});
        app::CZelkDlg::setDiagnosticDialogRunner({});
        m_window.reset();
        // The first test switches small lengths to centimetres through the shared units manager,
        // so they are set back to inches here.
        units::CUnitsCategory* length = units::FindCategory("SMALL_LENGTH");
        units::UnitsManager()->SetUnitForCaption(length->GetCaption(), units::FindUnit("IN"));
    }

    // The window's own predicted surface card as a counted card file whose trailer gives the
    // stroke rate `spm` (0: none).
    QString writePredictedCard(const QString& name, int spm, std::size_t points = 0) {
        const ZelkEngine::ZelkResults& r = m_window->lastCalculation().Results;
        // Passing `points` writes only the first `points` points of the curve, for example 10 for
        // a card too short to diagnose. It must not exceed the curve's size.
        const std::size_t count = points > 0 ? points : r.PolishedRodLoadCurve.size();
        const QString path = m_folder.filePath(name);
        std::ofstream file(path.toStdString());
        // Seventeen digits write each double so it reads back as the same value, keeping the card
        // identical to the predicted one.
        file.precision(17);
        file << count << '\n';
        for (std::size_t k = 0; k < count; ++k) {
            file << r.PolishedRodPositionCurve[k] << ", " << r.PolishedRodLoadCurve[k] << '\n';
        }
        file << "0\n" << spm << "\n100\n0\n0\n";
        return path;
    }
    // Returns null when the results plot has no diagnosed curve, which is how the tests tell that
    // it was drawn or removed.
    plot::CDataAreaCurve* diagnosedCurve() {
        return m_window->resultsPanel()
            ->cardsPlot()
            .FindDataArea("DataArea")
            ->FindCurve("diagnosedPumpGraph");
    }

    units::MemoryPreferencesStore m_store;
    // m_store is declared before m_app, so it exists when m_app is constructed from it and is
    // destroyed after it.
    app::CZelkApp m_app{m_store};
    std::unique_ptr<app::CZelkDlg> m_window;
    QTemporaryDir m_folder;
};

// A card without a stroke rate: the window asks for it, diagnoses the predicted card back to a
// full pump, draws the pump card in green beside the predicted one, and the dialog shows the
// library's values, in inches and in centimetres.
TEST_F(DiagnoseTest, PredictedCardComesBackFullAndIsDrawn) {
    // A stroke rate of 0 leaves the trailer without one, so diagnosing must ask for it.
    ASSERT_TRUE(m_window->overlayDynFile(writePredictedCard(QStringLiteral("well.dyn"), 0)));
    app::MainMenu* menu = m_window->menu();
    EXPECT_TRUE(menu->diagnoseDynFile->isEnabled());
    EXPECT_EQ(menu->diagnoseDynFile->text(), QStringLiteral("Diagnose Dyn File"));
    int asked = 0;
    // The asker receives the rate by reference, already filled with the design's value. Returning
    // true accepts it.
    m_window->setStrokeRateAsker([&](QWidget*, double& rate) {
        ++asked;
        EXPECT_DOUBLE_EQ(rate, 8.3);  // the design's, offered
        return true;
    });
    diagnostic::SurfaceCard card;
    card.m_positionsIn = m_window->dynPositions();
    card.m_loadsLb = m_window->dynLoads();
    card.m_strokeRate = 8.3;
    // The expected values come straight from the library, with the same card, the same rate and an
    // empty third argument.
    const diagnostic::DiagnosticResult expected =
        diagnostic::DiagnoseCase(m_window->lastCalculation(), card, {});
    bool ran = false;
    m_window->setDiagnosticDialogRunner([&](diagnostic::CDiagnosticDlg& dialog) {
        ran = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Diagnostic Analysis"));
        // The card is the design's own prediction, so the pump comes out nearly full.
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Pump Fillage")), 100.0, 2.0);
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Net Pump Stroke")), expected.m_netStrokeIn,
                    0.005);
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Net Pump Stroke")) /
                        m_window->lastCalculation().Results.PumpStroke,
                    1.0, 0.01);
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Production Rate")),
                    expected.m_productionRateBpd, 0.05);
        EXPECT_EQ(dialog.warnings()->text(), QStringLiteral("(none)"));
        ASSERT_NE(dialog.cardPlot().FindDataArea("DataArea")->FindCurve("DiagnosedPumpCard"),
                  nullptr);
        // The display unit of lengths turned to centimetres: 2.54 cm to the inch.
        units::CUnitsCategory* length = units::FindCategory("SMALL_LENGTH");
        // After the unit switch, turning automatic damping off and on again leaves it on, and the
        // stroke is shown in centimetres. For example, 100 in shows as 254 cm.
        units::UnitsManager()->SetUnitForCaption(length->GetCaption(), units::FindUnit("CM"));
        dialog.setAutomaticDamping(false);
        dialog.setAutomaticDamping(true);
        EXPECT_TRUE(dialog.result().m_isAutoDamping);
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Gross Pump Stroke")),
                    dialog.result().m_grossStrokeIn * 2.54, 0.005);
        EXPECT_NEAR(dialog.result().m_dampingFactor, 0.1, 0.002);

        // The counting viewer records each preview's call, page count and title instead of showing
        // it.
        CountingViewer viewer;
        dialog.setReportViewer(&viewer);
        dialog.onPrintPreview();
        EXPECT_EQ(viewer.count, 1);
        EXPECT_EQ(viewer.pages, 1);
        EXPECT_EQ(viewer.lastTitle, "Zelk Diagnostic Report");
        // The PDF is written whole or not at all.
        std::string error;
        const QString pdf = m_folder.filePath(QStringLiteral("diagnosis.pdf"));
        EXPECT_TRUE(dialog.exportPdf(pdf, error)) << error;
        EXPECT_GT(QFile(pdf).size(), 1000);
        // After a successful export no .part file remains. A folder that does not exist gives
        // false and an error text, and leaves no file.
        EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".part")));
        const QString nowhere = m_folder.filePath(QStringLiteral("no/such/folder/d.pdf"));
        EXPECT_FALSE(dialog.exportPdf(nowhere, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(QFile::exists(nowhere));
    });
    // The action runs the asker and then the dialog runner before returning, so `ran` and `asked`
    // can be checked right after.
    menu->diagnoseDynFile->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(m_window->hasDiagnosis());
    plot::CDataAreaCurve* curve = diagnosedCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetColor(), 0xFF008000u);
    // The dialog switched to automatic damping: the window keeps that diagnosis.
    EXPECT_EQ(m_window->diagnosedPumpLoads().size(), card.m_loadsLb.size());
    // The window keeps the same point count as the card, but its loads differ from `expected`,
    // which was diagnosed with the empty third argument.
    EXPECT_NE(m_window->diagnosedPumpLoads(), expected.m_pumpLoadsLb);

    // Calculating again keeps the diagnosed card on the plot; clearing the overlay removes it.
    ASSERT_TRUE(m_window->calculate());
    EXPECT_NE(diagnosedCurve(), nullptr);
    menu->clearDynOverlay->trigger();
    EXPECT_FALSE(m_window->hasDiagnosis());
    EXPECT_EQ(diagnosedCurve(), nullptr);
    // With the overlay cleared there is no card left to diagnose, so the command is disabled.
    EXPECT_FALSE(menu->diagnoseDynFile->isEnabled());
}

TEST_F(DiagnoseTest, CancelledStrokeRateAndRefusedCards) {
    ASSERT_TRUE(m_window->overlayDynFile(writePredictedCard(QStringLiteral("norate.dyn"), 0)));
    // Refusing the rate cancels quietly: the test expects no message and no dialog.
    m_window->setStrokeRateAsker([](QWidget*, double&) { return false; });
    int dialogs = 0;
    m_window->setDiagnosticDialogRunner([&](diagnostic::CDiagnosticDlg&) { ++dialogs; });
    base::MessageService::clearRecorded();
    EXPECT_FALSE(m_window->diagnoseDynFile());
    EXPECT_TRUE(base::MessageService::recorded().empty());
    EXPECT_EQ(dialogs, 0);

    // Ten points are too few: the message names the card and the reason.
    ASSERT_TRUE(m_window->overlayDynFile(writePredictedCard(QStringLiteral("short.dyn"), 8, 10)));
    EXPECT_FALSE(m_window->diagnoseDynFile());
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    const QString text = base::MessageService::recorded().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("short.dyn"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10 points"))) << text.toStdString();
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(m_window->hasDiagnosis());
    EXPECT_EQ(diagnosedCurve(), nullptr);
}

TEST_F(DiagnoseTest, SpanishTexts) {
    app::applyUiLanguage(base::kSpanish);
    // retranslate updates the texts of the window that already exists. The card below carries a
    // rate of 8, so no prompt is needed.
    m_window->retranslate();
    ASSERT_TRUE(m_window->overlayDynFile(writePredictedCard(QStringLiteral("pozo.dyn"), 8)));
    EXPECT_EQ(m_window->menu()->diagnoseDynFile->text(),
              QStringLiteral("Diagnosticar Archivo Dyn"));
    QString title;
    QString labels;
    m_window->setDiagnosticDialogRunner([&](diagnostic::CDiagnosticDlg& dialog) {
        title = dialog.windowTitle();
        labels = dialog.valueLabels()->text();
    });
    EXPECT_TRUE(m_window->diagnoseDynFile());
    // English is restored right after the run. The title and labels captured inside the dialog are
    // checked afterwards.
    app::applyUiLanguage(base::kEnglish);
    EXPECT_EQ(title, QStringLiteral("Análisis de Diagnóstico"));
    EXPECT_TRUE(labels.contains(QStringLiteral("Llenado de la Bomba"))) << labels.toStdString();
}

// The worked example of the user guide in the window: the default design at 9 SPM and the
// pounding card of docs/examples. Writes the pictures of the dialog and of its report preview
// when ZELK_SCREENSHOT_DIR names a folder.
TEST_F(DiagnoseTest, WorkedExampleAndScreenshots) {
    m_window->inputs()->strokeRate->setText(QStringLiteral("9"));
    ASSERT_TRUE(m_window->calculate());
    ASSERT_TRUE(m_window->overlayDynFile(QStringLiteral(ZELK_EXAMPLES_DIR) +
                                         QStringLiteral("/pounding_well.dyn")));
    const QString folder = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
    bool ran = false;
    m_window->setDiagnosticDialogRunner([&](diagnostic::CDiagnosticDlg& dialog) {
        ran = true;
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Pump Fillage")), 48.0, 0.05);
        EXPECT_NEAR(shownValue(dialog, QStringLiteral("Net Pump Stroke")), 46.39, 0.005);
        EXPECT_TRUE(dialog.warnings()->text().startsWith(QStringLiteral("Pump fillage is below")));
        // Without a screenshot folder the test ends after checking the worked example's values.
        if (folder.isEmpty()) {
            return;
        }
        // A fixed size gives pictures of the same size on each run. processEvents lets layout and
        // painting finish before grab.
        dialog.resize(1000, 560);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(
            dialog.grab().save(QDir(folder).filePath(QStringLiteral("diagnostic_dlg.png"))));
        bool saved = false;
        // onPrintPreview opens a modal preview and waits in its event loop. This zero-delay timer
        // fires inside that loop, saves the preview as the active modal widget, and closes it so
        // onPrintPreview can return.
        QTimer::singleShot(0, [&saved, &folder] {
            auto* preview = qobject_cast<report::CReportsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            preview->resize(900, 860);
            QApplication::processEvents();
            saved = preview->grab().save(
                QDir(folder).filePath(QStringLiteral("diagnostic_report.png")));
            preview->close();
        });
        dialog.onPrintPreview();
        EXPECT_TRUE(saved);
    });
    EXPECT_TRUE(m_window->diagnoseDynFile());
    EXPECT_TRUE(ran);
}

}  // namespace
