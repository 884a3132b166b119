/*
 * Builds the main window's input panel. Three group boxes (design, defaults and calculate-from)
 * are filled by the build functions, laid out in columns above a contact row, and then given their
 * texts and their first enabled and visible state. Labels made through addLabel are kept with
 * their string id, so retranslate can set every text again. Inputs given a unit control are stored
 * with it in m_unitControls, which unitControlFor and unitAwareInputs read. Rod type,
 * calculate-from and pressure source are each a two-button group with ids 0 and 1, and the
 * show/enable functions and the three getters use those same numbers.
 */
#include "app/qt/design_input_panel.h"

#include "app/qt/calculate_button.h"
#include "base/qt/qt_text.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/qt/units_ctrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

namespace {

// Shared fixed width of the inputs, so the value column lines up; the title is made 40 wider and
// the step buttons have their own 30.
constexpr int kInputWidth = 92;
// Stands for the unit control of a unit-aware input where other rows give a fixed unit text.
const QString kUnitControl = QStringLiteral("(unit)");

// Editable with NoInsert, so a typed value stays in the edit text and is never appended to the
// drop-down list.
units::CExCombo* unitCombo(QWidget* parent, const char* name) {
    auto* combo = new units::CExCombo(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFixedWidth(kInputWidth);
    return combo;
}

units::CExEdit* unitEdit(QWidget* parent, const char* name) {
    auto* line = new units::CExEdit(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedWidth(kInputWidth);
    // Enter stores the value and then calculates, as anywhere in the window.
    line->SetCommitOnEnter(true);
    line->SetPassEnterOn(true);
    return line;
}

// The list offers the given presets while any other value can still be typed; NoInsert keeps typed
// values out of the list, so the presets stay as given.
QComboBox* presetCombo(QWidget* parent, const char* name, const QStringList& presets) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(presets);
    combo->setFixedWidth(kInputWidth);
    return combo;
}

// Not editable, so only a listed item can be chosen; it gets no fixed width, and callers that need
// one set it themselves.
QComboBox* listCombo(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedWidth(kInputWidth);
    return line;
}

// Turns literal strings into a QStringList; used both for numeric presets and for the unit-type
// names.
QStringList numbers(std::initializer_list<const char*> values) {
    QStringList list;
    for (const char* v : values) {
        list << QLatin1String(v);
    }
    return list;
}

QPushButton* stepButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QLatin1String(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(30);
    // autoDefault off keeps the step button from becoming the default button, the one Enter
    // presses, when it takes focus inside a dialog.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The group boxes must exist before the build functions, because each function creates its
// controls as children of one of them.
DesignInputPanel::DesignInputPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("designInputPanel"));
    m_designGroup = new QGroupBox(this);
    m_defaultsGroup = new QGroupBox(this);
    m_calculateFromGroup = new QGroupBox(this);
    buildDesignGroup();
    buildDefaultsGroup();
    buildCalculateFromGroup();
    // layOutColumns places the finished groups and creates m_leftColumn, which placeResultsList
    // needs later; placeLinkButtons needs the edits made by buildDefaultsGroup.
    layOutColumns();
    placeLinkButtons();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Labels have no text until this call, since addLabel only records them with their string id.
    retranslate();
    // These calls bring visibility and enabled state in line with the buttons checked while
    // building: steel rods, stroke rate and entered pressure, all id 0.
    showRodType(0);
    enableCalculateFrom(0);
    enablePressureSource(0);
}

void DesignInputPanel::buildDesignGroup() {
    title = new QLineEdit(m_designGroup);
    title->setObjectName(QStringLiteral("title"));
    unitType =
        listCombo(m_designGroup, "unitType", numbers({"CWConv", "CCWConv", "MarkII", "AirBal"}));
    unitType->setFixedWidth(kInputWidth);
    pumpDepth = unitCombo(m_designGroup, "pumpDepth");
    strokeLength = unitCombo(m_designGroup, "strokeLength");
    pumpDiameter = unitCombo(m_designGroup, "pumpDiameter");
    // Starts with no items.
    tubingSize = listCombo(m_designGroup, "tubingSize", {});
    anchoredTubing = new QCheckBox(m_designGroup);
    anchoredTubing->setObjectName(QStringLiteral("anchoredTubing"));
    m_rodsGroup = new QGroupBox(m_designGroup);
    steelRods = new QRadioButton(m_rodsGroup);
    steelRods->setObjectName(QStringLiteral("steelRods"));
    fiberglassRods = new QRadioButton(m_rodsGroup);
    fiberglassRods->setObjectName(QStringLiteral("fiberglassRods"));
    // Ids 0 and 1 are the values rodType() returns and showRodType() takes.
    auto* rodChoice = new QButtonGroup(this);
    rodChoice->addButton(steelRods, 0);
    rodChoice->addButton(fiberglassRods, 1);
    steelRods->setChecked(true);
    rodNumber = presetCombo(m_designGroup, "rodNumber",
                            numbers({"55", "65", "66", "75", "76", "77", "86", "87", "88", "97",
                                     "98", "99", "108", "109"}));
    rodGrade = presetCombo(m_designGroup, "rodGrade", numbers({"K", "C", "D", "E"}));
    fiberglassSize = unitCombo(m_designGroup, "fiberglassSize");
    steelSize = unitCombo(m_designGroup, "steelSize");
    percentFiberglass = presetCombo(m_designGroup, "percentFiberglass",
                                    numbers({"30", "40", "50", "60", "70", "80", "90"}));

    auto* design = new QGridLayout(m_designGroup);
    // Stretch on the label column gives it all the extra width, so the fixed-width inputs stay
    // together on the right.
    design->setColumnStretch(0, 1);
    int row = 0;
    // Puts the label in column 0 and, in column 1, the input or the input boxed with its unit: a
    // null unit string means no unit, kUnitControl means a unit control, and any other text is
    // shown as fixed text. When group is given, both the label and the field are recorded so
    // showRodType can hide the whole row; the field is the box when there is a unit, so the unit
    // is hidden with it.
    auto addRow = [&](int labelId, QWidget* input, const QString& unit, QList<QWidget*>* group) {
        QLabel* label = addLabel(labelId);
        design->addWidget(label, row, 0);
        QWidget* field = unit.isNull() ? input : withUnit(input, unit);
        design->addWidget(field, row, 1);
        if (group) {
            group->append(label);
            group->append(field);
        }
        ++row;
    };
    addRow(102, title, QString(), nullptr);
    // Widened after addRow; a plain QLineEdit got no fixed width when it was created.
    title->setFixedWidth(kInputWidth + 40);
    addRow(135, unitType, QString(), nullptr);
    addRow(136, pumpDepth, kUnitControl, nullptr);
    addRow(106, strokeLength, kUnitControl, nullptr);
    addRow(107, pumpDiameter, kUnitControl, nullptr);
    // The tubing-size label, its combo and the anchored checkbox each span both columns, one row
    // apiece.
    design->addWidget(addLabel(108), row++, 0, 1, 2);
    design->addWidget(tubingSize, row++, 0, 1, 2);
    design->addWidget(anchoredTubing, row++, 0, 1, 2);
    auto* rods = new QVBoxLayout(m_rodsGroup);
    rods->setContentsMargins(8, 4, 8, 4);
    rods->addWidget(steelRods);
    rods->addWidget(fiberglassRods);
    design->addWidget(m_rodsGroup, row++, 0, 1, 2);
    // The two API rod rows go to m_steelRows and the three fiberglass rows to m_fiberglassRows;
    // showRodType switches between the two sets.
    addRow(165, rodNumber, QString(), &m_steelRows);
    addRow(167, rodGrade, QString(), &m_steelRows);
    addRow(104, fiberglassSize, kUnitControl, &m_fiberglassRows);
    addRow(114, steelSize, kUnitControl, &m_fiberglassRows);
    addRow(115, percentFiberglass, QString(), &m_fiberglassRows);
    m_percentSign = new QLabel(QStringLiteral("%"), m_designGroup);
    {
        // The percent sign stands beside the percent fiberglass combo.
        QWidget* field = m_fiberglassRows.last();
        // The last recorded field is the percent combo itself, because its row had no unit. It is
        // moved out of the grid into a box together with the sign, and the box replaces it in
        // m_fiberglassRows so that hiding the row also hides the sign.
        auto* box = new QWidget(m_designGroup);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        design->removeWidget(field);
        h->addWidget(field);
        h->addWidget(m_percentSign);
        h->addStretch(1);
        m_fiberglassRows.last() = box;
        // row - 1 because addRow has already moved row past the percent row.
        design->addWidget(box, row - 1, 1);
    }
}

void DesignInputPanel::buildDefaultsGroup() {
    sinkerBarWeight = unitEdit(m_defaultsGroup, "sinkerBarWeight");
    fluidSpecificGravity = unitEdit(m_defaultsGroup, "fluidSpecificGravity");
    tubingPressure = unitEdit(m_defaultsGroup, "tubingPressure");
    casingPressure = unitEdit(m_defaultsGroup, "casingPressure");
    dampingFactor = edit(m_defaultsGroup, "dampingFactor");
    unitEfficiency = edit(m_defaultsGroup, "unitEfficiency");
    pumpEfficiency = edit(m_defaultsGroup, "pumpEfficiency");
    pressureEntered = new QRadioButton(m_defaultsGroup);
    pressureEntered->setObjectName(QStringLiteral("pressureEntered"));
    pressureFromReservoir = new QRadioButton(m_defaultsGroup);
    pressureFromReservoir->setObjectName(QStringLiteral("pressureFromReservoir"));
    auto* pressureChoice = new QButtonGroup(this);
    // Ids match pressureSource() and enablePressureSource(): 0 for a typed intake pressure, 1 for
    // reservoir pressure with productivity index.
    pressureChoice->addButton(pressureEntered, 0);
    pressureChoice->addButton(pressureFromReservoir, 1);
    pressureEntered->setChecked(true);
    pumpIntakePressure = unitEdit(m_defaultsGroup, "pumpIntakePressure");
    reservoirPressure = unitEdit(m_defaultsGroup, "reservoirPressure");
    productivityIndex = unitEdit(m_defaultsGroup, "productivityIndex");
    m_pressureExplanation = new QLabel(m_defaultsGroup);
    m_pressureExplanation->setWordWrap(true);

    auto* defaults = new QGridLayout(m_defaultsGroup);
    defaults->setColumnStretch(0, 1);
    int row = 0;
    auto addDefault = [&](int labelId, QWidget* input, const QString& unit) {
        defaults->addWidget(addLabel(labelId), row, 0);
        defaults->addWidget(unit.isNull() ? input : withUnit(input, unit), row, 1);
        ++row;
    };
    addDefault(117, sinkerBarWeight, kUnitControl);
    addDefault(118, fluidSpecificGravity, kUnitControl);
    addDefault(119, tubingPressure, kUnitControl);
    addDefault(120, casingPressure, kUnitControl);
    addDefault(130, dampingFactor, QString());
    // The efficiencies get a fixed percent sign instead of a unit control, and the damping factor
    // gets no unit at all.
    addDefault(131, unitEfficiency, QStringLiteral("%"));
    addDefault(132, pumpEfficiency, QStringLiteral("%"));
    // The wrapped explanation and both radio buttons span the two columns.
    defaults->addWidget(m_pressureExplanation, row++, 0, 1, 2);
    defaults->addWidget(pressureEntered, row++, 0, 1, 2);
    defaults->addWidget(pressureFromReservoir, row++, 0, 1, 2);
    addDefault(122, pumpIntakePressure, kUnitControl);
    addDefault(133, reservoirPressure, kUnitControl);
    addDefault(134, productivityIndex, kUnitControl);
    // The stretch below the last row keeps the rows packed at the top when the column is taller
    // than they need.
    defaults->setRowStretch(row, 1);
}

// Calculate from stroke rate or target rate, the step buttons and Calculate.
void DesignInputPanel::buildCalculateFromGroup() {
    fromStrokeRate = new QRadioButton(m_calculateFromGroup);
    fromStrokeRate->setObjectName(QStringLiteral("fromStrokeRate"));
    fromTargetRate = new QRadioButton(m_calculateFromGroup);
    fromTargetRate->setObjectName(QStringLiteral("fromTargetRate"));
    auto* fromChoice = new QButtonGroup(this);
    // Ids match calculateFrom(): 0 for stroke rate, 1 for target rate.
    fromChoice->addButton(fromStrokeRate, 0);
    fromChoice->addButton(fromTargetRate, 1);
    fromStrokeRate->setChecked(true);
    strokeRate = edit(m_calculateFromGroup, "strokeRate");
    targetRate = unitEdit(m_calculateFromGroup, "targetRate");
    strokeRateDown = stepButton(m_calculateFromGroup, "strokeRateDown", "<<");
    strokeRateUp = stepButton(m_calculateFromGroup, "strokeRateUp", ">>");
    targetRateDown = stepButton(m_calculateFromGroup, "targetRateDown", "<<");
    targetRateUp = stepButton(m_calculateFromGroup, "targetRateUp", ">>");
    // The SPM text sits in the unit column on the stroke-rate row, across from the target rate's
    // unit control on the row below.
    m_spmLabel = new QLabel(QStringLiteral("SPM"), m_calculateFromGroup);
    calculate = new QPushButton(m_calculateFromGroup);
    calculate->setObjectName(QStringLiteral("calculate"));
    calculate->setMinimumSize(110, 44);
    QFont bold = calculate->font();
    bold.setBold(true);
    calculate->setFont(bold);

    auto* from = new QGridLayout(m_calculateFromGroup);
    from->addWidget(fromStrokeRate, 0, 0);
    from->addWidget(strokeRateDown, 0, 1);
    from->addWidget(strokeRate, 0, 2);
    from->addWidget(strokeRateUp, 0, 3);
    from->addWidget(m_spmLabel, 0, 4);
    from->addWidget(fromTargetRate, 1, 0);
    from->addWidget(targetRateDown, 1, 1);
    from->addWidget(targetRate, 1, 2);
    from->addWidget(targetRateUp, 1, 3);
    // Stored in m_unitControls directly rather than through withUnit, because here the unit
    // control takes its own grid column instead of sharing a box with the edit.
    auto* targetUnit = new units::CUnitsCtrl(m_calculateFromGroup);
    m_unitControls.append({targetRate, targetUnit});
    from->addWidget(targetUnit, 1, 4);
    from->setColumnStretch(5, 1);
    // Column 5 stretches, which pushes Calculate, spanning both rows in column 6, to the right
    // edge.
    from->addWidget(calculate, 0, 6, 2, 1);
}

// The design and defaults columns, the calculate row and the contact line below them.
void DesignInputPanel::layOutColumns() {
    contactLine = new QLabel(this);
    contactLine->setObjectName(QStringLiteral("contactLine"));
    emailLink = new QLabel(this);
    emailLink->setObjectName(QStringLiteral("emailLink"));
    // With external links open, a click opens the link through the desktop handler instead of only
    // emitting linkActivated.
    emailLink->setOpenExternalLinks(true);
    emailLink->setText(QStringLiteral(
        "<a href=\"mailto:support@brantwick.example\">support@brantwick.example</a>"));
    webLink = new QLabel(this);
    webLink->setObjectName(QStringLiteral("webLink"));
    webLink->setOpenExternalLinks(true);
    webLink->setText(
        QStringLiteral("<a href=\"https://www.brantwick.example\">www.brantwick.example</a>"));

    // The left column ends in a stretch; placeResultsList inserts at index 1, between the design
    // group and that stretch.
    m_leftColumn = new QVBoxLayout;
    m_leftColumn->addWidget(m_designGroup);
    m_leftColumn->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(m_leftColumn);
    columns->addWidget(m_defaultsGroup);
    auto* contact = new QHBoxLayout;
    contact->addWidget(contactLine);
    contact->addWidget(emailLink);
    contact->addWidget(webLink);
    contact->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 4, 6);
    // Stretch factor 1 gives the two columns all spare height, while the calculate-from group and
    // the contact row keep their natural height.
    layout->addLayout(columns, 1);
    layout->addWidget(m_calculateFromGroup);
    layout->addLayout(contact);
}

