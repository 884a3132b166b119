#include "app/qt/about_dlg.h"
#include "app/qt/calculate_button.h"
#include "app/qt/help_launcher.h"
#include "app/qt/language_change_dlg.h"
#include "app/qt/picture_panel.h"
#include "app/qt/self_test.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "tests/app/qt/qstring_printer.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::applyUiLanguage(base::kEnglish);
        app::CLanguageChangeDlg::resetChoice();
    }
    void TearDown() override { app::applyUiLanguage(base::kEnglish); }
};

// Runs `step` on the dialog once its modal loop is running.
template <typename Dialog, typename Step>
int runModal(Dialog& dialog, Step step) {
    QTimer::singleShot(0, &dialog, [&] { step(dialog); });
    return dialog.exec();
}

TEST_F(DialogTest, LanguageDialogStartsAtTheLanguageInForceThenAtTheLastChoice) {
    app::applyUiLanguage(base::kSpanish);
    {
        app::CLanguageChangeDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Idioma de Zelk"));
        EXPECT_EQ(dialog.languageList()->currentIndex(), 1);
        EXPECT_EQ(dialog.languageList()->itemText(1), QStringLiteral("Español"));
        runModal(dialog, [](app::CLanguageChangeDlg& d) {
            d.languageList()->setCurrentIndex(0);
            QTest::keyClick(&d, Qt::Key_Return);  // Enter anywhere takes the choice
        });
    }
    EXPECT_EQ(app::CLanguageChangeDlg::chosenLanguage(), base::kEnglish);
    {
        app::CLanguageChangeDlg dialog;
        EXPECT_EQ(dialog.languageList()->currentIndex(), 0);
        // Closing without the button keeps the earlier choice.
        runModal(dialog, [](app::CLanguageChangeDlg& d) {
            d.languageList()->setCurrentIndex(1);
            d.reject();
        });
    }
    EXPECT_EQ(app::CLanguageChangeDlg::chosenLanguage(), base::kEnglish);
}

TEST_F(DialogTest, AboutBoxShowsVersionAndYearAndHidesTheUpdateLines) {
    app::CAboutDlg about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Zelk"));
    EXPECT_EQ(about.versionLine()->text(), QStringLiteral("Zelk, version 3.1.0.0"));
    EXPECT_TRUE(about.noticeLine()->text().contains(QString::number(QDate::currentDate().year())));
    EXPECT_FALSE(about.noticeLine()->text().contains(QStringLiteral("%s")));
    EXPECT_FALSE(about.linkLine()->isVisible());
    EXPECT_FALSE(about.statusLine()->isVisible());
    EXPECT_EQ(about.updateButton()->text(), QStringLiteral("Check for updates..."));
    int requests = 0;
    int closings = 0;
    QObject::connect(&about, &app::CAboutDlg::updateCheckRequested, [&] { ++requests; });
    QObject::connect(&about, &app::CAboutDlg::closing, [&] { ++closings; });
    QTest::mouseClick(about.updateButton(), Qt::LeftButton);
    about.reject();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(closings, 1);
}

TEST_F(DialogTest, AboutBoxInSpanish) {
    app::applyUiLanguage(base::kSpanish);
    app::CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Acerca de Zelk"));
    EXPECT_EQ(about.versionLine()->text(), QStringLiteral("Zelk, versión 3.1.0.0"));
    EXPECT_TRUE(app::isQtSpanishCatalogueLoaded());
    app::applyUiLanguage(base::kEnglish);
    EXPECT_FALSE(app::isQtSpanishCatalogueLoaded());
}

TEST_F(DialogTest, HelpWritesTheGuideOfTheLanguageAndOpensIt) {
    QUrl opened;
    app::HelpLauncher::setOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    for (int language : {base::kEnglish, base::kSpanish}) {
        SCOPED_TRACE(language);
        app::applyUiLanguage(language);
        const QString path = app::HelpLauncher::open();
        EXPECT_EQ(opened, QUrl::fromLocalFile(path));
        QFile guide(path);
        ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(guide.readAll());
        EXPECT_TRUE(text.contains(language == base::kSpanish ? QStringLiteral("Guía del usuario")
                                                             : QStringLiteral("Zelk User Guide")));
    }
    app::HelpLauncher::setOpener({});
}

TEST_F(DialogTest, HelpNeverWritesThroughALinkInTheTemporaryFolder) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString victim = temporary.filePath(QStringLiteral("precious.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    ASSERT_TRUE(QFile::link(victim, temporary.filePath(QStringLiteral("Zelk.html"))));
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    app::HelpLauncher::setOpener([](const QUrl&) { return true; });
    app::HelpLauncher::open();
    app::HelpLauncher::setOpener({});
    if (wasSet) {
        qputenv("TMPDIR", saved);
    } else {
        qunsetenv("TMPDIR");
    }
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("precious"));
}

TEST_F(DialogTest, MessageServiceRecordsInsteadOfBlocking) {
    base::MessageService::clearRecorded();
    base::MessageService::show(nullptr, QStringLiteral("text"), QString(),
                               base::MessageService::Icon::Warning);
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].caption, QStringLiteral("Zelk"));
    EXPECT_EQ(base::MessageService::recorded()[0].icon, base::MessageService::Icon::Warning);
    base::MessageService::clearRecorded();
}

