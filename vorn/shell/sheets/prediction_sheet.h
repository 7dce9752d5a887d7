#pragma once
// "Review / Predict Performance": the options page (history, prediction and its period) and
// the analysis pages the plot kind and the options call for. OK and Apply read every page,
// check them all and the case's data, and only then write the case.
#include "model/commands/analysis_options_shell.h"
#include "model/dataentry/prediction_sheet_model.h"
#include "shell/sheets/prediction_pages.h"
#include "ui/propsheet.h"

class CVornCase;
class CPredictionOptionsPage;

class CPredictionSheet : public CPropertySheet {
  DECLARE_DYNAMIC(CPredictionSheet)

 public:
  CPredictionSheet(CVornCase* pCase, UINT nIDCaption, int kind, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  CPredictionSheet(CVornCase* pCase, LPCTSTR pszCaption, int kind, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  int GetKind() const { return m_nKind; }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  enum class ECommit { kDone, kStay, kCancelled };
  // Reads and checks every page that has a window (the options page always), then commits.
  ECommit Commit();

  CVornCase* m_pCase;
  int m_nKind;
};

// The analysis pages, in the order the sheet shows them.
struct CPredictionAnalysisPages {
  CPredictionAquiferDataPage* aquiferData = nullptr;
  CPredictionGasCapProdPage* gasCap = nullptr;
  CPredictionWORPage* wor = nullptr;
  CPredictionRPVsRPage* pressure = nullptr;
  CPredictionRVsIIPage* dhpvi = nullptr;
  CPredictionAGCSVsTPage* sweep = nullptr;
};

class CPredictionOptionsPage : public CPropertyPage, public IPredictionSheetPage {
  DECLARE_DYNAMIC(CPredictionOptionsPage)

 public:
  enum { IDD = 208 };
  CPredictionOptionsPage(CVornCase* pCase = nullptr, CPropertySheet* pSheet = nullptr, const CPredictionAnalysisPages& pages = {},
                         int kind = 0);

  // Set by the opener before the sheet runs.
  void SetInputs(const vorn::model::CPredictionOptionsInputs& inputs) { m_inputs = inputs; }

  BOOL ReadPage() override;
  const vorn::model::IPredictionPageEdit& Edit() const override { return m_edit; }
  BOOL OnApply() override { return TRUE; }
  const vorn::model::CPredictionPeriod& Period() const { return m_period; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnHistory();
  void OnPredictions();
  void OnEdited();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyEnabling();
  void ApplyPageSet();

  vorn::model::CPredictionOptionsInputs m_inputs;
  vorn::model::CPredictionPeriod m_period;
  // The duration as the edit was given it, to tell an edited duration from the shown one.
  CString m_strShownDuration;
  vorn::model::CPredictionPeriodEdit m_edit{{}};
  CVornCase* m_pCase;
  CPropertySheet* m_pSheet;
  CPredictionAnalysisPages m_pages;
  int m_nKind;
};

namespace vorn::shell {

// The sheet of the request over the case; IDOK once the case took its values, else IDCANCEL.
int RunPredictionSheet(CVornCase& vornCase, const vorn::model::CPredictionSheetRequest& request);

}  // namespace vorn::shell
