// The main window with files, units, links and the report: saving and opening designs, unit
// changes, the sinker bar link, printing and the PDF export.
#include "app/app_preferences.h"
#include "app/qt/calculate_button.h"
#include "app/qt/calculation_runner.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/language_change_dlg.h"
#include "app/qt/main_menu.h"
#include "app/qt/picture_panel.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "calculators/qt/sinker_bar_calculator_dlg.h"
#include "design/case_builder.h"
#include "engine/calculation_driver.h"
#include "engine/zelk_calculator_exception.h"
#include "plot/data_area.h"
#include "plot/data_area_curve.h"
#include "plot/plot.h"
#include "plot/range.h"
#include "plot/text_block.h"
#include "report/qt/reports_dlg.h"
#include "tests/app/qt/choose_unit.h"
#include "tests/app/qt/main_window_fixture.h"
#include "tests/app/qt/qstring_printer.h"
#include "units/preferences_store.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/qt/units_ctrl.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using main_window_test::CalculateTest;
using main_window_test::MainWindowTest;

// Sets a value in each kind of input, saves, clears with New and reopens without calculating, so
// every value checked afterwards has come from the file.
TEST_F(CalculateTest, SaveThenOpenRestoresEveryInput) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("well.zlk"));
    app::DesignInputPanel* in = window().inputs();
    in->title->setText(QStringLiteral("Well 7"));
    // Index 2 comes back as the unit type name MarkII.
    in->unitType->setCurrentIndex(2);
    in->pumpDepth->setEditText(QStringLiteral("6500"));
    // The tubing size comes back by index; its outer diameter is compared with the saved design's,
    // since that diameter is taken from the size.
    in->tubingSize->setCurrentIndex(31);
    in->anchoredTubing->setChecked(true);
    // Choosing fiberglass rods gives rod type 1 after reopening.
    in->fiberglassRods->click();
    in->percentFiberglass->setEditText(QStringLiteral("60"));
    in->dampingFactor->setText(QStringLiteral("0.15"));
    // Choosing reservoir pressure comes back as the pump intake pressure not being entered.
    in->pressureFromReservoir->click();
    in->reservoirPressure->setText(QStringLiteral("1500"));
    // Choosing calculation from the target rate gives calculation type 1.
    in->fromTargetRate->click();
    in->targetRate->setText(QStringLiteral("250"));
    // The design is taken before saving to provide the expected tubing diameter.
    const ZelkEngine::DesignCase saved = window().designFromControls();
    ASSERT_TRUE(window().saveDesign(path));

    // New empties the title, so a title seen after opening can only have come from the file.
    window().onFileNew();
    EXPECT_EQ(in->title->text(), QString());
    ASSERT_TRUE(window().openDesignWithoutCalculating(path));
    // Opening this way leaves the window without results.
    EXPECT_FALSE(window().hasResults());
    const ZelkEngine::DesignCase opened = window().designFromControls();
    EXPECT_EQ(opened.m_title, "Well 7");
    EXPECT_EQ(opened.m_unitTypeName, "MarkII");
    EXPECT_EQ(opened.m_pumpDepth, 6500.0);
    EXPECT_EQ(in->tubingSize->currentIndex(), 31);
    EXPECT_TRUE(opened.m_anchoredTubing);
    EXPECT_EQ(opened.m_rodType, 1);
    EXPECT_EQ(opened.m_fiberglassPercent, 60.0);
    EXPECT_EQ(opened.m_dampingFactor, 0.15);
    EXPECT_FALSE(opened.m_pumpIntakePressureEntered);
    EXPECT_EQ(opened.m_reservoirPressure, 1500.0);
    EXPECT_EQ(opened.m_calculationType, 1);
    EXPECT_EQ(opened.m_targetRate, 250.0);
    EXPECT_EQ(opened.m_tubingOD, saved.m_tubingOD);
}

