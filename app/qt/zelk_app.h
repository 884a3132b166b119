#pragma once

#include <string>

#include <QString>
#include <QStringList>

namespace units {
class PreferencesStore;
}

namespace app {

class CZelkDlg;

/// What the program's command line asks for. Qt's own options (-platform, -style, ...) are taken
/// out by QApplication before this is read.
struct StartOptions {
    enum class Action { Run, Version, Help, SelfTest, Error };
    Action action = Action::Run;
    /// The file to open, the arguments joined as `CZelkApp::commandLinePath` joins them.
    QString path;
    /// For `Error`: the argument that was not understood.
    QString error;
};

/// Reads the program's arguments (without the program name): --version, --help (-h),
/// --self-test, or a file; "--" ends the options, so a file whose name starts with "--" can be
/// opened too.
StartOptions parseStartOptions(const QStringList& arguments);

/// The text `zelk --help` prints.
QString startOptionsHelp();

/// The application: chooses the stored language, keeps the preferences of the run, creates the
/// main window and runs it until it closes.
class CZelkApp {
public:
    explicit CZelkApp(units::PreferencesStore& preferences);

    /// The start-up sequence; returns the process exit code when the main window has closed.
    /// `path` is the file named on the command line, or empty.
    int run(const QString& path);

    /// The design file named on the command line: the arguments joined by blanks with every
    /// double quote removed, so a path with blanks works quoted or not; empty when none.
    static QString commandLinePath(const QStringList& arguments);
    /// Opens a file named on the command line in the window: a measured card (.dyn or .txt) is
    /// laid over the card of the design on show, which is calculated for it; anything else is
    /// read as a design and shown without calculating. False when the file could not be used
    /// (the window has said why).
    static bool openCommandLineFile(CZelkDlg& window, const QString& path);

    /// The program's file version text, read once.
    const std::string& fileVersionText();
    /// The stored "Lang" text (first four characters; empty when missing).
    std::string languageText() const;
    /// Steps the stored picture counter and returns the new value.
    int stepPictureCounter();
    /// Stores the language in force.
    void writeLanguage();
    units::PreferencesStore& preferences() { return m_preferences; }

private:
    units::PreferencesStore& m_preferences;
    std::string m_fileVersion;
};

/// Makes the program's pictures and help files available (they live in a static library).
void initResources();

}  // namespace app