TEST_F(DialogTest, EveryPictureExistsInBothLanguages) {
    const int expected[] = {0, 2, 1, 0, 3, 1};  // picture for counters 0..5
    for (int counter = 0; counter < 6; ++counter) {
        SCOPED_TRACE(counter);
        EXPECT_EQ(app::PicturePanel::pictureForCounter(counter), expected[counter]);
    }
    for (int picture = 0; picture < 4; ++picture) {
        for (int language : {base::kEnglish, base::kSpanish}) {
            SCOPED_TRACE(app::PicturePanel::picturePath(picture, language).toStdString());
            EXPECT_FALSE(QPixmap(app::PicturePanel::picturePath(picture, language)).isNull());
        }
    }
}

TEST_F(DialogTest, CalculateButtonPaintsItsStateAndHover) {
    QWidget parent;
    auto* field = new QLineEdit(&parent);
    field->setGeometry(10, 10, 120, 24);
    app::CCalculateButton link(field);
    app::CCalculateButton tool(field, true);
    parent.show();
    EXPECT_FALSE(QPixmap(link.picturePath()).isNull());
    EXPECT_EQ(link.picturePath(), QStringLiteral(":/images/link_off.png"));
    link.setLinkState(app::CCalculateButton::On);
    EXPECT_EQ(link.picturePath(), QStringLiteral(":/images/link_on.png"));
    link.setLinkState(5);
    EXPECT_EQ(link.picturePath(), QStringLiteral(":/images/link_other.png"));
    tool.setLinkState(app::CCalculateButton::On);
    EXPECT_EQ(tool.picturePath(), QStringLiteral(":/images/tool.png"));
    // Inside the right end of its field, 2 pixels in from the top and right edges.
    EXPECT_EQ(link.geometry().right(), field->geometry().right() - 2);
    EXPECT_EQ(link.geometry().top(), field->geometry().top() + 2);
    field->move(40, 50);
    EXPECT_EQ(link.geometry().top(), 52);
}

TEST(CommandLine, PathLosesItsQuotesAndKeepsItsBlanks) {
    EXPECT_EQ(app::CZelkApp::commandLinePath({}), QString());
    EXPECT_EQ(app::CZelkApp::commandLinePath({QStringLiteral("\"/tmp/my well.zlk\"")}),
              QStringLiteral("/tmp/my well.zlk"));
    EXPECT_EQ(
        app::CZelkApp::commandLinePath({QStringLiteral("/tmp/my"), QStringLiteral("well.zlk")}),
        QStringLiteral("/tmp/my well.zlk"));
}

TEST(CommandLine, OptionsAndTheFileToOpen) {
    using Action = app::StartOptions::Action;
    const struct {
        QStringList arguments;
        Action action;
        QString path;
        QString error;
    } cases[] = {
        {{}, Action::Run, QString(), QString()},
        {{QStringLiteral("/tmp/my"), QStringLiteral("well.zlk")},
         Action::Run,
         QStringLiteral("/tmp/my well.zlk"),
         QString()},
        {{QStringLiteral("--version")}, Action::Version, QString(), QString()},
        {{QStringLiteral("--help")}, Action::Help, QString(), QString()},
        {{QStringLiteral("-h")}, Action::Help, QString(), QString()},
        {{QStringLiteral("--self-test")}, Action::SelfTest, QString(), QString()},
        // An option the program does not know is refused, not opened as a file.
        {{QStringLiteral("--frobnicate"), QStringLiteral("well.zlk")},
         Action::Error,
         QString(),
         QStringLiteral("--frobnicate")},
        {{QStringLiteral("-x")}, Action::Error, QString(), QStringLiteral("-x")},
        // After "--" everything is the file, even what looks like an option.
        {{QStringLiteral("--"), QStringLiteral("--odd.zlk")},
         Action::Run,
         QStringLiteral("--odd.zlk"),
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const app::StartOptions options = app::parseStartOptions(c.arguments);
        EXPECT_EQ(options.action, c.action);
        EXPECT_EQ(options.path, c.path);
        EXPECT_EQ(options.error, c.error);
    }
    EXPECT_TRUE(app::startOptionsHelp().contains(QStringLiteral("--self-test")));
}

TEST(SelfTest, FindsWhatTheProgramNeedsAndKeepsTheLanguage) {
    app::applyUiLanguage(base::kEnglish);
    const std::vector<app::SelfTestItem> items = app::runSelfTest();
    EXPECT_EQ(base::currentLanguage(), base::kEnglish);
    EXPECT_FALSE(app::isQtSpanishCatalogueLoaded());
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(app::selfTestPassed(items)) << app::selfTestReport(items).toStdString();
    const QStringList lines =
        app::selfTestReport(items).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\"Acerca de Zelk\"")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\"Cancelar\"")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("\"Brantwick Zelk 3.1\"")));
    // One item missing fails the whole check and says so on its line.
    std::vector<app::SelfTestItem> broken = items;
    broken[3].found = false;
    EXPECT_FALSE(app::selfTestPassed(broken));
    EXPECT_TRUE(app::selfTestReport(broken).contains(QStringLiteral("MISSING report fonts")));
}

}  // namespace
