// The main window as a desktop program: axis units from the plots, keys, recent files, drag and
// drop, the title's modified mark, CSV export, the help window and field messages.
#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/message_service.h"
#include "app/qt/results_panel.h"
#include "app/qt/zelk_dlg.h"
#include "plot/axis.h"
#include "plot/qt/dcl_plot_wnd.h"
#include "plot/standard_plot.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/units.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using apptest::ShownMainWindowTest;

class MainWindowHabitsTest : public ShownMainWindowTest {
protected:
    static std::string displayUnit(const char* category) {
        return units::UnitsManager()->FindCategory(category)->GetCurrentUnit()->GetKey();
    }
};

TEST_F(MainWindowHabitsTest, AxisTitlesNameTheUnitAndTheirPopUpChangesIt) {
    ASSERT_TRUE(m_window->calculate());
    plot::CDCLPlotWnd* cards = m_window->resultsPanel()->cardsWindow();
    ASSERT_NE(cards, nullptr);
    plot::CPlot& plot = m_window->resultsPanel()->cardsPlot();
    EXPECT_EQ(plot::AxisTitle(plot, "YAxis"), "Rod Load (lb)");
    EXPECT_EQ(plot::AxisTitle(plot, "XAxis"), "Position (in)");
    cards->grab();  // draws, which places the titles

    QStringList offered;
    cards->SetMenuHook([&](const QPoint&, const QStringList& items) {
        offered = items;
        return static_cast<int>(items.indexOf(QStringLiteral("kg")));
    });
    const plot::RectF title = plot.FindAxis("YAxis")->GetTitleRect();
    ASSERT_GT(title.w, 0.0);
    const QPoint inside(static_cast<int>(title.x + title.w / 2),
                        static_cast<int>(title.y + title.h / 2));
    QTest::mouseClick(cards, Qt::RightButton, Qt::NoModifier, inside);
    EXPECT_EQ(offered.size(), 2) << offered.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(offered.contains(QStringLiteral("kg")));
    // The choice is the load unit of the whole program: the results list follows it too.
    EXPECT_EQ(displayUnit("SMALL_WEIGHT"), "KG");
    EXPECT_EQ(plot::AxisTitle(plot, "YAxis"), "Rod Load (kg)");
    cards->grab();
    EXPECT_EQ(plot.FindAxis("YAxis")->GetTitle().text, "Rod Load (kg)");
    EXPECT_NE(m_window->resultsPanel()->plotValues(0).front().indexOf(QStringLiteral("kg")), -1);

    // A click away from the title offers no units.
    offered.clear();
    QTest::mouseClick(cards, Qt::RightButton, Qt::NoModifier, QPoint(cards->width() / 2, 5));
    EXPECT_TRUE(offered.isEmpty());
    units::UnitsManager()->FindCategory("SMALL_WEIGHT")->SetCurrentUnit(units::FindUnit("LB"));
}

}  // namespace
