#pragma once
// The Reservoir Properties pages: "Initial Conditions" (Pi and the saturations) and
// "Compressibilities" (Cf and Cw, entered or from a correlation). Their rules and commits are
// model/dataentry/reservoir_page_model.h; these are the windows over them.
#include <optional>

#include "controls/typed_edit.h"
#include "model/dataentry/cf_table_model.h"
#include "model/dataentry/correlation_pages_model.h"
#include "ui/propsheet.h"

class CVornCase;

class CReservoirDataPage : public CPropertyPage {
  DECLARE_DYNAMIC(CReservoirDataPage)

 public:
  enum { IDD = 139 };
  explicit CReservoirDataPage(CVornCase* pCase = nullptr);

  BOOL OnApply() override;
  BOOL OnKillActive() override;
  // Pi as typed, applied or not (no value when blank).
  double TypedInitialPressure();

  CDoubleEdit m_swoEdit;
  CDoubleEdit m_sogEdit;
  CDoubleEdit m_swgEdit;
  CDoubleEdit m_piEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnModified();
  DECLARE_MESSAGE_MAP()

 private:
  CVornCase* m_pCase;
};

class CReservoirCompressPage : public CPropertyPage {
  DECLARE_DYNAMIC(CReservoirCompressPage)

 public:
  enum { IDD = 151 };
  explicit CReservoirCompressPage(CVornCase* pCase = nullptr, CReservoirDataPage* pConditions = nullptr);

  BOOL OnApply() override;
  BOOL OnSetActive() override;

  CDoubleEdit m_cfEdit;
  CDoubleEdit m_cwEdit;
  int m_nCfCorrelation = 0;
  int m_nCfType = 0;
  int m_nCwType = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCfRule();
  void OnCwRule();
  void OnCfData();
  void OnCwData();
  void OnModified();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyCfRule();
  void ApplyCwRule();
  // The correlation or table sheets behind the two buttons.
  void RunCfData();
  void RunCwData();
  void ShowCorrelatedCf(bool correlated);
  void ShowCorrelatedCw(bool correlated);

  CVornCase* m_pCase;
  CReservoirDataPage* m_pConditions;
  double m_dPi = 0.0;
  // What the correlation and Cf table sheets were given; the case takes them with this
  // page's commit.
  vorn::model::CCorrelationInputs m_inputs;
  std::optional<vorn::model::CCfTableEntry> m_cfTable;
  // The Cw was specified when the sheet opened: a cancelled correlation returns to that.
  bool m_bCwEntered = false;
};