// The link buttons sit inside the right end of their edits, which leave room for them.
void DesignInputPanel::placeLinkButtons() {
    // Each link button is created as a child of the edit it belongs to.
    fluidSpecificGravityLink = new CCalculateButton(fluidSpecificGravity);
    fluidSpecificGravityLink->setObjectName(QStringLiteral("fluidSpecificGravityLink"));
    sinkerBarLink = new CCalculateButton(sinkerBarWeight);
    sinkerBarLink->setObjectName(QStringLiteral("sinkerBarLink"));
    slippageLink = new CCalculateButton(pumpEfficiency);
    slippageLink->setObjectName(QStringLiteral("slippageLink"));
    for (QLineEdit* linked :
         std::initializer_list<QLineEdit*>{fluidSpecificGravity, sinkerBarWeight, pumpEfficiency}) {
        // All three edits reserve the width of the first button plus 2 pixels on the right, so
        // typed text never runs under a button; one width serves for all three.
        linked->setTextMargins(0, 0, fluidSpecificGravityLink->width() + 2, 0);
    }
    // This tool button is a child of the anchored-tubing checkbox and starts hidden.
    tubingAnchorTool = new CCalculateButton(anchoredTubing, true);
    tubingAnchorTool->setObjectName(QStringLiteral("tubingAnchorTool"));
    tubingAnchorTool->hide();
}

