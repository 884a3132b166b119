/*
 * Checks that values written through one SettingsPreferencesStore come back with the same type
 * from a new store opened on the same file. It also checks that AppPreferences built on that store
 * keeps its start-up keys across sessions and falls back to defaults when the file holds values of
 * the wrong kind. Each test works in its own temporary folder, so the file starts absent.
 */
#include "app/qt/settings_preferences_store.h"

#include "app/app_preferences.h"
#include "base/language.h"
#include "tests/app/qt/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // The store file lives in the fixture's QTemporaryDir, which is new for each test, so no value
    // carries over between tests.
    QString path() const { return m_dir.filePath(QStringLiteral("Zelk.conf")); }
    QTemporaryDir m_dir;
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAcrossReopening) {
    {
        // The inner scope destroys this store before the second one opens the same path, so the
        // reads below come from the file.
        app::SettingsPreferencesStore store(path());
        store.setInt("Units", 2);
        store.setInt("Negative", -5);
        store.setString("TargetRateIncrement", "10.00");
        store.setString("Odd", "dword:00000001");
        store.setString("List", "a, b, c");
        store.setString("UserDefinedUnits\\DEPTH", "M");
        store.setString("Accents", "Presión");
    }
    app::SettingsPreferencesStore store(path());
    EXPECT_EQ(store.intValue("Units"), 2);
    EXPECT_EQ(store.intValue("Negative"), -5);
    // The typed getters convert nothing: asking for a text under an integer key gives an empty,
    // false result.
    EXPECT_FALSE(store.stringValue("Units"));
    EXPECT_EQ(store.stringValue("TargetRateIncrement"), "10.00");
    EXPECT_FALSE(store.intValue("TargetRateIncrement"));
    // A text that looks like a stored integer stays a text.
    EXPECT_EQ(store.stringValue("Odd"), "dword:00000001");
    EXPECT_FALSE(store.intValue("Odd"));
    EXPECT_EQ(store.stringValue("List"), "a, b, c");
    EXPECT_EQ(store.stringValue("UserDefinedUnits\\DEPTH"), "M");
    EXPECT_EQ(store.stringValue("Accents"), "Presión");
    EXPECT_TRUE(store.has("Units"));
    store.remove("Units");
    EXPECT_FALSE(store.has("Units"));
    EXPECT_FALSE(store.intValue("Missing"));
    // getInt returns the given default when the key is absent.
    EXPECT_EQ(store.getInt("Missing", 7), 7);
}

TEST_F(SettingsStoreTest, StartUpKeysSurviveRestartsAndBadEdits) {
    {
        app::SettingsPreferencesStore store(path());
        app::AppPreferences prefs(store);
        prefs.writeLanguage(base::kSpanish);
        // A fresh file starts the counter at 1, and the next session reads 2, so the count rises
        // by one per session.
        EXPECT_EQ(prefs.stepPictureCounter(), 1);
    }
    {
        app::SettingsPreferencesStore store(path());
        app::AppPreferences prefs(store);
        EXPECT_EQ(prefs.storedLanguage(), base::kSpanish);
        EXPECT_EQ(prefs.stepPictureCounter(), 2);
    }
    // A hand-edited file: wrong types and garbage fall back without a fault.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Both keys hold values the preferences cannot use, so the reads below expect English and a
    // counter of 1.
    file.write("[General]\nLang=hello\nAdvertNumber=dword:zzzzzzzz\n");
    file.close();
    app::SettingsPreferencesStore store(path());
    app::AppPreferences prefs(store);
    EXPECT_EQ(prefs.storedLanguage(), base::kEnglish);
    EXPECT_EQ(prefs.stepPictureCounter(), 1);
}

}  // namespace