TEST_F(CalculateTest, OpenedAndTypedDesignsShowTheSameTexts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("typed.zlk"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand with CRLF line ends and six decimals, the way a saved file holds its
    // numbers.
    file.write(
        "Version:Zelk3.1.0.0\r\nPumpDepth:6250.000000\r\nDampingFactor:0.125000\r\n"
        "UnitEfficiency:92.500000\r\nPumpEfficiency:90.000000\r\n"
        "StrokeRate:8.333333\r\nTubingPressure:75.250000\r\n");
    file.close();
    app::DesignInputPanel* in = window().inputs();
    ASSERT_TRUE(window().openDesignWithoutCalculating(path));
    // Reads the six shown texts anew on each call, once after opening and once after typing.
    const auto texts = [&] {
        return QStringList{in->pumpDepth->currentText(), in->dampingFactor->text(),
                           in->unitEfficiency->text(),   in->pumpEfficiency->text(),
                           in->strokeRate->text(),       in->tubingPressure->text()};
    };
    const QStringList opened = texts();
    // Six significant digits once cut 8.333333 to 8.33333, a value the file did not hold.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("6,250"), QStringLiteral("0.125"),
                                   QStringLiteral("92.5"), QStringLiteral("90"),
                                   QStringLiteral("8.333333"), QStringLiteral("75.25")}));

    window().onFileNew();
    // The same values are typed in plain form after New has cleared the file's values.
    in->pumpDepth->setEditText(QStringLiteral("6250"));
    in->dampingFactor->setText(QStringLiteral("0.125"));
    in->unitEfficiency->setText(QStringLiteral("92.5"));
    in->pumpEfficiency->setText(QStringLiteral("90"));
    in->strokeRate->setText(QStringLiteral("8.333333"));
    in->tubingPressure->setText(QStringLiteral("75.25"));
    // Taking the typed values shows them in the fields' own formats.
    EXPECT_EQ(window().designFromControls().m_strokeRate, 8.333333);
    EXPECT_EQ(texts(), opened);
}

TEST_F(CalculateTest, ARefusedDesignFileIsNamedInTheUsersLanguageAndChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.zlk"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines end with a bare CR. RodNumber must be a whole number, so 76.5 on the file's third
    // line is refused.
    file.write("Version:Zelk3.1.0.0\rTitle:damaged\rRodNumber:76.5\r");
    file.close();
    window().inputs()->title->setText(QStringLiteral("kept"));
    // The language is switched after the title is set, so the refusal is recorded in Spanish.
    app::applyUiLanguage(base::kSpanish);
    base::MessageService::clearRecorded();
    EXPECT_FALSE(window().openDesignWithoutCalculating(path));
    // A refused file leaves every input as it was.
    EXPECT_EQ(window().inputs()->title->text(), QStringLiteral("kept"));
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].text,
              path + QStringLiteral(", línea 3: RodNumber contiene \"76.5\"; debe ser un número "
                                    "entero de 0 a 2147483647."));
}

TEST_F(CalculateTest, UnreadableFileIsReportedAndChangesNothing) {
    window().inputs()->title->setText(QStringLiteral("kept"));
    base::MessageService::clearRecorded();
    // The folder does not exist, so opening fails and records one message.
    EXPECT_FALSE(window().openDesignWithoutCalculating(QStringLiteral("/nonexistent/x.zlk")));
    EXPECT_EQ(window().inputs()->title->text(), QStringLiteral("kept"));
    EXPECT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_FALSE(window().saveDesign(QStringLiteral("/nonexistent/folder/x.zlk")));
    ASSERT_EQ(base::MessageService::recorded().size(), 2u);
    // The failed save records a second message, with the stop icon.
    EXPECT_EQ(base::MessageService::recorded()[1].icon, base::MessageService::Icon::Stop);
}

