/*
 * Exercises the settings dialog through its accessors: what it shows on first run, how OK checks,
 * converts and stores twelve options, how Cancel and the Defaults button leave stored values
 * alone, and how the main window opens it and takes its new defaults. The fixture sets English
 * texts and starts the units library before each test. It builds the dialog only on the first call
 * to dialog(), from options loaded out of an in-memory store. Message boxes go to MessageService's
 * record, so a test reads the boxes it raised, and a test can pick the reply a question box
 * receives. TearDown puts US units back so a test that switches to SI does not leave later tests
 * in it.
 */
#include "app/qt/settings_dlg.h"

#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/settings_preferences_store.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "base/zelk_options.h"
#include "tests/app/qt/qstring_printer.h"
#include "units/dcl_manager.h"
#include "units/preferences_store.h"
#include "units/qt/ex_edit.h"
#include "units/qt/units_ctrl.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drops every comma before converting, so "1,000" reads as 1000; a decimal comma would be misread,
// which is why it is used only on English texts.
double shownNumber(const QLineEdit* field) {
    return field->text().remove(QLatin1Char(',')).toDouble();
}

class SettingsDlgTest : public ::testing::Test {
protected:
    // Clearing the record drops boxes left from earlier tests, so size checks count only this
    // test's messages.
    void SetUp() override {
        app::applyUiLanguage(base::kEnglish);
        units::StartUnitsLibrary("OILFIELD");
        base::MessageService::clearRecorded();
    }
    // Recording starts again without any reply a test chose, and is emptied, before US units are
    // restored.
    void TearDown() override {
        base::MessageService::startRecording();
        base::MessageService::clearRecorded();
        units::ApplyUnitSystem(units::kUnitSystemUs, units::CUnitsSaver(), *units::UnitsManager());
    }
    // Built lazily, so a test can switch units or language first and the dialog is made under
    // them. An empty store loads the built-in defaults, and the dialog writes accepted values into
    // m_options, which tests read after OK.
    app::CSettingsDlg& dialog() {
        if (!m_dialog) {
            m_options = base::ZelkOptions::Load(m_store);
            m_dialog = std::make_unique<app::CSettingsDlg>(m_options, m_store);
            m_dialog->show();
        }
        return *m_dialog;
    }
    // Creates the dialog on first use, like every other fixture access.
    void pressOk() { dialog().okButton()->click(); }

    // Starts empty in each test, so a size of 0 shows that nothing was written.
    units::MemoryPreferencesStore m_store;
    base::ZelkOptions m_options;
    std::unique_ptr<app::CSettingsDlg> m_dialog;
};