// Parented to the panel until a layout moves it; its text is set only by retranslate, from the id
// stored here.
QLabel* DesignInputPanel::addLabel(int stringId) {
    auto* label = new QLabel(this);
    m_labels.append({label, stringId});
    return label;
}

// Needs layOutColumns to have run, since it uses m_leftColumn; index 1 puts the list directly
// below the design group.
void DesignInputPanel::placeResultsList(QWidget* list) {
    list->setParent(this);
    m_leftColumn->insertWidget(1, list);
}

// A linear search of the recorded pairs; inputs without a unit control, such as the efficiency
// edits, give nullptr.
units::CUnitsCtrl* DesignInputPanel::unitControlFor(QWidget* input) const {
    for (const auto& entry : m_unitControls) {
        if (entry.first == input) {
            return entry.second;
        }
    }
    return nullptr;
}

// Adding the input to the box's layout moves it into the box. A symbol equal to kUnitControl gets
// a unit control, registered with the input; any other text becomes a plain label. Both kinds are
// at least 40 wide, so values line up whichever kind a row has.
QWidget* DesignInputPanel::withUnit(QWidget* input, const QString& symbol) {
    auto* box = new QWidget(input->parentWidget());
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(input);
    if (symbol == kUnitControl) {
        auto* unit = new units::CUnitsCtrl(box);
        unit->setMinimumWidth(40);
        m_unitControls.append({input, unit});
        h->addWidget(unit);
    } else {
        auto* unit = new QLabel(symbol, box);
        unit->setMinimumWidth(40);
        h->addWidget(unit);
    }
    // The trailing stretch keeps the input and its unit at the left of the box.
    h->addStretch(1);
    return box;
}

