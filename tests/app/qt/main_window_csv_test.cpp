// Export CSV from the window: the results and the seven curves, in the display units of either
// unit system, against the engine's values with factors from the unit definitions.
#include "app/qt/main_window/report_commands.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/unit_system.h"
#include "units/units.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CsvExportTest : public apptest::ShownMainWindowTest {
protected:
    void SetUp() override {
        ShownMainWindowTest::SetUp();
        base::MessageService::startRecording(QMessageBox::Cancel);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        app::ReportCommands::setExportFileChooser({});
        ShownMainWindowTest::TearDown();
    }
    QString file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

TEST_F(CsvExportTest, HoldsTheEnginesValuesInTheDisplayUnits) {
    ASSERT_TRUE(m_window->calculate());
    const ZelkEngine::ZelkResults& r = m_window->lastCalculation().Results;
    // Factors from the definitions: 1 in = 2.54 cm, 1 lb = 0.45359237 kg, 1 bbl = 42 US gal of
    // 3.785411784 L, a motor's (electrical) hp = 746 W, 1 lbf = 4.4482216152605 N, pi rad =
    // 180 deg. The catalogue keeps its factors to about seven digits (its kN m to 1.5e-6).
    const double kInToM = 0.0254;
    const double kLbfToN = 4.4482216152605;
    const double kPi = std::acos(-1.0);
    struct System {
        bool si;
        const char* weight;
        const char* length;
        double length_;  // display length per inch
        double weight_;  // display weight per pound
        double rate;     // display rate per bbl/day
        double power;    // display power per hp
        double torque;   // display torque per in-lb
        double angle;    // display angle per degree
    };
    const System systems[] = {
        {false, "lb", "in", 1.0, 1.0, 1.0, 1.0, 1e-3, 1.0},
        {true, "kg", "cm", 2.54, 0.45359237, 42 * 3.785411784e-3, 0.746, kInToM * kLbfToN * 1e-3,
         kPi / 180.0},
    };
    for (const System& system : systems) {
        SCOPED_TRACE(system.si ? "SI" : "US");
        for (int row = 0; row < units::kSwitchedCategoryCount; ++row) {
            const units::SwitchedCategory& c = units::SwitchedCategoryAt(row);
            if (units::CUnitsCategory* category = units::FindCategory(c.categoryKey)) {
                category->SetCurrentUnit(units::FindUnit(system.si ? c.siUnit : c.usUnit));
            }
        }
        ASSERT_TRUE(m_window->exportResultsCsv(file("r.csv")));
        QFile results(file("r.csv"));
        ASSERT_TRUE(results.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(results.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.front(), QStringLiteral("Quantity,Value,Unit"));
        // The results: each found by its label, in the display unit the header row names.
        const std::tuple<int, double, double, const char*> quantities[] = {
            {188, r.PPRL, system.weight_, system.weight},
            {191, r.MPRL, system.weight_, system.weight},
            {189, r.PumpStroke, system.length_, system.length},
            {161, r.MotorSize, system.power, system.si ? "kw" : "hp"},
            {197, r.PeakTorque, system.torque, system.si ? "knm" : "kin-lb"},
        };
        for (const auto& [id, engine, factor, unit] : quantities) {
            SCOPED_TRACE(id);
            const QString label = base::uiText(id).trimmed();
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                return l.startsWith(label + QLatin1Char(','));
            });
            ASSERT_NE(line, lines.end()) << label.toStdString();
            const QStringList cells = line->split(QLatin1Char(','));
            ASSERT_EQ(cells.size(), 3);
            EXPECT_NEAR(cells[1].toDouble(), engine * factor, 2e-6 * std::abs(engine * factor));
            QString shown = cells[2].toLower();
            shown.remove(QLatin1Char('.')).remove(QLatin1Char(' ')).remove(QChar(0x00B7));
            EXPECT_EQ(shown, QString::fromLatin1(unit)) << cells[2].toStdString();
        }
        // Production: the rate at the pump efficiency, in bbl/d or m3/d.
        const auto rate = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.contains(QStringLiteral("95% pump volumetric"));
        });
        ASSERT_NE(rate, lines.end());
        EXPECT_NEAR(rate->split(QLatin1Char(','))[1].toDouble(), r.ProductionRate * system.rate,
                    1e-6 * r.ProductionRate * system.rate);

        // The seven curves, every column of several rows, in their display units.
        QFile curves(file("r-curves.csv"));
        ASSERT_TRUE(curves.open(QIODevice::ReadOnly));
        const QStringList rows =
            QString::fromUtf8(curves.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), static_cast<int>(r.PolishedRodLoadCurve.size()) + 1);
        EXPECT_EQ(rows.front().split(QLatin1Char(',')).size(), 7);
        EXPECT_TRUE(rows.front().startsWith(
            QStringLiteral("Polished Rod Position (%1),Polished Rod Load (%2)")
                .arg(QString::fromLatin1(system.length), QString::fromLatin1(system.weight))));
        const std::pair<const std::vector<double>*, double> columns[] = {
            {&r.PolishedRodPositionCurve, system.length_},
            {&r.PolishedRodLoadCurve, system.weight_},
            {&r.PumpPositionCurve, system.length_},
            {&r.PumpLoadCurve, system.weight_},
            {&r.PumpVelocityCurve, system.length_},
            {&r.CrankAngleCurve, system.angle},
            {&r.NetTorqueCurve, system.torque},
        };
        for (std::size_t k : {std::size_t{1}, r.PolishedRodLoadCurve.size() / 2,
                              r.PolishedRodLoadCurve.size() - 1}) {
            const QStringList cells = rows[static_cast<int>(k) + 1].split(QLatin1Char(','));
            ASSERT_EQ(cells.size(), 7);
            for (std::size_t c = 0; c < 7; ++c) {
                SCOPED_TRACE(c);
                const double expected = (*columns[c].first)[k] * columns[c].second;
                EXPECT_NEAR(cells[static_cast<int>(c)].toDouble(), expected,
                            2e-6 * std::abs(expected) + 1e-9);
            }
        }
    }
    for (int row = 0; row < units::kSwitchedCategoryCount; ++row) {
        const units::SwitchedCategory& c = units::SwitchedCategoryAt(row);
        if (units::CUnitsCategory* category = units::FindCategory(c.categoryKey)) {
            category->SetCurrentUnit(units::FindUnit(c.usUnit));
        }
    }
}

}  // namespace
