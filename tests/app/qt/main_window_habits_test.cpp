// The main window as a desktop program: axis units from the plots, keys, recent files, drag and
// drop, the title's modified mark, CSV export, the help window and field messages.
#include "app/qt/design_input_panel.h"
#include "app/qt/help_window.h"
#include "app/qt/main_menu.h"
#include "app/qt/main_window/recent_files.h"
#include "app/qt/main_window/report_commands.h"
#include "app/qt/main_window/window_placement.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "plot/axis.h"
#include "plot/qt/dcl_plot_wnd.h"
#include "plot/standard_plot.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/units.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using apptest::ShownMainWindowTest;

// Width and height of a client area, so that the fit test can resize the window to exactly what a
// placement would give it.
struct WindowPlacementSize {
    int width;
    int height;
};

// The client size the window gets on a 1366 x 768 screen with a 40-pixel task bar.
WindowPlacementSize fittedSize() {
    // No stored placement and a single work area of 1366 x 728 (768 less the task bar); as the
    // placement test below checks, the geometry chosen there is the area less the frame allowance.
    const app::WindowPlacement::Placement p =
        app::WindowPlacement::choose(std::nullopt, {QRect(0, 0, 1366, 728)});
    return {p.geometry.width(), p.geometry.height()};
}

// Adds a way to read the program-wide display unit, so tests can see that a choice made in a plot
// reached the whole program.
class MainWindowHabitsTest : public ShownMainWindowTest {
protected:
    // Looks the category up in the global units manager and returns the key of its current unit,
    // such as "LB" or "KG".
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
    // The hook stands in for the pop-up menu: it keeps the items offered and returns the index of
    // "kg" as the user's pick, so no real menu has to open.
    cards->SetMenuHook([&](const QPoint&, const QStringList& items) {
        offered = items;
        return static_cast<int>(items.indexOf(QStringLiteral("kg")));
    });
    // The title rectangle is only set once the plot has drawn, which is why the grab above comes
    // first; a zero width would mean the click below misses the title.
    const plot::RectF title = plot.FindAxis("YAxis")->GetTitleRect();
    ASSERT_GT(title.w, 0.0);
    // The centre of the Y axis title, in the plot window's coordinates.
    const QPoint inside(static_cast<int>(title.x + title.w / 2),
                        static_cast<int>(title.y + title.h / 2));
    QTest::mouseClick(cards, Qt::RightButton, Qt::NoModifier, inside);
    EXPECT_EQ(offered.size(), 2) << offered.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(offered.contains(QStringLiteral("kg")));
    // The choice is the load unit of the whole program: the results list follows it too.
    EXPECT_EQ(displayUnit("SMALL_WEIGHT"), "KG");
    EXPECT_EQ(plot::AxisTitle(plot, "YAxis"), "Rod Load (kg)");
    // Drawn again so that the title object itself, and not only the computed text, carries the new
    // unit.
    cards->grab();
    EXPECT_EQ(plot.FindAxis("YAxis")->GetTitle().text, "Rod Load (kg)");
    // The first value under the cards plot is written in the new load unit too.
    EXPECT_NE(m_window->resultsPanel()->plotValues(0).front().indexOf(QStringLiteral("kg")), -1);

    // A click away from the title offers no units.
    offered.clear();
    // Five pixels below the top edge in the middle, well away from the Y axis title.
    QTest::mouseClick(cards, Qt::RightButton, Qt::NoModifier, QPoint(cards->width() / 2, 5));
    EXPECT_TRUE(offered.isEmpty());
    // The display unit is global and outlives this test; putting LB back keeps later tests' "(lb)"
    // titles true.
    units::UnitsManager()->FindCategory("SMALL_WEIGHT")->SetCurrentUnit(units::FindUnit("LB"));
}