// On first run with nothing stored, each field is formatted as its own kind of value: two decimals
// for the rate step, none for whole counts. Each page's unit selectors are visible only while its
// tab is current.
TEST_F(SettingsDlgTest, FirstRunShowsTheBuiltInValuesWithTheirUnits) {
    app::CSettingsDlg& d = dialog();
    EXPECT_EQ(d.tabs()->tabText(0), QStringLiteral("Calculation Settings"));
    EXPECT_EQ(d.tabs()->tabText(1), QStringLiteral("Default Settings"));
    EXPECT_EQ(d.targetRateIncrement()->text(), QStringLiteral("5.00"));
    EXPECT_EQ(d.spmIncrement()->text(), QStringLiteral("0.1"));
    EXPECT_EQ(d.numberOfTimeSteps()->text(), QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(shownNumber(d.dxMaximum()), 1000.0);
    EXPECT_EQ(d.minimumNumberOfElements()->text(), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(shownNumber(d.sinkerBarWeight()), 0.0);
    EXPECT_DOUBLE_EQ(shownNumber(d.fluidSpecificGravity()), 1.0);
    EXPECT_DOUBLE_EQ(shownNumber(d.tubingPressure()), 80.0);
    EXPECT_DOUBLE_EQ(shownNumber(d.casingPressure()), 45.0);
    EXPECT_EQ(d.dampingFactor()->text(), QStringLiteral("0.1"));
    EXPECT_EQ(d.pumpEfficiency()->text(), QStringLiteral("95"));
    EXPECT_EQ(d.unitEfficiency()->text(), QStringLiteral("95"));
    // Each in its own quantity's unit: the element length is a depth, the step a rate.
    EXPECT_EQ(d.unitsOf(d.dxMaximum())->GetText(), QStringLiteral("ft"));
    // The depth shows a thousands separator, hence this text check beside the numeric one above.
    EXPECT_EQ(d.dxMaximum()->text(), QStringLiteral("1,000"));
    EXPECT_EQ(d.unitsOf(d.targetRateIncrement())->GetText(), QStringLiteral("BBL/D"));
    EXPECT_EQ(d.unitsOf(d.casingPressure())->GetText(), QStringLiteral("psi"));
    // The selectors of a page show only with it.
    EXPECT_TRUE(d.unitsOf(d.dxMaximum())->isVisible());
    EXPECT_FALSE(d.unitsOf(d.casingPressure())->isVisible());
    // Switching to the defaults page hides the calculation page's selectors and shows its own.
    d.tabs()->setCurrentIndex(app::CSettingsDlg::kDefaultsPage);
    EXPECT_FALSE(d.unitsOf(d.dxMaximum())->isVisible());
    EXPECT_TRUE(d.unitsOf(d.casingPressure())->isVisible());
}

TEST_F(SettingsDlgTest, OkCopiesAndStoresAllTwelveValues) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("zelk.ini"));
    // The inner block destroys the dialog and the file-backed store before the file is opened
    // again below.
    base::ZelkOptions options;
    {
        app::SettingsPreferencesStore store(file);
        app::CSettingsDlg d(options, store);
        d.targetRateIncrement()->setText(QStringLiteral("2.5"));
        d.spmIncrement()->setText(QStringLiteral("-1"));  // the calculation page has no range
        d.numberOfTimeSteps()->setText(QStringLiteral("400"));
        d.dxMaximum()->setText(QStringLiteral("500"));
        // A fractional count is accepted and cut to its whole part when stored.
        d.minimumNumberOfElements()->setText(QStringLiteral("7.9"));
        // In English, a comma before three digits is read as thousands grouping, so this is 1200.
        d.sinkerBarWeight()->setText(QStringLiteral("1,200"));
        d.fluidSpecificGravity()->setText(QStringLiteral("1.05"));
        d.tubingPressure()->setText(QStringLiteral("100"));
        d.casingPressure()->setText(QStringLiteral("50"));
        d.dampingFactor()->setText(QStringLiteral("0.2"));
        d.unitEfficiency()->setText(QStringLiteral("90"));
        d.pumpEfficiency()->setText(QStringLiteral("85"));
        d.okButton()->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(base::MessageService::recorded().empty());
    }
    base::ZelkOptions expected;
    expected.targetRateIncrement = 2.5;
    expected.spmIncrement = -1.0;
    expected.numberOfTimeSteps = 400.0;
    expected.dxMaximum = 500.0;
    expected.minimumNumberOfElements = 7;  // truncated
    expected.defaultTotalSinkerBarWeight = 1200.0;
    expected.defaultFluidSpecificGravity = 1.05;
    expected.defaultTubingPressure = 100.0;
    expected.defaultCasingPressure = 50.0;
    expected.defaultDampingFactor = 0.2;
    expected.defaultUnitEfficiency = 90.0;
    expected.defaultPumpEfficiency = 85.0;
    // The passed-in options object is filled directly by OK.
    EXPECT_TRUE(options == expected);
    // A fresh store on the same file reads back what OK wrote.
    app::SettingsPreferencesStore reopened(file);
    EXPECT_TRUE(base::ZelkOptions::Load(reopened) == expected);
    // The store keeps numbers as text with three decimals, so the truncated count reads back as
    // "7.000".
    EXPECT_EQ(reopened.getString("MinimumNumberOfElements", ""), "7.000");
}

// Even after an edit, Cancel writes nothing and leaves the options equal to a default-built
// object.
TEST_F(SettingsDlgTest, CancelChangesNothing) {
    dialog().casingPressure()->setText(QStringLiteral("60"));
    dialog().cancelButton()->click();
    EXPECT_EQ(dialog().result(), QDialog::Rejected);
    EXPECT_EQ(m_store.size(), 0u);
    EXPECT_TRUE(m_options == base::ZelkOptions());
}

// One refused entry: field picks the line edit from the dialog, text is typed into it, and line is
// the exact message expected.
struct RangeCase {
    const char* name;
    QLineEdit* (*field)(const app::CSettingsDlg&);
    const char* text;
    const char* line;
};

class SettingsRangeTest : public SettingsDlgTest,
                          public ::testing::WithParamInterface<RangeCase> {};

