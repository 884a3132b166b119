#pragma once

// The main window tests' fixtures: a window on an in-memory preference store in English, and
// the same with a stand-in engine of fixed results.
#include "app/qt/calculation_runner.h"
#include "app/qt/language_change_dlg.h"
#include "app/qt/main_menu.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "engine/calculation_case.h"
#include "units/preferences_store.h"

#include <limits>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace main_window_test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::applyUiLanguage(base::kEnglish);
        app::CLanguageChangeDlg::resetChoice();
        base::MessageService::clearRecorded();
    }
    void TearDown() override {
        m_window.reset();
        app::setCalculationRunner({});
        app::applyUiLanguage(base::kEnglish);
    }
    app::CZelkDlg& window() {
        if (!m_window) {
            m_window = std::make_unique<app::CZelkDlg>(m_app);
            m_window->show();
        }
        return *m_window;
    }
    // Chooses a language in Tools > Languages as a user would.
    void chooseLanguage(int index) {
        QTimer::singleShot(0, [index] {
            auto* dialog =
                qobject_cast<app::CLanguageChangeDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->languageList()->setCurrentIndex(index);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        window().menu()->languages->trigger();
    }

    units::MemoryPreferencesStore m_store;
    app::CZelkApp m_app{m_store};
    std::unique_ptr<app::CZelkDlg> m_window;
};

// A stand-in for the engine with fixed results, so that these tests look at the window alone.
inline void fakeEngine(ZelkEngine::CalculationCase& c) {
    ZelkEngine::ZelkResults& r = c.Results;
    r.PumpDisplacement = 9.87;
    r.ProductionRate = 9.87 * c.Settings.PumpEfficiency / 100.0;
    r.TaperPercentages = {34.0, 66.0};
    r.TopRodLoading = 100.0;
    r.MinGearboxRating = 227.6;
    r.MinStructureRating = 213.2;
    r.MotorSize = 0.95;
    r.PolishedRodPower = 1.0;
    r.PPRL = 12345.0;
    r.FiberglassMinLoad = -5.0;
    r.FiberglassLoading = std::numeric_limits<double>::quiet_NaN();
    r.PolishedRodPositionCurve = {0.0, 50.0, 100.0};
    r.PolishedRodLoadCurve = {5000.0, 9000.0, 6000.0};
    if (c.Inputs.CalcSPMFromTargetRate) {
        c.Inputs.StrokeRate = 9.126;
    }
}

class CalculateTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        app::setCalculationRunner(fakeEngine);
    }
    QString value(int row) { return window().resultsPanel()->resultRows().at(row).value; }
};

}  // namespace main_window_test
