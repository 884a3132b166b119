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

void DesignFiles::chooseAndOpen() {
    const QString path = QFileDialog::getOpenFileName(
        &m_window, QString(), QString(), QStringLiteral("Zelk Files (*.zlk);;All Files (*.*)"));
    if (!path.isEmpty()) {
        m_window.openDesign(path);
    }
}

QString DesignFiles::chooseSavePath() {
    const QString title = m_panel.title->text().trimmed();
    const QString suggested = title.isEmpty() ? QString() : title + QStringLiteral(".zlk");
    if (saveFileChooser()) {
        return saveFileChooser()(&m_window, suggested);
    }
    return QFileDialog::getSaveFileName(&m_window, QString(), suggested,
                                        QStringLiteral("Zelk Files (*.zlk);;All Files (*.*)"));
}

void DesignFiles::chooseAndSave() {
    const QString path = chooseSavePath();
    if (!path.isEmpty()) {
        save(path);
    }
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
    } else {
        m_window.setWindowModified(false);  // the inputs are those of the file now
    }
    return result.ok;
}

}  // namespace app
