#pragma once
// Shows, read-only, what the link is connected to: the Data Pool's and the permanent databases'
// data sources, the filters connected to the Data Pool with their counts and times, and the
// rule of identifier texts. "Continue", Escape and the close box all end it with Cancel.
#include "link/connection_info_view.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CDatabaseLink;

class CConnectionInfoDlg : public CDialog {
 public:
  enum { IDD = 103 };
  CConnectionInfoDlg(CDatabaseLink* link, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnContinue() { OnCancel(); }
  DECLARE_MESSAGE_MAP()

 private:
  CDatabaseLink* m_pDatabaseLink;
  CConnectionInfoView m_View;
  CListCtrl m_Grid;
};