// For each combo, a typed prefix is completed from the list, for example "6" to "6,000" and "8" to
// "86", and Return calculates with the completed text.
TEST_F(MainWindowHabitsTest, EnterInACompletingComboCalculatesWithTheCompletion) {
    QComboBox* combos[] = {m_window->inputs()->pumpDepth, m_window->inputs()->rodNumber};
    const char* typed[] = {"6", "8"};
    const char* completed[] = {"6,000", "86"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(typed[i]);
        // Clearing the design first means that hasResults below can only be true if Return
        // calculated.
        m_window->onFileNew();
        ASSERT_FALSE(m_window->hasResults());
        QComboBox* combo = combos[i];
        combo->setFocus();
        // Selected, so the typed character replaces the text instead of being added to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QString::fromLatin1(typed[i]));
        QApplication::processEvents();
        // Return goes to whichever widget has the focus after completion, as a real key press
        // would.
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

// A field's message is tied to its value: leaving the field again with the same bad value stays
// silent, and a different bad value is told.
TEST_F(MainWindowHabitsTest, AnInvalidFieldShowsItsMessageOnceOnly) {
    base::MessageService::startRecording();
    // Made active so that the clicks below move the keyboard focus and the field sees itself lose
    // it.
    QApplication::setActiveWindow(m_window.get());
    units::CExEdit* weight = m_window->inputs()->sinkerBarWeight;
    QLineEdit* other = m_window->inputs()->dampingFactor;
    apptest::retype(weight, QStringLiteral("-5"));
    // Leaving the field is what checks it, so this click raises the first message.
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    // Back into the field and out again, and again: the value is the same, so is the message.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(weight, Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(other, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(base::MessageService::recorded().size(), 1u);
    // A new invalid value is told again.
    apptest::retype(weight, QStringLiteral("-6"));
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(base::MessageService::recorded().size(), 2u);
    base::MessageService::stopRecording();
}

// Typed into a combo box and calculated at once, an invalid value is told once, Calculate or not.
TEST_F(MainWindowHabitsTest, AnInvalidValueCalculatedAtOnceIsToldOnce) {
    // Clicking Calculate both takes the focus from the field and calculates; the count of one
    // shows the two paths do not each tell the same value.
    base::MessageService::startRecording();
    QApplication::setActiveWindow(m_window.get());
    QLineEdit* depth = m_window->inputs()->pumpDepth->lineEdit();
    apptest::retype(depth, QStringLiteral("abc"));
    QTest::mouseClick(static_cast<QWidget*>(m_window->inputs()->calculate), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(base::MessageService::recorded().size(), 1u);
    // Another wrong text is told again.
    apptest::retype(depth, QStringLiteral("xyz"));
    QTest::mouseClick(static_cast<QWidget*>(m_window->inputs()->calculate), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(base::MessageService::recorded().size(), 2u);
    base::MessageService::stopRecording();
}

// The same with the boxes really shown: each takes the focus from the field and gives it back.
TEST_F(MainWindowHabitsTest, AShownMessageBoxDoesNotRaiseTheFieldsMessageAgain) {
    // Recording is off, so real message boxes open; the timer below answers them.
    base::MessageService::stopRecording();
    QApplication::setActiveWindow(m_window.get());
    int boxes = 0;
    QTimer closer;
    // Every 5 ms, any modal message box is counted and accepted, which closes it and lets the
    // focus go back.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    closer.start(5);
    // The loop accepts combo boxes as well as line edits; for a combo it works on the combo's line
    // edit.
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
        // Time for the timer to find and close the box that leaving the field raised.
        QTest::qWait(60);
        EXPECT_EQ(boxes, 1);
        // Twice back into the field and out; with the value unchanged no further box may open.
        for (int i = 0; i < 2; ++i) {
            edit->setFocus(Qt::MouseFocusReason);
            QTest::qWait(30);
            other->setFocus(Qt::MouseFocusReason);
            QTest::qWait(30);
        }
        EXPECT_EQ(boxes, 1);
        // A valid value, so the field is left in a good state when the window is torn down.
        apptest::retype(edit, QStringLiteral("10"));
        other->setFocus(Qt::MouseFocusReason);
        QTest::qWait(30);
    }
}

// Pure placement rules, with no window: how a placement is chosen from an optional stored one and
// the list of available screen areas.
TEST(WindowPlacement, FitsTheScreenAndReturnsOnlyToAScreenThatExists) {
    using app::WindowPlacement;
    // What the window frame adds around the client geometry; every fit check below adds it back
    // before comparing with a screen.
    const QSize frame = WindowPlacement::frameAllowance();
    // A 1366 x 768 laptop with a 40-pixel task bar at the bottom.
    const QRect laptop(0, 0, 1366, 728);
    const WindowPlacement::Placement first = WindowPlacement::choose(std::nullopt, {laptop});
    // Client geometry grown by the frame must lie inside the laptop area.
    EXPECT_TRUE(laptop.contains(QRect(first.geometry.topLeft(), first.geometry.size() + frame)));
    EXPECT_EQ(first.geometry.width(), 1366 - frame.width());
    EXPECT_EQ(first.geometry.height(), 728 - frame.height());
    // The minimum size, with its frame, also fits, so the window can always be shown on such a
    // screen.
    EXPECT_LE(WindowPlacement::minimumSize().width() + frame.width(), 1366);
    EXPECT_LE(WindowPlacement::minimumSize().height() + frame.height(), 728);
    // A large screen gets the size the design wants, centred.
    const WindowPlacement::Placement wide =
        WindowPlacement::choose(std::nullopt, {QRect(0, 0, 1920, 1040)});
    EXPECT_EQ(wide.geometry.size(), QSize(1440, 860));
    // Centred with the frame counted: with an allowance 16 pixels wide the left edge would be
    // (1920 - 1440 - 16) / 2 = 232.
    EXPECT_EQ(wide.geometry.x(), (1920 - 1440 - frame.width()) / 2);

    // Stored on the second screen: kept while that screen is there, not after it is gone.
    const WindowPlacement::Placement stored{QRect(2000, 100, 1200, 700), true};
    const QRect second(1920, 0, 1920, 1040);
    const WindowPlacement::Placement back =
        WindowPlacement::choose(stored, {QRect(0, 0, 1920, 1040), second});
    EXPECT_EQ(back.geometry, stored.geometry);
    EXPECT_TRUE(back.maximized);
    // With only the laptop left, the stored geometry is dropped and the fresh choice above is
    // used.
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
    // Seven by five pixels smaller than a fresh placement would be, but never below the minimum,
    // so a restored size can be told from a default one.
    const QSize size = (screen.size() - app::WindowPlacement::frameAllowance() - QSize(7, 5))
                           .expandedTo(app::WindowPlacement::minimumSize());
    m_window->resize(size);
    m_window->move(screen.topLeft() + QPoint(3, 2));
    // Recording, so that any message raised while closing is not shown and cannot stop the test.
    base::MessageService::startRecording();
    // Closing writes the size into the preference store, read back just below.
    m_window->reject();
    EXPECT_EQ(m_store.getInt("MainWindowWidth", 0), size.width());
    EXPECT_EQ(m_store.getInt("MainWindowHeight", 0), size.height());
    // The first window goes before a second is built on the same application and store.
    m_window.reset();
    app::CZelkDlg again(m_app);
    EXPECT_EQ(again.minimumSize(), app::WindowPlacement::minimumSize());
    // The restored size is only compared when it leaves room for a 16 x 40 frame; on a small test
    // screen it may be adjusted.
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
            // The language is switched globally, then the window relabels itself; the longer
            // Spanish texts are what could push widgets off screen.
            app::applyUiLanguage(language);
            m_window->retranslate();
            (fiberglass ? m_window->inputs()->fiberglassRods : m_window->inputs()->steelRods)
                ->click();
            ASSERT_TRUE(m_window->calculate());
            // With the grid check's warning below the results (steel rods), which comes a
            // moment later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->isCheckingGrid(); }, 60000));
            // Exactly the steel string carries the coarse-grid warning, so the layout is tried
            // both with and without a line below the results.
            EXPECT_EQ(m_window->resultWarnings().empty(), fiberglass);
            m_window->resize(fit.width, fit.height);
            QApplication::processEvents();
            // A second pass, so layout work posted during the first is done before the scroll
            // ranges are read.
            QApplication::processEvents();
            auto* scroll = m_window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
            // A maximum of zero means the scroll area has nothing to scroll in that direction.
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
            const QRect client = m_window->rect();
            for (const char* name : {"cardsPlot", "velocityPlot", "torquePlot", "calculate",
                                     "resultsGroup", "productivityIndex", "contactLine"}) {
                auto* w = m_window->findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(w, nullptr) << name;
                // The widget's rectangle in the window's own coordinates, so it can be compared
                // with the client rectangle.
                const QRect r(w->mapTo(m_window.get(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(client.contains(r)) << name;
            }
            for (const char* name : {"cardsPlot", "velocityPlot", "torquePlot"}) {
                EXPECT_GE(m_window->findChild<QWidget*>(QString::fromLatin1(name))->height(), 150)
                    << name;
            }
            // The labels and values under the plots are whole: none is cut by its neighbour.
            app::ResultsPanel* results = m_window->resultsPanel();
            // Walks every plot column from CardsLeft to TorqueColumn inclusive, which relies on
            // those enum values being in order.
            for (int column = app::ResultsPanel::CardsLeft;
                 column <= app::ResultsPanel::TorqueColumn; ++column) {
                for (QLabel* label :
                     {results->plotLabelColumn(column), results->plotValueColumn(column)}) {
                    // A label narrower than its size hint would have its text cut off.
                    EXPECT_GE(label->width(), label->sizeHint().width())
                        << column << " " << label->text().toStdString();
                    // Text must not have been shrunk below 6.5 points to make it fit.
                    EXPECT_GE(label->font().pointSizeF(), 6.5);
                }
            }
        }
    }
    // The language is global, so English is restored for the tests that follow.
    app::applyUiLanguage(base::kEnglish);
}

TEST_F(MainWindowHabitsTest, F1OpensTheGuideInsideTheProgramWithContentsAndFind) {
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    app::HelpWindow* help = m_window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Zelk User Guide"));
    // Every section is listed; choosing one shows it.
    ASSERT_GE(help->contents()->count(), 14);
    EXPECT_EQ(help->contents()->item(0)->text(), QStringLiteral("The main window"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Zelk User Guide")));
    QListWidgetItem* last = help->contents()->item(help->contents()->count() - 1);
    // Small enough that the text is taller than the browser, so jumping to the last section must
    // scroll.
    help->resize(900, 500);
    QApplication::processEvents();
    // The signal is emitted directly, as a click on the last entry would emit it.
    help->contents()->itemClicked(last);
    QApplication::processEvents();
    EXPECT_GT(help->browser()->verticalScrollBar()->value(), 0);
    // Find goes forwards, wraps round, and says when there is nothing to find.
    help->findField()->setText(QStringLiteral("Calculate"));
    // findText returns true when a match is selected; each later call searches on from the current
    // cursor.
    EXPECT_TRUE(help->findText());
    EXPECT_EQ(help->browser()->textCursor().selectedText(), QStringLiteral("Calculate"));
    const int first = help->browser()->textCursor().position();
    EXPECT_TRUE(help->findText());
    EXPECT_NE(help->browser()->textCursor().position(), first);
    EXPECT_TRUE(help->findText(true));
    // A word that the guide does not contain, so the search fails and the status line names it.
    help->findField()->setText(QStringLiteral("qqzzxx"));
    EXPECT_FALSE(help->findText());
    EXPECT_TRUE(help->status()->text().contains(QStringLiteral("qqzzxx")));
    // Every picture the guide shows is carried in the program.
    const QString html = help->browser()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("<img")));
    for (const QString& guide :
         {QStringLiteral(":/help/zelk_help.html"), QStringLiteral(":/help/zelk_help_es.html")}) {
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << guide.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        int pictures = 0;
        // Captures the file name after "images/" in each src attribute; every one must load from
        // the program's resources under :/help/images/.
        static const QRegularExpression image(QStringLiteral("src=\"images/([^\"]+)\""));
        for (const QRegularExpressionMatch& m : image.globalMatch(source)) {
            ++pictures;
            // A null QImage means the resource is missing or cannot be read.
            EXPECT_FALSE(QImage(QStringLiteral(":/help/images/") + m.captured(1)).isNull())
                << guide.toStdString() << ": " << m.captured(1).toStdString();
        }
        // Both guides, English and Spanish, must show at least ten pictures.
        EXPECT_GE(pictures, 10) << guide.toStdString();
    }

    // In Spanish, the Spanish guide.
    app::applyUiLanguage(base::kSpanish);
    // Retranslating the main window also switches the open help window to the Spanish guide.
    m_window->retranslate();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Guía del usuario de Zelk"));
    EXPECT_EQ(help->contents()->item(0)->text(), QStringLiteral("La ventana principal"));
    app::applyUiLanguage(base::kEnglish);
}

// Saves, opens and marks changes as a desktop editor does.
class DesignFileHabitsTest : public MainWindowHabitsTest {
protected:
    // Every question that comes up is answered Cancel unless a test asks for another answer.
    void SetUp() override {
        MainWindowHabitsTest::SetUp();
        base::MessageService::startRecording(QMessageBox::Cancel);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        // The file choosers are static hooks whose lambdas capture this test's locals; clearing
        // them keeps a later test from calling into a finished one.
        app::CZelkDlg::setSaveFileChooser({});
        app::ReportCommands::setExportFileChooser({});
        MainWindowHabitsTest::TearDown();
    }
    // A path inside this test's temporary folder.
    QString file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

TEST_F(DesignFileHabitsTest, SaveAsAddsTheSuffixAndTheTitleNamesTheFile) {
    // "[*]" is Qt's placeholder for the modified mark, shown only while the window is marked
    // modified.
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Untitled[*] - Brantwick Zelk 3.1"));
    apptest::retype(m_window->inputs()->title, QStringLiteral("Well 7"));
    EXPECT_TRUE(m_window->isWindowModified());
    QString offered;
    // The chooser returns a name with no suffix, and Save As adds ".zlk" to it.
    app::CZelkDlg::setSaveFileChooser([&](QWidget*, const QString& suggested) {
        offered = suggested;
        return file("well7");
    });
    m_window->menu()->fileSaveAs->trigger();
    // The suggested name is the design's title plus the ".zlk" suffix.
    EXPECT_EQ(offered, QStringLiteral("Well 7.zlk"));
    EXPECT_TRUE(QFileInfo::exists(file("well7.zlk")));
    EXPECT_FALSE(m_window->isWindowModified());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("well7.zlk[*] - Brantwick Zelk 3.1"));
    EXPECT_EQ(m_window->designPath(), file("well7.zlk"));

    // Save writes the design's own file without asking again.
    offered.clear();
    apptest::retype(m_window->inputs()->dampingFactor, QStringLiteral("0.2"));
    EXPECT_TRUE(m_window->isWindowModified());
    m_window->menu()->fileSave->trigger();
    // Nothing was offered, so Save wrote the known path without calling the chooser.
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_FALSE(m_window->isWindowModified());
    QFile saved(file("well7.zlk"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("0.2"));
}

TEST_F(DesignFileHabitsTest, StandardKeysTriggerTheFileCommands) {
    // Each file command's action with the key sequence it must carry.
    const std::pair<QAction*, const char*> keys[] = {
        {m_window->menu()->fileNew, "Ctrl+N"},     {m_window->menu()->fileOpen, "Ctrl+O"},
        {m_window->menu()->fileSave, "Ctrl+S"},    {m_window->menu()->fileSaveAs, "Ctrl+Shift+S"},
        {m_window->menu()->printReport, "Ctrl+P"}, {m_window->menu()->helpWithZelk, "F1"}};
    for (const auto& [action, key] : keys) {
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(key)))
            << action->objectName().toStdString();
    }
    // Ctrl+Shift+S on the window runs Save As.
    QApplication::setActiveWindow(m_window.get());
    int asked = 0;
    // Returning an empty path acts as a cancelled dialog; the count shows the chooser was asked
    // once.
    app::CZelkDlg::setSaveFileChooser([&](QWidget*, const QString&) {
        ++asked;
        return QString();
    });
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, 1);
}

TEST_F(DesignFileHabitsTest, RecentFilesKeepTheLastEightAndDropMissingOnes) {
    // Nine saves, d0.zlk to d8.zlk, made by putting the index after the "d" of "d.zlk".
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(m_window->saveDesign(
            file("d.zlk").replace(QStringLiteral("d."), QStringLiteral("d%1.").arg(i))));
    }
    const QStringList recent = m_window->recentFiles().files();
    // Only eight are kept, newest first: d8 at the top, d1 last, d0 dropped.
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), file("d8.zlk"));
    EXPECT_EQ(recent.back(), file("d1.zlk"));
    // "&1 " makes the first entry's number its keyboard mnemonic.
    EXPECT_EQ(m_window->menu()->recentFiles()->actions().at(0)->text(),
              QStringLiteral("&1 d8.zlk"));
    // Stored for the next run.
    EXPECT_NE(m_store.getString("RecentFiles", "").find("d8.zlk"), std::string::npos);

    // d7 is the second entry, so openEntry(1) below meets a missing file.
    QFile::remove(file("d7.zlk"));
    base::MessageService::clearRecorded();
    m_window->recentFiles().openEntry(1);
    // One message names the missing file, and its entry leaves the list, bringing it down to
    // seven.
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_TRUE(base::MessageService::recorded().front().text.contains(QStringLiteral("d7.zlk")));
    EXPECT_EQ(m_window->recentFiles().files().size(), 7);
    EXPECT_FALSE(m_window->recentFiles().files().contains(file("d7.zlk")));

    // An entry that exists opens (and calculates) the design and goes to the top.
    m_window->menu()->recentFiles()->actions().at(2)->trigger();
    EXPECT_EQ(m_window->designPath(), file("d5.zlk"));
    EXPECT_TRUE(m_window->hasResults());
    EXPECT_EQ(m_window->recentFiles().files().front(), file("d5.zlk"));
}