void DesignInputPanel::retranslate() {
    for (const auto& [label, id] : m_labels) {
        label->setText(base::uiText(id));
    }
    m_designGroup->setTitle(base::uiText(105));
    m_defaultsGroup->setTitle(base::uiText(116));
    m_rodsGroup->setTitle(base::uiText(110));
    m_calculateFromGroup->setTitle(base::uiText(125));
    anchoredTubing->setText(base::uiText(109));
    steelRods->setText(base::uiText(111));
    fiberglassRods->setText(base::uiText(112));
    m_pressureExplanation->setText(base::uiText(121));
    pressureEntered->setText(base::uiText(122));
    pressureFromReservoir->setText(base::uiText(133));
    // Only the text before the first '(' is used on the radio, trimmed, because the unit is shown
    // by the SPM label beside the edit: a text "A (B)" becomes "A", and a text with no bracket is
    // kept whole.
    QString strokeRateText = base::uiText(126);
    const int bracket = strokeRateText.indexOf(QLatin1Char('('));
    fromStrokeRate->setText(bracket >= 0 ? strokeRateText.left(bracket).trimmed() : strokeRateText);
    fromTargetRate->setText(base::uiText(127));
    calculate->setText(base::uiText(129));
    // The year shown is the current date's year at each call.
    contactLine->setText(base::uiFormat(123, {std::to_string(QDate::currentDate().year())}));
}

