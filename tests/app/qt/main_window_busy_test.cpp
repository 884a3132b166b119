// Calculate of a design that takes seconds: it runs off the window's thread, the window answers
// and says that it is busy, and Cancel leaves the design and the results as they were.
#include "app/qt/calculation_session.h"
#include "app/qt/design_input_panel.h"
#include "base/qt/message_service.h"
#include "base/zelk_options.h"
#include "engine/calculation_driver.h"
#include "files/design_file.h"
#include "tests/app/qt/shown_main_window.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class BusyWindowTest : public apptest::ShownMainWindowTest {};

TEST_F(BusyWindowTest, ALongCalculateAnswersShowsItIsBusyAndCancelKeepsEverything) {
    app::CZelkDlg& window = *m_window;
    ASSERT_TRUE(window.calculate());
    const ZelkEngine::CalculationCase shown = window.lastCalculation();

    // The same design in target-rate mode on a grid of 5000 elements and 40,000 steps a
    // stroke: some seconds of work.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fine.zlk"));
    const QString usual = dir.filePath(QStringLiteral("usual.zlk"));
    ZelkEngine::DesignCase design = window.designFromControls();
    ASSERT_TRUE(files::SaveDesignFile(usual.toStdString(), design, window.options()).ok);
    design.m_calculationType = 1;
    base::ZelkOptions fine = window.options();
    fine.dxMaximum = 1.0;
    fine.numberOfTimeSteps = 40000;
    ASSERT_TRUE(files::SaveDesignFile(path.toStdString(), design, fine).ok);
    ASSERT_TRUE(window.openDesignWithoutCalculating(path));
    ZelkEngine::CalculationCase estimated = window.calculationCaseFromControls();
    ASSERT_GT(ZelkEngine::EstimateWork(estimated).ElementSteps(), 1.0e9);
    const ZelkEngine::DesignCase before = window.designFromControls();
    const QString strokeRateBefore = window.inputs()->strokeRate->text();
    const QString titleBefore = window.inputs()->title->text();

    // While it runs: the window's own timers go on, input to it is held back, and after about
    // 0.2 s the busy box shows how far it has come and offers Cancel.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    bool sawBox = false;
    int progress = -1;
    QElapsedTimer clock;
    QTimer::singleShot(1000, [&] {
        app::CalculationSession* session = app::CalculationSession::current();
        ASSERT_NE(session, nullptr);
        QDialog* box = session->busyBox();
        ASSERT_NE(box, nullptr);
        sawBox = box->isVisible();
        progress = box->findChild<QProgressBar*>()->value();
        QTest::keyClicks(window.inputs()->title, QStringLiteral("typed meanwhile"));
        clock.start();
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                          Qt::LeftButton);
    });
    EXPECT_FALSE(window.calculate());
    const qint64 afterCancel = clock.elapsed();
    ticker.stop();

    EXPECT_TRUE(sawBox);
    EXPECT_GE(progress, 0);
    EXPECT_GE(ticks, 20);  // about 50 a second while the worker calculated
    EXPECT_LT(afterCancel, 2000);
    EXPECT_EQ(app::CalculationSession::current(), nullptr);
    EXPECT_TRUE(base::MessageService::recorded().empty());

    // Nothing changed: the design, the inputs and the results on show.
    EXPECT_EQ(window.inputs()->title->text(), titleBefore);
    EXPECT_EQ(window.inputs()->strokeRate->text(), strokeRateBefore);
    const ZelkEngine::DesignCase after = window.designFromControls();
    EXPECT_EQ(after.m_strokeRate, before.m_strokeRate);
    EXPECT_EQ(after.m_targetRate, before.m_targetRate);
    EXPECT_EQ(after.m_pumpEfficiency, before.m_pumpEfficiency);
    EXPECT_EQ(after.m_pumpIntakePressure, before.m_pumpIntakePressure);
    EXPECT_TRUE(window.hasResults());
    EXPECT_EQ(window.lastCalculation().Results.PPRL, shown.Results.PPRL);
    EXPECT_EQ(window.lastCalculation().Results.PolishedRodLoadCurve,
              shown.Results.PolishedRodLoadCurve);

    // A short calculation afterwards runs as before, on the window's thread, without a box.
    ASSERT_TRUE(window.openDesignWithoutCalculating(usual));
    bool boxShown = false;
    QTimer::singleShot(0,
                       [&boxShown] { boxShown = app::CalculationSession::current() != nullptr; });
    EXPECT_TRUE(window.calculate());
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(window.lastCalculation().Results.PPRL, shown.Results.PPRL);
}

TEST_F(BusyWindowTest, ClosingTheWindowDuringACalculationCancelsIt) {
    QWidget window;
    window.show();
    app::CalculationSession session(&window);
    QTimer::singleShot(300, [&window] { window.close(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(session.run(
                     [](const ZelkEngine::ProgressFunction& progress) {
                         // Work that goes on until it is told to stop.
                         ZelkEngine::CalculationProgress p;
                         p.estimated = 1.0;
                         while (progress(p)) {
                             QThread::msleep(5);
                         }
                         throw ZelkEngine::CalculationCancelled();
                     },
                     1.0e12),
                 ZelkEngine::CalculationCancelled);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(session.isCancelled());
}

}  // namespace
