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
#include "units/qt/ex_combo.h"
#include "units/units.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

TEST_F(MainWindowHabitsTest, EnterInACompletingComboCalculatesWithTheCompletion) {
    QComboBox* combos[] = {m_window->inputs()->pumpDepth, m_window->inputs()->rodNumber};
    const char* typed[] = {"6", "8"};
    const char* completed[] = {"6,000", "86"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(typed[i]);
        m_window->onFileNew();
        ASSERT_FALSE(m_window->hasResults());
        QComboBox* combo = combos[i];
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QString::fromLatin1(typed[i]));
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(m_window->hasResults());
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(completed[i]));
        // The completed value is the one calculated.
        EXPECT_EQ(i == 0 ? m_window->lastCalculation().Inputs.Depth
                         : m_window->lastCalculation().Inputs.RodNumber,
                  i == 0 ? 6000.0 : 86.0);
    }
}

}  // namespace