// Each bad entry gives exactly one Stop-icon Error box. The dialog stays open and unaccepted, and
// the store stays empty.
TEST_P(SettingsRangeTest, BadDefaultIsListedAndKeepsTheDialogOpen) {
    const RangeCase& c = GetParam();
    c.field(dialog())->setText(QString::fromUtf8(c.text));
    pressOk();
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    const base::MessageService::Message& box = base::MessageService::recorded().front();
    EXPECT_EQ(box.text, QString::fromUtf8(c.line));
    EXPECT_EQ(box.caption, QStringLiteral("Error"));
    EXPECT_EQ(box.icon, base::MessageService::Icon::Stop);
    EXPECT_NE(dialog().result(), QDialog::Accepted);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(m_store.size(), 0u);
}

// Bounds print with three decimals and the unit symbol; the damping factor has none, leaving a
// space before the full stop. In the last case, English reads "95,000" as 95000, which is over the
// 100% bound rather than 95.
INSTANTIATE_TEST_SUITE_P(
    Defaults, SettingsRangeTest,
    ::testing::Values(
        RangeCase{"casing",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.casingPressure(); }, "-1",
                  "Casing Pressure must be a number greater than or equal to 0.000 psi."},
        RangeCase{
            "sinker", [](const app::CSettingsDlg& d) -> QLineEdit* { return d.sinkerBarWeight(); },
            "-5", "Total Sinker Bar Weight must be a number greater than or equal to 0.000 lb."},
        RangeCase{"gravity",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.fluidSpecificGravity(); },
                  "2.01",
                  "Fluid Specific Gravity must be a number between 0.000 and 2.000 Sp.Gr.H2O, "
                  "inclusive."},
        RangeCase{"damping",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.dampingFactor(); },
                  "-0.1", "Damping Factor must be a number greater than or equal to 0.000 ."},
        RangeCase{"unitEff",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.unitEfficiency(); },
                  "100.5",
                  "Surface Unit Efficiency must be a number between 0.000 and 100.000 %, "
                  "inclusive."},
        RangeCase{"pumpEff",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.pumpEfficiency(); }, "-1",
                  "Pump Volumetric Efficiency must be a number between 0.000 and 100.000 %, "
                  "inclusive."},
        // Text that is no number would be stored as "nan": refused on either page.
        RangeCase{"notNumber",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.spmIncrement(); }, "fast",
                  "SPM Increment: \"fast\" is not a number. Type digits with a decimal point or "
                  "comma, for example 1250.5, 1,250.5 or 0,5."},
        RangeCase{"notNumberDefaults",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.dampingFactor(); }, "x1",
                  "Damping Factor: \"x1\" is not a number. Type digits with a decimal point or "
                  "comma, for example 1250.5, 1,250.5 or 0,5."},
        RangeCase{"commaBeforeThreeDigitsIsThousandsInEnglish",
                  [](const app::CSettingsDlg& d) -> QLineEdit* { return d.unitEfficiency(); },
                  "95,000",
                  "Surface Unit Efficiency must be a number between 0.000 and 100.000 %, "
                  "inclusive."}),
    [](const ::testing::TestParamInfo<RangeCase>& row) { return row.param.name; });

// In SI, every failure gathers into one box, one line per field in page order, with pressure
// bounds in kPa. The SPM increment of -1 adds no line.
TEST_F(SettingsDlgTest, EveryFailureInOneMessageWithBoundsInTheDisplayUnit) {
    units::ApplyUnitSystem(units::kUnitSystemSi, units::CUnitsSaver(), *units::UnitsManager());
    app::CSettingsDlg& d = dialog();
    d.tubingPressure()->setText(QStringLiteral("-3"));
    d.casingPressure()->setText(QStringLiteral("-1"));
    d.pumpEfficiency()->setText(QStringLiteral("101"));
    d.spmIncrement()->setText(QStringLiteral("-1"));
    pressOk();
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    const QString symbol = d.unitsOf(d.casingPressure())->GetText();
    EXPECT_EQ(symbol, QStringLiteral("kPa"));
    EXPECT_EQ(base::MessageService::recorded().front().text,
              QStringLiteral("Tubing Pressure must be a number greater than or equal to 0.000 %1.\n"
                             "Casing Pressure must be a number greater than or equal to 0.000 %1.\n"
                             "Pump Volumetric Efficiency must be a number between 0.000 and "
                             "100.000 %, inclusive.")
                  .arg(symbol));
    // Mended, it passes, and the typed kilopascals are stored in psi.
    d.tubingPressure()->setText(QStringLiteral("689.4757"));
    // Both mended values sit exactly on an inclusive bound: 0 for casing pressure, 100 for pump
    // efficiency.
    d.casingPressure()->setText(QStringLiteral("0"));
    d.pumpEfficiency()->setText(QStringLiteral("100"));
    pressOk();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // 689.4757 kPa divided by 6.894757293168 kPa per psi is 100 psi, within the tolerance.
    EXPECT_NEAR(m_options.defaultTubingPressure, 100.0, 1e-3);
    EXPECT_EQ(m_options.spmIncrement, -1.0);
}

