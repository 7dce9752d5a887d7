#pragma once
// CInitFluidInPlacePage, "Data": the case's initial OOIP, gas-cap ratio m and OGIP, as far as
// the reservoir type uses them. The rules and the commit are
// model/dataentry/fluids_page_model.h.
#include "controls/typed_edit.h"
#include "ui/propsheet.h"

class CVornCase;

class CInitFluidInPlacePage : public CPropertyPage {
  DECLARE_DYNAMIC(CInitFluidInPlacePage)

 public:
  enum { IDD = 161 };
  explicit CInitFluidInPlacePage(CVornCase* pCase = nullptr);

  BOOL OnApply() override;

  CDoubleEdit m_ooipEdit;
  CDoubleEdit m_ogipEdit;
  CDoubleEdit m_mRatioEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnModified();
  DECLARE_MESSAGE_MAP()

 private:
  CVornCase* m_pCase;
};