TEST_F(CalculateTest, MetricUnitFromThePopUpUpdatesEveryBoundControl) {
    // Calculating first stores a design, so design() shows the internal values afterwards.
    ASSERT_TRUE(window().calculate());
    app::DesignInputPanel* in = window().inputs();
    const QString feet = in->unitControlFor(in->pumpDepth)->GetText();
    // Choosing kPa on the tubing pressure's unit control changes the shared pressure category, so
    // every pressure input bound to it follows.
    apptest::chooseUnit(in->unitControlFor(in->tubingPressure), "KPA");
    // Every pressure input follows, the values stay the same in psi inside.
    for (QWidget* input :
         {static_cast<QWidget*>(in->casingPressure), static_cast<QWidget*>(in->pumpIntakePressure),
          static_cast<QWidget*>(in->reservoirPressure)}) {
        EXPECT_EQ(in->unitControlFor(input)->GetText(), QStringLiteral("kPa"));
    }
    EXPECT_EQ(in->unitControlFor(in->pumpDepth)->GetText(), feet);
    // The default casing pressure stays 45 psi inside and shows as 45 × 6.894757 ≈ 310.26 kPa.
    EXPECT_EQ(window().design().m_casingPressure, 45.0);
    EXPECT_NEAR(in->casingPressure->text().remove(QLatin1Char(',')).toDouble(), 45.0 * 6.894757,
                0.05);  // shown with its metric format
    apptest::chooseUnit(in->unitControlFor(in->pumpDepth), "M");
    // The default depth of 5000 ft shows as 5000 × 0.3048 = 1524 m.
    EXPECT_NEAR(in->pumpDepth->currentText().remove(QLatin1Char(',')).toDouble(), 1524.0, 0.5);
    EXPECT_EQ(window().design().m_pumpDepth, 5000.0);
    // Typing in the display unit stores the internal value.
    in->pumpDepth->setEditText(QStringLiteral("2000"));
    // The catalogue's metre factor has six significant digits: 0.001 ft over 6500 ft is enough.
    EXPECT_NEAR(window().designFromControls().m_pumpDepth, 2000.0 / 0.3048, 1e-3);
    // New shows oilfield units again.
    window().onFileNew();
    // The depth unit goes back to the one read before any change.
    EXPECT_EQ(in->unitControlFor(in->pumpDepth)->GetText(), feet);
    EXPECT_EQ(in->unitControlFor(in->casingPressure)->GetText(), QStringLiteral("psi"));
}

// A depth of 2000 m is saved, so reopening must give 2000 / 0.3048 ≈ 6561.68 ft inside and keep
// the metre display.
TEST_F(CalculateTest, DesignSavedInMetresOpensWithTheSameDepth) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("metric.zlk"));
    app::DesignInputPanel* in = window().inputs();
    apptest::chooseUnit(in->unitControlFor(in->pumpDepth), "M");
    in->pumpDepth->setEditText(QStringLiteral("2000"));
    ASSERT_TRUE(window().saveDesign(path));
    window().onFileNew();
    ASSERT_TRUE(window().openDesign(path));  // File > Open calculates
    EXPECT_TRUE(window().hasResults());
    EXPECT_NEAR(window().design().m_pumpDepth, 2000.0 / 0.3048, 1e-3);
    EXPECT_EQ(in->unitControlFor(in->pumpDepth)->GetText(), QStringLiteral("m"));
}

TEST_F(CalculateTest, SinkerBarLinkTakesTheCalculatorsWeightUntilTyped) {
    double recommended = -1.0;
    // click() blocks while the calculator is shown modally; a zero-delay timer runs inside that
    // dialog's event loop and answers it.
    QTimer::singleShot(0, [&recommended] {
        auto* dialog =
            qobject_cast<calc::CSinkerBarCalculatorDlg*>(QApplication::activeModalWidget());
        // A failed assertion here returns from the lambda only, and the checks after the click
        // then fail.
        ASSERT_NE(dialog, nullptr);
        dialog->UseCalculation();
        recommended = dialog->GetRecommendedWeight();
    });
    window().inputs()->sinkerBarLink->click();
    EXPECT_TRUE(window().inputs()->sinkerBarLink->isOn());
    EXPECT_TRUE(window().menu()->sinkerBarWeight->isChecked());
    EXPECT_GT(recommended, 0.0);
    // The linked weight is exactly the calculator's recommendation.
    EXPECT_EQ(window().design().m_sinkerBarWeight, recommended);
    // Typing one character into the weight ends the link and unchecks the matching menu item.
    QTest::keyClicks(window().inputs()->sinkerBarWeight, QStringLiteral("1"));
    EXPECT_FALSE(window().inputs()->sinkerBarLink->isOn());
    EXPECT_FALSE(window().menu()->sinkerBarWeight->isChecked());
}

