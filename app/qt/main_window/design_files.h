#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace app {

class CZelkApp;
class CZelkDlg;
class DesignInputs;
class DesignInputPanel;

/// The main window's design files: File > Open and File > Save, and a design named on the
/// command line. A file that cannot be read leaves the window as it was; a write that fails
/// leaves the old file.
class DesignFiles {
public:
    /// Chooses the file of File > Save (a save dialog by default, proposing `suggested`); an
    /// empty result cancels the command.
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    static void setSaveFileChooser(SaveFileChooser chooser);

    DesignFiles(CZelkDlg& window, CZelkApp& application, DesignInputs& inputs,
                DesignInputPanel& panel);

    /// File > Open with its dialog.
    void chooseAndOpen();
    /// File > Save with its dialog.
    void chooseAndSave();
    /// Reads, shows and (when `calculateAfter`) calculates the design; false (with the reason
    /// shown) when it cannot be read.
    bool read(const QString& path, bool calculateAfter);
    /// False (with the reason shown) when writing failed. A read-only file is left as it is, and
    /// the user may choose another file instead.
    bool save(const QString& path);

private:
    QString chooseSavePath();

    CZelkDlg& m_window;
    CZelkApp& m_app;
    DesignInputs& m_inputs;
    DesignInputPanel& m_panel;
};

}  // namespace app
