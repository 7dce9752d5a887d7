#pragma once
// CCasePage, "Data": the name and description of a case (the Case Properties sheet, and the
// last page of the new-project wizard, which it ends).
#include "ui/propsheet.h"

class CVornCase;

class CCasePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCasePage)

 public:
  enum { IDD = 173 };
  explicit CCasePage(CVornCase* pCase = nullptr);

  BOOL OnApply() override;
  BOOL OnSetActive() override;
  BOOL OnWizardFinish() override;

  CString m_strDescription;
  CString m_strName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnModified();
  DECLARE_MESSAGE_MAP()

  CVornCase* m_pCase;
};
