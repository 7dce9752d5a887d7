#pragma once
// CProjectOptionsPage, "Project Options": the reservoir's name and type, the gas cap, the
// engineer, the units of volumes and time and the start date. It serves the project options
// sheet and, as its first page, the new-project wizard.
#include "controls/typed_edit.h"
#include "ui/propsheet.h"

class CVornDoc;

class CProjectOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CProjectOptionsPage)

 public:
  enum { IDD = 145 };
  explicit CProjectOptionsPage(CVornDoc* pProject = nullptr);

  BOOL OnApply() override;
  // In the wizard: the page stays (-1) when its values cannot be committed.
  LRESULT OnWizardNext() override;

  CDateEdit m_dateEdit;
  CString m_strEngineer;
  CString m_strReservoir;
  int m_nGasCap = 0;
  int m_nVolumeType = -1;
  int m_nReservoirType = -1;
  int m_nTimeType = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnTimeChange();
  void OnTypeChange();
  void OnModified();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Commit();
  void ApplyTypeRule();
  void ApplyTimeRule();

  CVornDoc* m_pProject;
};
