/*
 * Drives the about box's update check against a local FTP test server that serves an update file
 * holding a version line and then an address line. The view shows the outcome on the box's status
 * line and, for a newer version, on a link line. A replaced opener records each address instead of
 * opening it, so the tests see exactly what would be launched. The cases cover a newer version,
 * outcomes without a download, addresses that are not web addresses, a missing server setting and
 * closing the box while a check is still running.
 */
#include "app/qt/update_check_view.h"

#include "app/qt/about_dlg.h"
#include "app/qt/ui_language.h"
#include "base/language.h"
#include "tests/app/ftp_test_server.h"
#include "tests/app/qt/qstring_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These are exact English texts, which is why SetUp forces English before each test.
const QString kChecking = QStringLiteral("Checking for updates.");
const QString kUnable = QStringLiteral("Unable to update at this time.");

/// An about box whose update check goes to the local test server.
class UpdateCheckViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::applyUiLanguage(base::kEnglish);
        // Every URL the view would open is recorded and reported as opened. TearDown clears the
        // opener so that no later test calls into this finished fixture.
        app::CUpdateCheckView::setOpener([this](const QUrl& url) {
            m_opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { app::CUpdateCheckView::setOpener(nullptr); }

    std::unique_ptr<app::CUpdateCheckView> makeView(app::CAboutDlg& about) {
        // Points the view at the test server on the loopback address, using its port and password.
        return std::make_unique<app::CUpdateCheckView>(
            about, app::UpdateServer{"127.0.0.1", m_server.port(), ftptest::kPassword});
    }

    /// Presses "Check for updates..." and waits for the status line to show the outcome.
    void check(app::CAboutDlg& about) {
        QTest::mouseClick(about.updateButton(), Qt::LeftButton);
        EXPECT_TRUE(about.statusLine()->isVisible());
        EXPECT_EQ(about.statusLine()->text(), kChecking);
        QElapsedTimer clock;
        clock.start();
        // Pumps events until the status leaves "Checking" or 20 s pass. After a timeout the text
        // is still kChecking, so the caller's status check fails instead of the test hanging.
        while (about.statusLine()->text() == kChecking && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(10);
        }
    }

    /// Clicks the link line the way its label reports a click.
    static void clickLink(app::CAboutDlg& about) {
        // Emits the label's signal directly with the anchor, which is what a click on the rendered
        // link would send.
        emit about.linkLine()->linkActivated(QStringLiteral("#download"));
    }

    // A status counts as red only when its style sheet names #ff0000.
    static bool isRed(const QLabel* label) {
        return label->styleSheet().contains(QStringLiteral("#ff0000"));
    }

    ftptest::FtpTestServer m_server;
    std::vector<QUrl> m_opened;
};

TEST_F(UpdateCheckViewTest, NewerVersionOffersTheDownloadLink) {
    // With the rows below, 3.1.0 reads as the current version: 3.1.1 is newer and offers the link,
    // 3.1.0 and 3.0.9 do not.
    m_server.writeUpdateFile("3.1.1\r\nhttps://www.example.com/zelk/setup-3.1.1.exe\r\n");
    ASSERT_TRUE(m_server.start());
    app::CAboutDlg about;
    auto view = makeView(about);
    about.show();
    check(about);
    EXPECT_EQ(about.statusLine()->text(), QStringLiteral("Click to download available update."));
    EXPECT_FALSE(isRed(about.statusLine()));
    ASSERT_TRUE(about.linkLine()->isVisible());
    EXPECT_EQ(about.linkLine()->textFormat(), Qt::RichText);
    EXPECT_TRUE(about.linkLine()->text().contains(
        QStringLiteral(">https://www.example.com/zelk/setup-3.1.1.exe</a>")));
    // Showing the link opens nothing; only the click below does.
    EXPECT_TRUE(m_opened.empty());
    clickLink(about);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], QUrl(QStringLiteral("https://www.example.com/zelk/setup-3.1.1.exe")));

    // A screenshot is saved only when this environment variable names a folder.
    const QString folder = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(about.grab().save(folder + QStringLiteral("/about_update_check.png")));
    }
}

