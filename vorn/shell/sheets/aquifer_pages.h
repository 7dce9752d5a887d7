#pragma once
// The Aquifer Properties pages: "Options" (active, geometry, flow model, outer boundary),
// which owns the working copy of the case's aquifer data, and "Data" (the quantities the
// model needs and its constants), present while the aquifer is active. The rules and the
// commit are model/dataentry/aquifer_page_model.h.
#include <array>

#include "controls/typed_edit.h"
#include "model/aquifer/aquifer_data.h"
#include "model/dataentry/correlation_pages_model.h"
#include "ui/propsheet.h"

class CVornCase;

class CAqfrDataPage : public CPropertyPage {
  DECLARE_DYNAMIC(CAqfrDataPage)

 public:
  enum { IDD = 196 };
  explicit CAqfrDataPage(CVornCase* pCase = nullptr);

  void Bind(CAquiferData* pWorking) { m_pWorking = pWorking; }
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  // The shown quantities into the working copy (an empty edit as not entered).
  void Store();
  // The brine viscosity's mode: 1 by correlation, 0 specified (-1 before the page was shown).
  int BrineViscosityMode() const { return m_nViscMode; }
  // What the brine-viscosity correlation sheet was given, for the sheet's commit.
  const vorn::model::CCorrelationInputs& CorrelationInputs() const { return m_inputs; }
  void CorrelationInputsCommitted() { m_inputs = {}; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnEdited();
  void OnViscosityMode();
  void OnViscosityCorrelation();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowCorrelatedViscosity();
  void Layout();
  void ShowConstants();
  void ApplyViscosityMode();
  CDoubleEdit* EditOf(int quantity);

  std::array<CDoubleEdit, 6> m_slots;
  CDoubleEdit m_viscEdit;
  CDoubleEdit m_permEdit;
  CDoubleEdit m_kvKhEdit;
  // The edit that shows each quantity now (null when the layout hides it).
  std::array<CDoubleEdit*, 12> m_shownIn{};
  int m_nViscMode = -1;
  bool m_bLoading = false;
  CVornCase* m_pCase;
  CAquiferData* m_pWorking = nullptr;
  vorn::model::CCorrelationInputs m_inputs;
};

class CAquiferOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CAquiferOptionsPage)

 public:
  enum { IDD = 175 };
  CAquiferOptionsPage(CPropertySheet* pSheet = nullptr, CVornCase* pCase = nullptr, CAqfrDataPage* pDataPage = nullptr);

  BOOL OnApply() override;
  BOOL OnKillActive() override;

 protected:
  BOOL OnInitDialog() override;
  void OnActive();
  void OnGeometry();
  void OnFlowModel();
  DECLARE_MESSAGE_MAP()

 private:
  void FillFlowModels(int index);
  void StoreCombos();
  void ApplyBoundaryRule();
  // The Data page follows the check when `repage`.
  void ApplyActiveRule(bool repage);

  CVornCase* m_pCase;
  CAquiferData m_working;
  CAqfrDataPage* m_pDataPage;
  CPropertySheet* m_pSheet;
};
