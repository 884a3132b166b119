#include "calculators/qt/fluid_specific_gravity_dlg.h"

#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "report/fluid_specific_gravity_report_mgr.h"
#include "units/data_object.h"
#include "units/qt/ex_edit.h"
#include "units/qt/ex_static.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace calc {
namespace {}  // namespace

CFluidSpecificGravityDlg::CFluidSpecificGravityDlg(const FluidSpecificGravityCase& fluid,
                                                   double fluidSpecificGravity,
                                                   const std::string& designTitle, QWidget* parent)
    : CCalculatorDlg(base::uiText(243), designTitle, parent),
      m_fluid(fluid),
      m_fluidSpecificGravity(fluidSpecificGravity) {
    m_oilGravity = &AddDataObject("m_pDataObjOilGravity", base::loadString(244), "OIL_GRAVITY",
                                  &m_fluid.m_oilGravity);
    m_waterCut =
        &AddPlainDataObject("m_pDataObjWaterCut", base::loadString(245), &m_fluid.m_waterCut);
    m_waterGravity = &AddDataObject("m_pDataObjWaterSpecificGravity", base::loadString(246),
                                    "H2O_GRAVITY", &m_fluid.m_waterSpecificGravity);
    m_result = &AddDataObject("m_pDataObjFluidSpecificGravity", base::loadString(118),
                              "FLUID_SPECIFIC_GRAVITY", &m_fluidSpecificGravity);

    auto* inputs = new QGridLayout;
    m_oilGravityEdit = AddEditRow(inputs, 0, base::uiText(244), *m_oilGravity);
    m_waterCutEdit = AddEditRow(inputs, 1, base::uiText(245), *m_waterCut, QStringLiteral("%"));
    m_waterGravityEdit = AddEditRow(inputs, 2, base::uiText(246), *m_waterGravity);
    Body()->addLayout(inputs);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    Body()->addWidget(separator);

    auto* result = new QGridLayout;
    m_resultLabel = AddResultRow(result, 0, base::uiText(118), *m_result);
    Body()->addLayout(result);

    auto* buttons = new QHBoxLayout;
    m_calculate = new QPushButton(base::uiText(129), this);
    m_use = new QPushButton(base::uiText(251), this);
    m_cancel = new QPushButton(base::uiText(230), this);
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_use);
    buttons->addWidget(m_cancel);
    Body()->addLayout(buttons);
    connect(m_calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(m_use, &QPushButton::clicked, this, &CFluidSpecificGravityDlg::UseCalculation);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_fluidSpecificGravity = ComputeFluidSpecificGravity(m_fluid);
    RefreshControls();
}

CFluidSpecificGravityDlg::~CFluidSpecificGravityDlg() {
    DeleteControls();
}

bool CFluidSpecificGravityDlg::Calculate() {
    if (!CommitEdits()) {
        return false;
    }
    FluidSpecificGravityUnits shown{DisplayUnitOf(*m_oilGravity), DisplayUnitOf(*m_waterGravity)};
    const CheckMessages messages =
        CheckFluidSpecificGravityInputs(m_fluid, shown, CalculatorTexts::FromStringTable());
    if (!messages.IsEmpty()) {
        base::MessageService::show(this, base::toQString(messages.Text()), QString(),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    m_fluidSpecificGravity = ComputeFluidSpecificGravity(m_fluid);
    RefreshControls();
    return true;
}

void CFluidSpecificGravityDlg::UseCalculation() {
    if (Calculate()) {
        accept();
    }
}

std::unique_ptr<report::CReportMgr> CFluidSpecificGravityDlg::MakeReport() {
    auto report = std::make_unique<report::CFluidSpecificGravityReportMgr>();
    report->SetViewerTitle(base::loadString(243));
    report->SetTitle(DesignTitle());
    const std::string labels =
        base::loadString(244) + "\n" + base::loadString(245) + "\n" + base::loadString(246);
    const std::string values = ShownValue(*m_oilGravity) + "\n" +
                               m_waterCut->GetText(units::Cell(), units::kTextValue) + " %\n" +
                               ShownValue(*m_waterGravity);
    report->SetInputs(labels, values);
    report->SetResult(base::loadString(118), ShownValue(*m_result));
    return report;
}

}  // namespace calc