TEST_F(CalculateTest, PrintPreviewCalculatesAndShowsTheReport) {
    bool wasShown = false;
    // Whatever modal is active gets closed, so onPrintPreview returns even when the report dialog
    // is not the one shown.
    QTimer::singleShot(0, [&wasShown] {
        auto* dialog = qobject_cast<report::CReportsDlg*>(QApplication::activeModalWidget());
        wasShown = dialog != nullptr;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    window().onPrintPreview();
    EXPECT_TRUE(wasShown);
    // The preview calculated a design that had no results before.
    EXPECT_TRUE(window().hasResults());
}

TEST_F(CalculateTest, SaveOntoAReadOnlyDesignKeepsItAndOffersAnotherName) {
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked.zlk"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous design");
    }
    // Read permission only for owner and group, so the save cannot overwrite the file.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString other = dir.filePath(QStringLiteral("other.zlk"));
    QString suggested;
    // The chooser hook is static; it keeps the name it was offered and returns the other path.
    app::CZelkDlg::setSaveFileChooser([&](QWidget*, const QString& offered) {
        suggested = offered;
        return other;
    });
    window().inputs()->title->setText(QStringLiteral("Well 9"));
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // Declined: nothing is written anywhere.
    base::MessageService::startRecording(QMessageBox::No);
    EXPECT_FALSE(window().saveDesign(locked));
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].icon, base::MessageService::Icon::Question);
    EXPECT_TRUE(base::MessageService::recorded()[0].text.contains(QStringLiteral("locked.zlk")));
    EXPECT_TRUE(base::MessageService::recorded()[0].text.contains(QStringLiteral("read-only")));
    // Declining writes no other file.
    EXPECT_FALSE(QFile::exists(other));

    // Accepted: the design goes into the file chosen instead.
    base::MessageService::startRecording(QMessageBox::Yes);
    EXPECT_TRUE(window().saveDesign(locked));
    // Recording without an answer and an empty chooser keep later tests from inheriting these
    // settings.
    base::MessageService::startRecording();
    app::CZelkDlg::setSaveFileChooser({});
    // The offered name is the title with the design extension.
    EXPECT_EQ(suggested, QStringLiteral("Well 9.zlk"));
    // The read-only file keeps its old contents.
    EXPECT_EQ(contents(locked), QByteArrayLiteral("previous design"));
    EXPECT_TRUE(contents(other).startsWith("Version:Zelk3."));
    EXPECT_TRUE(contents(other).contains("Title:Well 9"));
}

TEST_F(CalculateTest, ExportPdfWritesTheReportPageAndReportsAFailure) {
    ASSERT_TRUE(window().calculate());
    EXPECT_TRUE(window().menu()->exportPdf->isEnabled());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(window().exportReportPdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF starts with these five bytes.
    EXPECT_TRUE(pdf.read(5) == QByteArrayLiteral("%PDF-"));
    EXPECT_GT(pdf.size(), 1000);

    base::MessageService::clearRecorded();
    // A missing folder makes the export fail, with one message.
    EXPECT_FALSE(window().exportReportPdf(dir.filePath(QStringLiteral("no/such/folder/r.pdf"))));
    EXPECT_EQ(base::MessageService::recorded().size(), 1u);
}

// The report draws the window's own plots with the card plot's position scale on its page; the
// window's pump velocity plot must keep scaling itself, or a longer stroke draws off its axis.
TEST_F(MainWindowTest, ReportLeavesTheWindowsPlotsScalingThemselves) {
    ASSERT_TRUE(window().calculate());
    plot::CRange* position = window().resultsPanel()->velocityPlot().FindRange("XRange");
    ASSERT_NE(position, nullptr);
    // AutoScale reports 1 while the range scales itself.
    ASSERT_EQ(position->AutoScale(), 1);
    QTemporaryDir dir;
    ASSERT_TRUE(window().exportReportPdf(dir.filePath(QStringLiteral("report.pdf"))));
    // Exporting the report must leave the window's range scaling itself.
    EXPECT_EQ(position->AutoScale(), 1);

    // A 240 stroke takes the pump position past 150, beyond the earlier scale.
    window().inputs()->strokeLength->setEditText(QStringLiteral("240"));
    ASSERT_TRUE(window().calculate());
    const std::vector<double>& pumpPosition = window().lastCalculation().Results.PumpPositionCurve;
    const double longest = *std::max_element(pumpPosition.begin(), pumpPosition.end());
    ASSERT_GT(longest, 150.0);
    // Pending events are handled before painting, so the new results reach the plots.
    QApplication::processEvents();
    window().grab();  // paints, and so lays out, the plots
    // The axis maximum reaches the longest position only if the range rescaled from the new data.
    EXPECT_GE(position->Max(), longest);
}

// A pump that moves no fluid still shows its results, with the warning beside them (in red
// below the results list) and in a box; the language follows a change.
TEST_F(MainWindowTest, NegativePumpRateIsWarnedInTheResults) {
    app::DesignInputPanel* in = window().inputs();
    in->pumpDepth->setEditText(QStringLiteral("12000"));
    in->strokeLength->setEditText(QStringLiteral("48"));
    in->pumpDiameter->setEditText(QStringLiteral("3.75"));
    in->tubingSize->setCurrentIndex(47);  // a 3.75 in plunger fits 4.5 in tubing (3.958 in ID)
    ASSERT_TRUE(window().calculate());
    // The design must really give a negative displacement for the warning to apply.
    ASSERT_LT(window().lastCalculation().Results.PumpDisplacement, 0.0);
    const QString warning = QStringLiteral("Pump rate is negative. Pump is not moving fluid.");
    EXPECT_EQ(window().resultsPanel()->warnings(), QStringList{warning});
    // The same text is also recorded once as a message box.
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].text, warning);
    ASSERT_EQ(window().resultWarnings().size(), 1u);
    // The warning is kept by its key, so its text can be redone in another language.
    EXPECT_STREQ(window().resultWarnings()[0].m_key, "NegativePumpRate");
    // Choosing the second language rewrites the shown warning in Spanish from that key.
    chooseLanguage(1);
    EXPECT_EQ(window().resultsPanel()->warnings(),
              QStringList{QStringLiteral(
                  "El caudal de la bomba es negativo. La bomba no está desplazando fluido.")});

    // A design without a warning takes it away.
    chooseLanguage(0);
    in->pumpDepth->setEditText(QStringLiteral("5000"));
    in->strokeLength->setEditText(QStringLiteral("100"));
    in->pumpDiameter->setEditText(QStringLiteral("1.5"));
    ASSERT_TRUE(window().calculate());
    // A calculation without warnings empties the list.
    EXPECT_TRUE(window().resultsPanel()->warnings().isEmpty());
}