TEST_F(DesignFileHabitsTest, ClosingWithUnsavedChangesAsks) {
    apptest::retype(m_window->inputs()->title, QStringLiteral("Changed"));
    // Answered Cancel, the question leaves the window open with its changes.
    base::MessageService::startRecording(QMessageBox::Cancel);
    m_window->reject();
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded().front().icon, base::MessageService::Icon::Question);
    EXPECT_TRUE(m_window->isVisible());

    // Answered Save: the chooser's "kept" becomes kept.zlk and the window closes.
    base::MessageService::startRecording(QMessageBox::Save);
    app::CZelkDlg::setSaveFileChooser([&](QWidget*, const QString&) { return file("kept"); });
    m_window->reject();
    EXPECT_TRUE(QFileInfo::exists(file("kept.zlk")));
    EXPECT_FALSE(m_window->isVisible());

    // Nothing changed: no question.
    m_window.reset();
    base::MessageService::clearRecorded();
    app::CZelkDlg fresh(m_app);
    fresh.show();
    fresh.reject();
    EXPECT_TRUE(base::MessageService::recorded().empty());
}

TEST_F(DesignFileHabitsTest, DroppedDesignOpensAndDroppedCardIsLaidOver) {
    apptest::retype(m_window->inputs()->title, QStringLiteral("Dropped"));
    ASSERT_TRUE(m_window->saveDesign(file("dropped.zlk")));
    m_window->onFileNew();
    // Sends the same drag-enter and drop events a file manager would, carrying one local file URL.
    auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        // Accepting the drag-enter is what lets a drop of files follow.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &dropped);
        QApplication::processEvents();
    };
    drop(file("dropped.zlk"));
    EXPECT_EQ(m_window->inputs()->title->text(), QStringLiteral("Dropped"));
    EXPECT_TRUE(m_window->hasResults());
    // A dynamometer card from the examples folder is laid over the plot instead of being opened as
    // a design.
    drop(QStringLiteral(ZELK_EXAMPLES_DIR "/pounding_well.dyn"));
    EXPECT_TRUE(m_window->hasOverlay());
    base::MessageService::clearRecorded();
    // A .png path that was never written raises a single message.
    drop(file("dropped.zlk").replace(QStringLiteral(".zlk"), QStringLiteral(".png")));
    EXPECT_EQ(base::MessageService::recorded().size(), 1u);
}

