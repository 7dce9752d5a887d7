#pragma once
// "Sensitivities": the options page (the study on or off) and, while it is on, the page of its
// parameters, range and points. The pages work on a copy of the analysis' study; the opener
// gives it to the analysis after OK (plots/sensitivity_edit.h) and shows the analysis again.
#include <vector>

#include "model/prediction/sensitivity_data.h"
#include "ui/controls.h"
#include "ui/propsheet.h"

class CPointsGrid;
class CVornCase;

class CSensitivityPage : public CPropertyPage {
  DECLARE_DYNAMIC(CSensitivityPage)

 public:
  enum { IDD = 202 };
  explicit CSensitivityPage(CVornCase* pCase = nullptr);

  // The study the page shows and, at Apply, takes its values.
  void Bind(CSensitivityData* pStudy);
  BOOL OnApply() override;
  CPointsGrid* PointsGrid() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnFirstParameter();
  void OnSecondParameter();
  void OnEdited();
  void OnSecondPoints();
  void OnSecondSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSecondDefaults();
  void OnFirstDefaults();
  DECLARE_MESSAGE_MAP()

 private:
  void FillSecondList(const CString& select);
  void ApplyEnabling();
  void ApplyGridRows();
  std::vector<double> GridValues() const;

  CSpinButtonCtrl m_secondSpin;
  CSpinButtonCtrl m_firstSpin;
  CString m_csFirst;
  CString m_csSecond;
  CString m_csDescription;
  int m_nFirstPoints = 0;
  int m_nSecondPoints = 0;
  double m_dMax = 0.0;
  double m_dMin = 0.0;
  CSensitivityData* m_pStudy = nullptr;
  CVornCase* m_pCase;
  bool m_bLoading = false;
};

class CSensitivityOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CSensitivityOptionsPage)

 public:
  enum { IDD = 201 };
  CSensitivityOptionsPage(CPropertySheet* pSheet = nullptr, CSensitivityPage* pPage = nullptr, CVornCase* pCase = nullptr);

  int m_nEnable = 0;
  BOOL OnApply() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnEnable();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyEnableRule();

  CVornCase* m_pCase;
  CSensitivityPage* m_pPage;
  CPropertySheet* m_pSheet;
};

namespace vorn::shell {

// The sheet of the analysis under the outline folder, for a case whose aquifer is active;
// 1 once the analysis took the study, its window was shown again and every open window of
// the case was told; 0 when nothing was confirmed.
int EditSensitivity(CVornCase& vornCase, int folder);

}  // namespace vorn::shell