TEST_F(MainWindowTest, DefaultDesignGivesWhatTheCommandLineProgramCalculates) {
    // The command-line program calculates the default design with the built-in options through
    // the same case builder; the window must hand the engine exactly that design.
    ASSERT_TRUE(window().calculate());
    // The options are rounded as for a command-line run, so both paths start from the same values.
    const base::ZelkOptions options = base::ZelkOptions().RoundedForRun();
    ZelkEngine::CalculationCase expected = design::BuildCalculationCase(
        design::WithOptionDefaults(ZelkEngine::DesignCase(), options), options);
    ZelkEngine::Calculate(expected);
    const ZelkEngine::ZelkResults& shown = window().lastCalculation().Results;
    const ZelkEngine::ZelkResults& cli = expected.Results;
    // Same inputs through the same engine: equal to the last bit.
    EXPECT_EQ(shown.PPRL, cli.PPRL);
    EXPECT_EQ(shown.MPRL, cli.MPRL);
    EXPECT_EQ(shown.ProductionRate, cli.ProductionRate);
    EXPECT_EQ(shown.PeakTorque, cli.PeakTorque);
    EXPECT_EQ(shown.PolishedRodLoadCurve, cli.PolishedRodLoadCurve);
    const std::vector<app::ResultRow>& rows = window().resultsPanel()->resultRows();
    // The second results row shows the production rate to one decimal with BBL/D.
    EXPECT_EQ(rows[1].value,
              QString::asprintf("%0.1f", cli.ProductionRate) + QStringLiteral(" BBL/D"));
    // The power shows two decimals from 1 upwards and three below; only the number before the unit
    // is compared.
    EXPECT_EQ(
        rows[6].value.section(QLatin1Char(' '), 0, 0),
        QString::asprintf(cli.PolishedRodPower >= 1 ? "%0.2f" : "%0.3f", cli.PolishedRodPower));
    // The third cards-left value is FoOverSKr to three decimals.
    EXPECT_EQ(window().resultsPanel()->plotValues(app::ResultsPanel::CardsLeft).at(2),
              QString::asprintf("%0.3f", cli.FoOverSKr));
}

}  // namespace