TEST_F(DesignFileHabitsTest, ExportsProposeTheTitleAndReportName) {
    apptest::retype(m_window->inputs()->title, QStringLiteral("Well 7/B"));
    ASSERT_TRUE(m_window->calculate());
    QString offered;
    // The chooser only records the suggested name and returns an empty path, so nothing is
    // exported.
    app::ReportCommands::setExportFileChooser(
        [&](QWidget*, const QString& suggested, const QString&) {
            offered = suggested;
            return QString();
        });
    m_window->menu()->exportPdf->trigger();
    // The "/" of the title, not allowed in a file name, becomes "_", then " - Sucker Rod Report"
    // and the suffix follow.
    EXPECT_EQ(offered, QStringLiteral("Well 7_B - Sucker Rod Report.pdf"));
    m_window->menu()->exportCsv->trigger();
    EXPECT_EQ(offered, QStringLiteral("Well 7_B - Sucker Rod Report.csv"));
    app::ReportCommands::setExportFileChooser(
        [&](QWidget*, const QString&, const QString&) { return file("results"); });
    m_window->menu()->exportCsv->trigger();
    EXPECT_TRUE(QFileInfo::exists(file("results.csv")));
    EXPECT_TRUE(QFileInfo::exists(file("results-curves.csv")));
}

// The CSV values are the engine's, converted with factors from the SI definitions.

}  // namespace
