#pragma once
// The "p/z Properties" pages: the p/z plot's options (the regression through Pi/Zi or for Pi,
// the abandonment pressure with its z and p/z, the uncorrected points) and the p/z water-out
// plot's options (the aquifer's sweep, the OGIP estimate, the uncorrected points). Their rules
// and commits are model/dataentry/pz_options_model.h.
#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include "ui/propsheet.h"

class CVornCase;

class CPoverZOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CPoverZOptionsPage)

 public:
  enum { IDD = 184 };
  explicit CPoverZOptionsPage(CVornCase* pCase = nullptr);

  BOOL OnApply() override;

  CButton m_forceButton;
  CDoubleEdit m_pressureEdit;
  CDoubleStatic m_zStatic;
  CDoubleStatic m_pzStatic;
  int m_nRegression = -1;
  int m_nDisplay = 0;
  int m_nUncorrected = 0;
  int m_nForce = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnPressureChanged();
  void OnDisplayClicked();
  void OnRegressionClicked();
  void OnCheckClicked();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowZ();
  void EnableAbandonment();

  CVornCase* m_pCase;
};

class CPoverZWaterOutOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CPoverZWaterOutOptionsPage)

 public:
  enum { IDD = 185 };
  explicit CPoverZWaterOutOptionsPage(CVornCase* pCase = nullptr);

  BOOL OnApply() override;

  CStringStatic m_minimumUnit;
  CStringStatic m_estimateUnit;
  CDoubleStatic m_minimumStatic;
  CDoubleEdit m_sgtEdit;
  CDoubleEdit m_estimateEdit;
  CDoubleEdit m_evEdit;
  int m_nUseEstimate = 0;
  int m_nUncorrected = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnEditChanged();
  void OnUseClicked();
  void OnCheckClicked();
  DECLARE_MESSAGE_MAP()

 private:
  // The estimate's label, edit and unit with the check off; the minimum's with it on.
  void EnableEstimate();

  CVornCase* m_pCase;
};
