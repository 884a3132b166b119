#include "app/qt/main_window/design_files.h"

#include "app/qt/design_input_panel.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "base/text_format.h"
#include "base/zelk_options.h"
#include "files/design_file.h"
#include "files/design_units.h"
#include "units/number_text.h"
#include "units/units_manager.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace app {

namespace {

DesignFiles::SaveFileChooser& saveFileChooser() {
    static DesignFiles::SaveFileChooser chooser;
    return chooser;
}

}  // namespace

void DesignFiles::setSaveFileChooser(SaveFileChooser chooser) {
    saveFileChooser() = std::move(chooser);
}

DesignFiles::DesignFiles(CZelkDlg& window, CZelkApp& application, DesignInputs& inputs,
                         DesignInputPanel& panel)
    : m_window(window), m_app(application), m_inputs(inputs), m_panel(panel) {}

QString DesignFiles::designFilter() {
    return base::uiText(5606) + QStringLiteral(";;") + base::uiText(5609);
}

QString DesignFiles::displayName() const {
    return m_currentPath.isEmpty() ? base::uiText(5605) : QFileInfo(m_currentPath).fileName();
}

void DesignFiles::chooseAndOpen() {
    const QString path =
        QFileDialog::getOpenFileName(&m_window, QString(), QString(), designFilter());
    if (!path.isEmpty()) {
        m_window.openDesign(path);
    }
}

QString DesignFiles::chooseSavePath() {
    QString suggested = m_currentPath;
    if (suggested.isEmpty()) {
        const QString title = m_panel.title->text().trimmed();
        suggested = title.isEmpty() ? QString() : title + QStringLiteral(".zlk");
    }
    QString path;
    if (saveFileChooser()) {
        path = saveFileChooser()(&m_window, suggested);
    } else {
        QFileDialog dialog(&m_window);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(designFilter());
        dialog.setDefaultSuffix(QStringLiteral("zlk"));
        dialog.selectFile(suggested);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
    }
    // A name typed without a suffix is a design file all the same.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".zlk");
    }
    return path;
}

bool DesignFiles::chooseAndSave() {
    return m_currentPath.isEmpty() ? chooseAndSaveAs() : save(m_currentPath);
}

bool DesignFiles::chooseAndSaveAs() {
    const QString path = chooseSavePath();
    return !path.isEmpty() && save(path);
}

bool DesignFiles::read(const QString& path, bool calculateAfter) {
    ZelkEngine::DesignCase design;
    base::ZelkOptions options = base::ZelkOptions::Load(m_app.preferences());
    const files::OpenResult result =
        files::OpenDesignFile(base::fromQString(path), design, options);
    if (!result.ok()) {
        // A file that cannot be read leaves the window as it was, and the user learns why: a
        // refused value in the user's language, with its line and key.
        const std::string message =
            result.textId != 0
                ? base::formatText(base::loadString(result.textId), result.textArguments)
                : result.message;
        base::MessageService::show(&m_window, base::toQString(message), base::uiText(238),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    m_window.setOptions(options.RoundedForRun());
    // The file's numbers are in the display units it names: show those units, then hold every
    // value in its internal unit.
    if (units::CUnitsManager* catalogue = units::UnitsManager()) {
        files::ApplyDesignDisplayUnits(design, *catalogue);
        design = files::DesignInInternalUnits(design, *catalogue, result.missingKeys);
    }
    m_window.fillControlsFromDesign(design);
    m_window.setWindowModified(false);
    if (calculateAfter) {
        // Calculate brings every linked value in step with the values the file holds.
        m_window.calculate();
    }
    m_currentPath = path;
    m_window.designFileChanged(path);
    return true;
}

bool DesignFiles::save(const QString& path) {
    ZelkEngine::DesignCase design = m_inputs.designFromControls();
    if (const units::CUnitsManager* catalogue = units::UnitsManager()) {
        design = files::DesignInDisplayUnits(design, *catalogue);
    }
    const files::SaveResult result =
        files::SaveDesignFile(base::fromQString(path), design, m_window.options());
    if (result.readOnly) {
        const QMessageBox::StandardButton answer = base::MessageService::show(
            &m_window, base::uiFormat(5250, {base::fromQString(QFileInfo(path).fileName())}),
            QString(), base::MessageService::Icon::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return false;
        }
        const QString other = chooseSavePath();
        return !other.isEmpty() && save(other);
    }
    if (!result.ok) {
        base::MessageService::show(&m_window, base::toQString(result.message), base::uiText(238),
                                   base::MessageService::Icon::Stop);
        return false;
    }
    m_currentPath = path;
    m_window.designFileChanged(path);
    return true;
}

}  // namespace app
