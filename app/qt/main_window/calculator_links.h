#pragma once

#include <QString>

namespace units {
class CExEdit;
}

namespace app {

class CZelkDlg;
class DesignInputPanel;
class DesignInputs;
class MainMenu;

/// The three calculators that can feed one value into the design, in the order of their link
/// buttons.
enum class CalculatorLink { kFluidSpecificGravity, kSinkerBar, kSlippage };

/// The main window's calculator links: the calculators that feed a value into the design (fluid
/// specific gravity, sinker bar weight, pump efficiency from the slippage), the updates that keep
/// a linked value current while the user types, and the tubing anchor catcher tool.
class CalculatorLinks {
public:
    CalculatorLinks(CZelkDlg& window, DesignInputs& inputs, DesignInputPanel& panel,
                    MainMenu& menu);

    /// Shows a link on or off on its button and its menu item.
    void setLink(CalculatorLink link, bool isOn);
    bool isOn(CalculatorLink link) const;

    void openFluidSpecificGravityCalculator();
    void openSinkerBarCalculator();
    void openSlippageCalculator();
    void openTubingAnchorCatcher();

    /// Keeps a linked sinker bar weight in step with the design (and warns about a fluid
    /// specific gravity it cannot use).
    void sinkerBarUpdate();
    /// Recomputes a linked pump efficiency; false when it is not usable, which stops Calculate.
    bool slippageUpdate();

    /// Typing in the fluid specific gravity takes it from the calculator and keeps the linked
    /// sinker bar weight and pump efficiency in step with it.
    void onFluidSpecificGravityEdited(const QString& text);
    /// Typing in the tubing pressure or the pump intake pressure keeps a linked pump
    /// efficiency in step.
    void onSlippageInputEdited(units::CExEdit* edit, const QString& text);
    /// Leaving the stroke rate brings a linked pump efficiency in step with it.
    void onStrokeRateLeft();

private:
    CZelkDlg& m_window;
    DesignInputs& m_inputs;
    DesignInputPanel& m_panel;
    MainMenu& m_menu;
    bool m_hasTubingAnchorList = false;
};

}  // namespace app
