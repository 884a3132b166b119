#pragma once

#include "base/qt/message_service.h"
#include "engine/design_case.h"

#include <memory>
#include <vector>

#include <QScopedValueRollback>
#include <QString>

class QObject;
class QWidget;

namespace base {
struct ZelkOptions;
}

namespace units {
class CDataObject;
class CExEdit;
class DependentControl;
class PreferencesStore;
}  // namespace units

namespace app {

class DesignInputPanel;

/// The design the main window edits: its unit-aware values (data objects bound to the panel's
/// controls, held in internal oilfield units), the text inputs read back from the panel, the rod
/// type shown, and the messages held back while the user types.
class DesignInputs {
public:
    /// Creates the data objects of the design and binds them and the unit pop-ups to the
    /// panel's controls; `owner` is the window the bindings live as long as.
    DesignInputs(DesignInputPanel& panel, QWidget& window, const QObject& owner);
    ~DesignInputs();
    DesignInputs(const DesignInputs&) = delete;
    DesignInputs& operator=(const DesignInputs&) = delete;

    /// The unit-aware values of the design, in internal units (the text inputs live in the panel).
    ZelkEngine::DesignCase& design() { return m_design; }
    const ZelkEngine::DesignCase& design() const { return m_design; }
    /// The design as the controls hold it (committing typed text first), in internal units.
    ZelkEngine::DesignCase designFromControls();
    /// A data object of the design by its name ("m_pDataObjFluidSpecificGravity").
    units::CDataObject* dataObject(const char* name) const;

    void refreshControls();
    /// Takes every pending edit into its value; false when one was refused.
    bool commitControls(bool showMessages);
    /// Shows the design in the controls; the calculator links are the caller's to set, then it
    /// refreshes the controls.
    void fillFromDesign(const ZelkEngine::DesignCase& design);
    /// A new design takes its settings from the defaults for new tests of the run's options.
    void applyNewDesignDefaults(const base::ZelkOptions& options);
    /// Applies a stored unit system (with the user's own units from the preferences).
    void applyUnitSystem(int index, units::PreferencesStore& preferences);
    /// The descriptions of the data objects in the current language.
    void retranslate();
    /// The range check before Calculate; shows every failing input in one box.
    bool passesPreCalculationCheck();

    /// The rod type shown; false when `rodType` is the one shown already.
    bool changeRodType(int rodType);

    /// Makes `edit` the field being typed into for as long as the returned guard lives: commits
    /// and refreshes leave its text alone.
    [[nodiscard]] QScopedValueRollback<units::CExEdit*> typingInto(units::CExEdit* edit) {
        return QScopedValueRollback<units::CExEdit*>(m_typingIn, edit);
    }
    /// Takes the text being typed into the edit, and every other pending edit, into the design
    /// without rewriting the text under the user's caret.
    void commitWhileTyping(units::CExEdit* edit);
    /// The updates that typing runs hold their messages until the field is left: a box that
    /// took the focus in the middle of "0.95" would swallow the keys still to come.
    void showOrHold(const QString& text, const QString& caption, base::MessageService::Icon icon);
    void showHeldMessages();
    /// Drops the held messages and the bindings, before the window deletes its controls.
    void releaseControls();

private:
    /// The data objects in the order they are made.
    enum InputObject : std::size_t {
        kPumpDepth,
        kStrokeLength,
        kPumpDiameter,
        kFiberglassSize,
        kSteelSize,
        kSinkerBarWeight,
        kFluidSpecificGravity,
        kTubingPressure,
        kCasingPressure,
        kPumpIntakePressure,
        kReservoirPressure,
        kProductivityIndex,
        kTargetRate,
    };

    void createDataObjects();
    units::CDataObject& addDataObject(const char* name, double* value, const char* category,
                                      int labelId, bool isEdit);
    void bindControls(const QObject& owner);

    DesignInputPanel& m_panel;
    QWidget& m_window;
    ZelkEngine::DesignCase m_design;
    std::vector<std::unique_ptr<units::CDataObject>> m_dataObjects;
    std::vector<units::DependentControl*> m_controls;
    int m_rodType = 0;
    // The edit the user is typing into: commits and refreshes leave its text alone.
    units::CExEdit* m_typingIn = nullptr;
    std::vector<base::MessageService::Message> m_heldMessages;
};

}  // namespace app