// Type 0 shows only the steel rows and type 1 only the fiberglass rows; any other value hides both
// sets and checks the steel radio. Checking the radio here keeps rodType() in agreement when the
// change comes from code.
void DesignInputPanel::showRodType(int type) {
    for (QWidget* w : m_steelRows) {
        w->setVisible(type == 0);
    }
    for (QWidget* w : m_fiberglassRows) {
        w->setVisible(type == 1);
    }
    (type == 1 ? fiberglassRods : steelRods)->setChecked(true);
}

// Zero enables the stroke-rate controls; any other value enables the target-rate controls and
// checks fromTargetRate.
void DesignInputPanel::enableCalculateFrom(int from) {
    const bool bySpm = from == 0;
    for (QWidget* w : {static_cast<QWidget*>(strokeRate), static_cast<QWidget*>(strokeRateDown),
                       static_cast<QWidget*>(strokeRateUp)}) {
        w->setEnabled(bySpm);
    }
    for (QWidget* w : {static_cast<QWidget*>(targetRate), static_cast<QWidget*>(targetRateDown),
                       static_cast<QWidget*>(targetRateUp)}) {
        w->setEnabled(!bySpm);
    }
    (bySpm ? fromStrokeRate : fromTargetRate)->setChecked(true);
}

// Source 0 enables only the intake pressure and source 1 the reservoir pair; any other value
// disables all three yet checks pressureFromReservoir.
void DesignInputPanel::enablePressureSource(int source) {
    pumpIntakePressure->setEnabled(source == 0);
    reservoirPressure->setEnabled(source == 1);
    productivityIndex->setEnabled(source == 1);
    (source == 0 ? pressureEntered : pressureFromReservoir)->setChecked(true);
}

// Read from the radio, so it reflects a click as well as what showRodType set.
int DesignInputPanel::rodType() const {
    return fiberglassRods->isChecked() ? 1 : 0;
}

int DesignInputPanel::calculateFrom() const {
    return fromTargetRate->isChecked() ? 1 : 0;
}

int DesignInputPanel::pressureSource() const {
    return pressureFromReservoir->isChecked() ? 1 : 0;
}

}  // namespace app
