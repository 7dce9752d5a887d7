#pragma once
// The correlation pages of the compressibility and aquifer pages, each alone in a small modal
// sheet: "Cf Correlation" (Cf from porosity), "Cw - Dodson Standing Correlation" (Cw from the
// brine) and "Visc Brine Correlation" (the brine viscosity). Their rules and commits are
// model/dataentry/correlation_pages_model.h; each sheet's OK commits its own data.
#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include "ui/propsheet.h"

class CVornCase;

class CCfCorrelationPage : public CPropertyPage {
  DECLARE_DYNAMIC(CCfCorrelationPage)

 public:
  enum { IDD = 199 };
  CCfCorrelationPage(CVornCase* pCase = nullptr, int correlation = 1);

  BOOL OnApply() override;
  // 1/MMpsi; no value until a porosity gives one.
  double CalculatedCf() const { return m_dCf; }

  CDoubleStatic m_cfStatic;
  CDoubleEdit m_porosityEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnPorosity();
  DECLARE_MESSAGE_MAP()

 private:
  double m_dCf;
  CVornCase* m_pCase;
  int m_nCorrelation;
};

class CCwDodsonStanding : public CPropertyPage {
  DECLARE_DYNAMIC(CCwDodsonStanding)

 public:
  enum { IDD = 198 };
  CCwDodsonStanding(CVornCase* pCase = nullptr, double pi = 0.0);

  BOOL OnApply() override;
  // 1/MMpsi; no value while an input is missing.
  double CalculatedCw() const { return m_dCw; }

  CDoubleStatic m_cwStatic;
  CDoubleEdit m_salinityEdit;
  CDoubleEdit m_temperatureEdit;
  int m_nGasSaturated = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnChanged();
  DECLARE_MESSAGE_MAP()

 private:
  double m_dCw;
  double m_dPi;
  CVornCase* m_pCase;
  bool m_bLoading = false;
};

class CAqfrDataViscBrinePage : public CPropertyPage {
  DECLARE_DYNAMIC(CAqfrDataViscBrinePage)

 public:
  enum { IDD = 197 };
  // mode 1: the correlation gives the viscosity; 0: it is specified (salinity and temperature
  // are then only shown).
  CAqfrDataViscBrinePage(CVornCase* pCase = nullptr, int mode = 1);

  BOOL OnApply() override;

  CDoubleEdit m_salinityEdit;
  CDoubleEdit m_temperatureEdit;
  CDoubleEdit m_viscosityEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnChanged();
  DECLARE_MESSAGE_MAP()

 private:
  void Calculate();

  CVornCase* m_pCase;
  int m_nMode;
  bool m_bLoading = false;
};

namespace vorn::shell {

// The sheets: IDOK when the user committed. The Cf and Cw ones give the calculated value
// (1/MMpsi).
int RunCfCorrelationSheet(CVornCase& vornCase, int correlation, double& cf);
int RunCwCorrelationSheet(CVornCase& vornCase, double pi, double& cw);
int RunCfTableSheet(CVornCase& vornCase, double pi);
int RunBrineViscositySheet(CVornCase& vornCase, int mode);

}  // namespace vorn::shell