// In SI the element length shows in metres and the rate step in m^3/D, and what is typed there
// is stored in feet and bbl/day (1 ft = 0.3048 m, 1 bbl = 0.158987294928 m^3).
TEST_F(SettingsDlgTest, CalculationSettingsShowInTheirQuantitiesSiUnits) {
    units::ApplyUnitSystem(units::kUnitSystemSi, units::CUnitsSaver(), *units::UnitsManager());
    app::CSettingsDlg& d = dialog();
    EXPECT_EQ(d.unitsOf(d.dxMaximum())->GetText(), QStringLiteral("m"));
    EXPECT_EQ(d.dxMaximum()->text(), QStringLiteral("305"));  // 304.8 m
    EXPECT_EQ(d.unitsOf(d.targetRateIncrement())->GetText(), QStringLiteral("m^3/D"));
    // 5 bbl/D is about 0.795 m^3/D; the tolerance covers the shown rounding.
    EXPECT_NEAR(shownNumber(d.targetRateIncrement()), 5.0 * 0.158987294928, 0.005);
    d.dxMaximum()->setText(QStringLiteral("150"));
    d.targetRateIncrement()->setText(QStringLiteral("1"));
    pressOk();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // 150 m is stored as 150 / 0.3048, about 492.13 ft.
    EXPECT_NEAR(m_options.dxMaximum, 150.0 / 0.3048, 1e-4);
    // 1 m^3/D is about 6.2898 bbl/D.
    EXPECT_NEAR(m_options.targetRateIncrement, 1.0 / 0.158987294928, 1e-5);
}

// Defaults acts only on the current tab and only after a Question box; the recorded reply decides
// whether the page is reset.
TEST_F(SettingsDlgTest, DefaultsAsksForItsPageAndResetsOnlyThatPage) {
    app::CSettingsDlg& d = dialog();
    d.spmIncrement()->setText(QStringLiteral("0.5"));
    d.dxMaximum()->setText(QStringLiteral("200"));
    d.dampingFactor()->setText(QStringLiteral("0.4"));
    d.casingPressure()->setText(QStringLiteral("10"));

    // Cancel becomes the reply the recorded question box gives, as if the user declined.
    base::MessageService::startRecording(QMessageBox::Cancel);
    d.defaultsButton()->click();
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].text,
              QStringLiteral("Reset calculation settings to default values?"));
    EXPECT_EQ(base::MessageService::recorded()[0].caption, QStringLiteral("Use defaults?"));
    EXPECT_EQ(base::MessageService::recorded()[0].icon, base::MessageService::Icon::Question);
    EXPECT_EQ(d.spmIncrement()->text(), QStringLiteral("0.5"));  // declined

    base::MessageService::startRecording(QMessageBox::Ok);
    d.defaultsButton()->click();
    EXPECT_EQ(d.spmIncrement()->text(), QStringLiteral("0.1"));
    EXPECT_DOUBLE_EQ(shownNumber(d.dxMaximum()), 1000.0);
    EXPECT_EQ(d.dampingFactor()->text(), QStringLiteral("0.4"));  // the other page keeps its text
    EXPECT_EQ(d.casingPressure()->text(), QStringLiteral("10"));

    d.tabs()->setCurrentIndex(app::CSettingsDlg::kDefaultsPage);
    d.defaultsButton()->click();
    // There are three boxes: the declined one, the accepted one for the calculation page, and this
    // page's, which still gets the Ok reply set above.
    ASSERT_EQ(base::MessageService::recorded().size(), 3u);
    EXPECT_EQ(base::MessageService::recorded()[2].text,
              QStringLiteral("Reset values for new Zelk tests to defaults?"));
    EXPECT_EQ(d.dampingFactor()->text(), QStringLiteral("0.1"));
    EXPECT_DOUBLE_EQ(shownNumber(d.casingPressure()), 45.0);
    // Nothing is stored until OK; Cancel leaves the stored values as they were.
    d.cancelButton()->click();
    EXPECT_EQ(m_store.size(), 0u);
}

