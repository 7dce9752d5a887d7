#pragma once
// CSelectCasePage, "Select Case": the cases of the project; the one chosen becomes the current
// case (hint 5: the outline selects it).
#include "ui/propsheet.h"

class CVornCase;

class CSelectCasePage : public CPropertyPage {
  DECLARE_DYNAMIC(CSelectCasePage)

 public:
  enum { IDD = 200 };
  CSelectCasePage() : CSelectCasePage(nullptr) {}
  explicit CSelectCasePage(CVornCase* pCase);

  BOOL OnApply() override;

 protected:
  BOOL OnInitDialog() override;
  void OnListDoubleClick();
  DECLARE_MESSAGE_MAP()

  CVornCase* m_pCase;
};