TEST_F(UpdateCheckViewTest, OutcomesWithoutADownload) {
    ASSERT_TRUE(m_server.start());
    struct Row {
        const char* name;
        const char* content;  // nullptr: no update file on the server
        QString status;
        bool red;
    };
    const Row rows[] = {
        {"equal version", "3.1.0\nhttps://www.example.com/\n",
         QStringLiteral("No update available."), false},
        {"older version", "3.0.9\nhttps://www.example.com/\n",
         QStringLiteral("No update available."), false},
        {"one line", "3.2.0\n", kUnable, true},
        {"missing file", nullptr, kUnable, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder is cleared for each row so an earlier row's file cannot answer. The
        // missing-file row recreates it empty, so only the file is absent.
        std::filesystem::remove_all(m_server.root() / "Zelk_Updates");
        if (row.content != nullptr) {
            m_server.writeUpdateFile(row.content);
        } else {
            std::filesystem::create_directories(m_server.root() / "Zelk_Updates");
        }
        app::CAboutDlg about;
        auto view = makeView(about);
        about.show();
        check(about);
        EXPECT_EQ(about.statusLine()->text(), row.status);
        EXPECT_EQ(isRed(about.statusLine()), row.red);
        EXPECT_FALSE(about.linkLine()->isVisible());
    }
}

TEST_F(UpdateCheckViewTest, AnAddressThatIsNotAWebAddressIsShownAsTextAndNeverOpened) {
    ASSERT_TRUE(m_server.start());
    // Each entry is either not an http or https address or carries a user part before the host.
    // Every one must appear as plain text and must never reach the opener.
    const char* addresses[] = {
        "file:///etc/passwd",  "<a href=\"file:///etc/passwd\">https://www.example.com/</a>",
        "javascript:alert(1)", "/usr/bin/xterm",
        "http://x@host",       "https://www.example.com@evil.example/setup-4.0.0.exe",
    };
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        m_server.writeUpdateFile(std::string("4.0.0\n") + address + "\n");
        app::CAboutDlg about;
        auto view = makeView(about);
        about.show();
        check(about);
        EXPECT_EQ(about.statusLine()->text(),
                  QStringLiteral("Click to download available update."));
        ASSERT_TRUE(about.linkLine()->isVisible());
        EXPECT_EQ(about.linkLine()->textFormat(), Qt::PlainText);
        EXPECT_EQ(about.linkLine()->text(), QString::fromUtf8(address));
        clickLink(about);
        // Both the emitted link signal and a real mouse click are tried. The check after the loop
        // confirms that neither one opened anything.
        QTest::mouseClick(about.linkLine(), Qt::LeftButton);
        EXPECT_FALSE(about.linkLine()->openExternalLinks());
    }
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(UpdateCheckViewTest, WithoutAServerTheBoxSaysCheckingIsNotConfigured) {
    for (const int language : {base::kEnglish, base::kSpanish}) {
        app::applyUiLanguage(language);
        app::CAboutDlg about;
        // A default UpdateServer means no server is set. The button is disabled, the message
        // follows the language in force, and even an emitted request does not start the manager.
        app::CUpdateCheckView view(about, app::UpdateServer{});
        about.show();
        EXPECT_FALSE(about.updateButton()->isEnabled());
        EXPECT_TRUE(about.statusLine()->isVisible());
        EXPECT_EQ(about.statusLine()->text(),
                  language == base::kEnglish
                      ? QStringLiteral("Update checking is not configured.")
                      : QStringLiteral("La búsqueda de actualizaciones no está configurada."));
        emit about.updateCheckRequested();
        EXPECT_FALSE(view.manager().IsRunning());
    }
    // English is restored so the configured case below, and later tests, see English texts.
    app::applyUiLanguage(base::kEnglish);
    // A configured server keeps the button usable and the status line hidden until a check.
    app::CAboutDlg about;
    auto view = makeView(about);
    about.show();
    EXPECT_TRUE(about.updateButton()->isEnabled());
    EXPECT_FALSE(about.statusLine()->isVisible());
}

TEST_F(UpdateCheckViewTest, ClosingTheBoxDuringASlowCheckReturnsQuicklyAndShowsNothing) {
    // The silent server keeps the check running, which the IsRunning check after 800 ms confirms.
    ASSERT_TRUE(m_server.start(/*silent=*/true));
    QElapsedTimer clock;
    {
        app::CAboutDlg about;
        auto view = makeView(about);
        about.show();
        QTest::mouseClick(about.updateButton(), Qt::LeftButton);
        QTest::qWait(800);
        EXPECT_TRUE(view->manager().IsRunning());
        clock.start();
        // Closing the box and destroying the view must not wait for the check to finish. The 3.5 s
        // limit covers this and the rest of the scope.
        about.reject();
        view.reset();
        QCoreApplication::processEvents();
        // After events are processed the status still reads "Checking" and no link appears, so no
        // late result reaches the box.
        EXPECT_EQ(about.statusLine()->text(), kChecking);
        EXPECT_FALSE(about.linkLine()->isVisible());
    }
    EXPECT_LT(clock.elapsed(), 3500);
}

}  // namespace