// The settings action opens the dialog modally, so the checks run from a zero-delay timer that
// fires inside the modal loop and closes the dialog itself.
TEST_F(SettingsDlgTest, MainWindowHandsItsOptionsInAndTakesTheNewDefaults) {
    m_store.setString("SPMIncrement", "0.333");
    m_store.setString("PumpEfficiency", "0.000");  // out of range: loaded as 95
    app::CZelkApp application(m_store);
    app::CZelkDlg window(application);
    window.show();
    window.inputs()->dampingFactor->setText(QStringLiteral("0.05"));
    bool wasOpen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<app::CSettingsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        wasOpen = true;
        EXPECT_EQ(d->spmIncrement()->text(), QStringLiteral("0.33"));  // the run's two decimals
        EXPECT_EQ(d->pumpEfficiency()->text(), QStringLiteral("95"));
        d->spmIncrement()->setText(QStringLiteral("0.257"));
        d->dampingFactor()->setText(QStringLiteral("0.3"));
        d->pumpEfficiency()->setText(QStringLiteral("80"));
        d->casingPressure()->setText(QStringLiteral("60"));
        d->okButton()->click();
    });
    window.menu()->settings->trigger();
    ASSERT_TRUE(wasOpen);
    // The window keeps the step at two decimals (0.257 becomes 0.26), while the store keeps the
    // typed 0.257.
    EXPECT_DOUBLE_EQ(window.options().spmIncrement, 0.26);
    EXPECT_EQ(m_store.getString("SPMIncrement", ""), "0.257");
    EXPECT_EQ(m_store.getString("PumpEfficiency", ""), "80.000");
    // The design was not reset, yet it shows the new defaults.
    EXPECT_EQ(window.inputs()->dampingFactor->text(), QStringLiteral("0.30"));
    EXPECT_EQ(window.inputs()->pumpEfficiency->text(), QStringLiteral("80.00"));
    EXPECT_EQ(window.inputs()->unitEfficiency->text(), QStringLiteral("95.00"));
    // The design read back from the controls carries the new casing pressure and damping factor.
    EXPECT_EQ(window.designFromControls().m_casingPressure, 60.0);
    EXPECT_EQ(window.designFromControls().m_dampingFactor, 0.3);

    // Cancel changes neither the window nor the store.
    QTimer::singleShot(0, [] {
        // The same modal pattern, this time declining.
        auto* d = qobject_cast<app::CSettingsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->dampingFactor()->setText(QStringLiteral("0.9"));
        d->cancelButton()->click();
    });
    window.menu()->settings->trigger();
    EXPECT_EQ(window.inputs()->dampingFactor->text(), QStringLiteral("0.30"));
    // Still 0.300 from the OK above, in the store's three-decimal form.
    EXPECT_EQ(m_store.getString("DampingFactor", ""), "0.300");
}

// Spanish texts come with a decimal comma, which changes how typed numbers are read.
TEST_F(SettingsDlgTest, TextsFollowTheLanguage) {
    app::applyUiLanguage(base::kSpanish);
    app::CSettingsDlg& d = dialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Configuración de Zelk"));
    EXPECT_EQ(d.tabs()->tabText(0), QStringLiteral("Parámetros de Cálculo"));
    EXPECT_EQ(d.cancelButton()->text(), QStringLiteral("Cancelar"));
    // A decimal comma reads; a comma before three digits has two readings in Spanish.
    d.targetRateIncrement()->setText(QStringLiteral("2,5"));
    // Both "1,500" and "95,000" are ambiguous in Spanish, so each is refused with both readings
    // offered. "2,5" reads as 2.5 and adds no line.
    d.spmIncrement()->setText(QStringLiteral("1,500"));
    d.unitEfficiency()->setText(QStringLiteral("95,000"));
    pressOk();
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].text,
              QStringLiteral("Incremento de GPM: \"1,500\" puede leerse como 1500 o como 1.5. "
                             "Escriba 1500 o 1.5.\n"
                             "Eficiencia de la Unidad de Bombeo: \"95,000\" puede leerse como "
                             "95000 o como 95. Escriba 95000 o 95."));
    app::applyUiLanguage(base::kEnglish);
}

}  // namespace
