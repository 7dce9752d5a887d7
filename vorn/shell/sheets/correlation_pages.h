#pragma once
// The correlation pages of the compressibility and aquifer pages, each alone in a small modal
// sheet: "Cf Correlation" (Cf from porosity), "Cw - Dodson Standing Correlation" (Cw from the
// brine) and "Visc Brine Correlation" (the brine viscosity). Their rules and commits are
// model/dataentry/correlation_pages_model.h. A sheet's OK checks its page and hands the inputs
// back to the page that opened it, which writes them with its own commit.
#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include <optional>

#include "model/dataentry/cf_table_model.h"
#include "model/dataentry/correlation_pages_model.h"
#include "ui/propsheet.h"

class CVornCase;

class CCfCorrelationPage : public CPropertyPage {
  DECLARE_DYNAMIC(CCfCorrelationPage)

 public:
  enum { IDD = 199 };
  CCfCorrelationPage(const CVornCase* pCase = nullptr, int correlation = 1, const vorn::model::CCorrelationInputs& inputs = {});

  BOOL OnApply() override;
  // 1/MMpsi; no value until a porosity gives one.
  double CalculatedCf() const { return m_dCf; }
  // The inputs handed in, with what a successful OK took.
  const vorn::model::CCorrelationInputs& Inputs() const { return m_inputs; }

  CDoubleStatic m_cfStatic;
  CDoubleEdit m_porosityEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnPorosity();
  DECLARE_MESSAGE_MAP()

 private:
  double m_dCf;
  const CVornCase* m_pCase;
  int m_nCorrelation;
  vorn::model::CCorrelationInputs m_inputs;
};

class CCwDodsonStanding : public CPropertyPage {
  DECLARE_DYNAMIC(CCwDodsonStanding)

 public:
  enum { IDD = 198 };
  CCwDodsonStanding(const CVornCase* pCase = nullptr, double pi = 0.0, const vorn::model::CCorrelationInputs& inputs = {});

  BOOL OnApply() override;
  // 1/MMpsi; no value while an input is missing.
  double CalculatedCw() const { return m_dCw; }
  const vorn::model::CCorrelationInputs& Inputs() const { return m_inputs; }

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
  const CVornCase* m_pCase;
  vorn::model::CCorrelationInputs m_inputs;
  bool m_bLoading = false;
};

class CAqfrDataViscBrinePage : public CPropertyPage {
  DECLARE_DYNAMIC(CAqfrDataViscBrinePage)

 public:
  enum { IDD = 197 };
  // mode 1: the correlation gives the viscosity; 0: it is specified (salinity and temperature
  // are then only shown).
  CAqfrDataViscBrinePage(const CVornCase* pCase = nullptr, int mode = 1, const vorn::model::CCorrelationInputs& inputs = {});

  BOOL OnApply() override;
  const vorn::model::CCorrelationInputs& Inputs() const { return m_inputs; }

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

  const CVornCase* m_pCase;
  int m_nMode;
  vorn::model::CCorrelationInputs m_inputs;
  bool m_bLoading = false;
};

namespace vorn::shell {

// The sheets: IDOK when the user pressed OK and every check passed; `inputs` (the opening
// page's pending ones, shown over the case's) then take what was typed. The Cf and Cw ones
// give the calculated value (1/MMpsi). The case is not written.
int RunCfCorrelationSheet(const CVornCase& vornCase, int correlation, vorn::model::CCorrelationInputs& inputs, double& cf);
int RunCwCorrelationSheet(const CVornCase& vornCase, double pi, vorn::model::CCorrelationInputs& inputs, double& cw);
int RunBrineViscositySheet(const CVornCase& vornCase, int mode, vorn::model::CCorrelationInputs& inputs);
// The Cf table: the compressibility page's pending table, or the case's; OK gives it back checked.
int RunCfTableSheet(const CVornCase& vornCase, double pi, std::optional<vorn::model::CCfTableEntry>& table);

}  // namespace vorn::shell
