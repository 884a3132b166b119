// The main window as a desktop program: axis units from the plots, keys, recent files, drag and
// drop, the title's modified mark, CSV export, the help window and field messages.
#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/message_service.h"
#include "app/qt/results_panel.h"
#include "app/qt/main_window/window_placement.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "plot/axis.h"
#include "plot/qt/dcl_plot_wnd.h"
#include "plot/standard_plot.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/units.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using apptest::ShownMainWindowTest;

struct WindowPlacementSize {
    int width;
    int height;
};

// The client size the window gets on a 1366 x 768 screen with a 40-pixel task bar.
WindowPlacementSize fittedSize() {
    const app::WindowPlacement::Placement p =
        app::WindowPlacement::choose(std::nullopt, {QRect(0, 0, 1366, 728)});
    return {p.geometry.width(), p.geometry.height()};
}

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

TEST_F(MainWindowHabitsTest, AnInvalidFieldShowsItsMessageOnceOnly) {
    app::MessageService::startRecording();
    QApplication::setActiveWindow(m_window.get());
    units::CExEdit* weight = m_window->inputs()->sinkerBarWeight;
    QLineEdit* other = m_window->inputs()->dampingFactor;
    apptest::retype(weight, QStringLiteral("-5"));
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(app::MessageService::recorded().size(), 1u);
    // Back into the field and out again, and again: the value is the same, so is the message.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(weight, Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(other, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(app::MessageService::recorded().size(), 1u);
    // A new invalid value is told again.
    apptest::retype(weight, QStringLiteral("-6"));
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(app::MessageService::recorded().size(), 2u);
    app::MessageService::stopRecording();
}

// The same with the boxes really shown: each takes the focus from the field and gives it back.
TEST_F(MainWindowHabitsTest, AShownMessageBoxDoesNotRaiseTheFieldsMessageAgain) {
    app::MessageService::stopRecording();
    QApplication::setActiveWindow(m_window.get());
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    closer.start(5);
    QWidget* fields[] = {m_window->inputs()->sinkerBarWeight};
    QLineEdit* other = m_window->inputs()->dampingFactor;
    for (QWidget* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        boxes = 0;
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        if (edit == nullptr) {
            edit = qobject_cast<QComboBox*>(field)->lineEdit();
        }
        apptest::retype(edit, QStringLiteral("-500"));
        other->setFocus(Qt::MouseFocusReason);
        QTest::qWait(60);
        EXPECT_EQ(boxes, 1);
        for (int i = 0; i < 2; ++i) {
            edit->setFocus(Qt::MouseFocusReason);
            QTest::qWait(30);
            other->setFocus(Qt::MouseFocusReason);
            QTest::qWait(30);
        }
        EXPECT_EQ(boxes, 1);
        apptest::retype(edit, QStringLiteral("10"));
        other->setFocus(Qt::MouseFocusReason);
        QTest::qWait(30);
    }
}

TEST(WindowPlacement, FitsTheScreenAndReturnsOnlyToAScreenThatExists) {
    using app::WindowPlacement;
    const QSize frame = WindowPlacement::frameAllowance();
    // A 1366 x 768 laptop with a 40-pixel task bar at the bottom.
    const QRect laptop(0, 0, 1366, 728);
    const WindowPlacement::Placement first = WindowPlacement::choose(std::nullopt, {laptop});
    EXPECT_TRUE(laptop.contains(QRect(first.geometry.topLeft(), first.geometry.size() + frame)));
    EXPECT_EQ(first.geometry.width(), 1366 - frame.width());
    EXPECT_EQ(first.geometry.height(), 728 - frame.height());
    EXPECT_LE(WindowPlacement::minimumSize().width() + frame.width(), 1366);
    EXPECT_LE(WindowPlacement::minimumSize().height() + frame.height(), 728);
    // A large screen gets the size the design wants, centred.
    const WindowPlacement::Placement wide =
        WindowPlacement::choose(std::nullopt, {QRect(0, 0, 1920, 1040)});
    EXPECT_EQ(wide.geometry.size(), QSize(1440, 860));
    EXPECT_EQ(wide.geometry.x(), (1920 - 1440 - frame.width()) / 2);

    // Stored on the second screen: kept while that screen is there, not after it is gone.
    const WindowPlacement::Placement stored{QRect(2000, 100, 1200, 700), true};
    const QRect second(1920, 0, 1920, 1040);
    const WindowPlacement::Placement back =
        WindowPlacement::choose(stored, {QRect(0, 0, 1920, 1040), second});
    EXPECT_EQ(back.geometry, stored.geometry);
    EXPECT_TRUE(back.maximized);
    const WindowPlacement::Placement alone = WindowPlacement::choose(stored, {laptop});
    EXPECT_EQ(alone.geometry, first.geometry);
    // A stored size larger than the screen that is left is not kept either.
    EXPECT_EQ(WindowPlacement::choose(WindowPlacement::Placement{QRect(0, 0, 1900, 1000), false},
                                      {laptop})
                  .geometry,
              first.geometry);
}

TEST_F(MainWindowHabitsTest, PlacementIsRememberedBetweenRuns) {
    // Whatever screen the test platform has: a size that fits it, other than the first one.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = (screen.size() - app::WindowPlacement::frameAllowance() - QSize(7, 5))
                           .expandedTo(app::WindowPlacement::minimumSize());
    m_window->resize(size);
    m_window->move(screen.topLeft() + QPoint(3, 2));
    app::MessageService::startRecording();
    m_window->reject();
    EXPECT_EQ(m_store.getInt("MainWindowWidth", 0), size.width());
    EXPECT_EQ(m_store.getInt("MainWindowHeight", 0), size.height());
    m_window.reset();
    app::CZelkDlg again(m_app);
    EXPECT_EQ(again.minimumSize(), app::WindowPlacement::minimumSize());
    if (size.width() + 16 <= screen.width() && size.height() + 40 <= screen.height()) {
        EXPECT_EQ(again.size(), size);
    }
}

// The main window on a 1366 x 768 screen with its task bar: every input, the results and the
// three plots are on show without scrolling, in both languages and both rod strings.
TEST_F(MainWindowHabitsTest, EverythingFitsA1366By768Screen) {
    const WindowPlacementSize fit = fittedSize();
    for (int language : {base::kEnglish, base::kSpanish}) {
        for (bool fiberglass : {false, true}) {
            SCOPED_TRACE(language);
            SCOPED_TRACE(fiberglass);
            app::applyUiLanguage(language);
            m_window->retranslate();
            (fiberglass ? m_window->inputs()->fiberglassRods : m_window->inputs()->steelRods)
                ->click();
            ASSERT_TRUE(m_window->calculate());
            m_window->resize(fit.width, fit.height);
            QApplication::processEvents();
            QApplication::processEvents();
            auto* scroll = m_window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
            const QRect client = m_window->rect();
            for (const char* name : {"cardsPlot", "velocityPlot", "torquePlot", "calculate",
                                     "resultsGroup", "productivityIndex", "contactLine"}) {
                auto* w = m_window->findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(w, nullptr) << name;
                const QRect r(w->mapTo(m_window.get(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(client.contains(r)) << name;
            }
            for (const char* name : {"cardsPlot", "velocityPlot", "torquePlot"}) {
                EXPECT_GE(m_window->findChild<QWidget*>(QString::fromLatin1(name))->height(), 150)
                    << name;
            }
        }
    }
    app::applyUiLanguage(base::kEnglish);
}

}  // namespace
