#pragma once
// "Options", the first page of the "PVT Properties" sheet: temperature, standard pressure,
// condensate API, the table-or-correlation choice of each property, the initial saturation,
// and which pages follow it. It owns the sheet's working fluid description and the pages;
// its Apply stores every shown page first and commits only when all of them accepted. The
// rules are model/dataentry/pvt_options_model.h.
#include <memory>
#include <vector>

#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include "model/dataentry/pvt_options_model.h"
#include "model/pvt/pvt_data.h"
#include "shell/sheets/data_page_support.h"
#include "ui/propsheet.h"

class CVornCase;
class CPVTSheetPage;
class CStandingVasquezBeggsPage;

class CPVTOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CPVTOptionsPage)

 public:
  enum { IDD = 141 };
  explicit CPVTOptionsPage(CPropertySheet* sheet = nullptr, CVornCase* vornCase = nullptr);
  ~CPVTOptionsPage() override;

  BOOL OnApply() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  const CPVTData& Working() const { return m_work; }

  CDoubleEdit m_bubblePointEdit;
  CDoubleEdit m_coEdit;
  CStringStatic m_saturationStatic;
  CStringStatic m_remarkStatic;
  CDoubleEdit m_gorEdit;
  CDoubleEdit m_condensateEdit;
  CDoubleEdit m_temperatureEdit;
  CDoubleEdit m_stdPressureEdit;
  int m_nOilIndex = 0;
  int m_nBgZIndex = 0;
  int m_nBwIndex = 0;
  int m_nTpcPpcIndex = 0;
  int m_nCalcBo = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnModified();
  void OnTpcPpcChoice();
  void OnPageChoice();
  void OnOilChoice();
  void OnInitialConditions();
  void OnCalcBo();
  void OnBubblePointChange();
  void OnGORChange();
  DECLARE_MESSAGE_MAP()

 private:
  int ReservoirType() const;
  double Pi() const;
  CPropertyPage* PageOf(const vorn::model::CPVTPageChoice& choice);
  CComboBox* InitialConditionsCombo();
  bool BubblePointGiven();
  void Enable(int id, bool on);
  void Show(int id, bool on);
  void RebuildPages();
  void UpdateCoControls();
  void RefreshInitialConditions(bool stored);
  void ShowSaturation(double saturation, double solutionGOR, double producingGOR);
  vorn::model::CPVTOptionsEntry Entry();
  BOOL Store(bool leaving);

  CPropertySheet* m_pSheet;
  CVornCase* m_pCase;
  CPVTData m_work;
  std::vector<std::unique_ptr<CPVTSheetPage>> m_pages;
  CStandingVasquezBeggsPage* m_pOilCorrelation = nullptr;
  bool m_bUpdating = false;
  // What the page showed when it was filled: a change notice that leaves it so is no edit.
  vorn::shell::CFilledTexts m_filled;
};
