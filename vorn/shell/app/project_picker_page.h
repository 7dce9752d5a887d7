#pragma once
// CProjectPickerPage, "Select Project": a new project, or an existing one from the recent files
// ("Other" first: the file dialog).
#include "ui/propsheet.h"

class CProjectPickerPage : public CPropertyPage {
  DECLARE_DYNAMIC(CProjectPickerPage)

 public:
  enum { IDD = 180 };
  enum EChoice { kCreateNew = 0, kOpenExisting = 1 };
  CProjectPickerPage();

  BOOL OnApply() override;
  int GetChoice() const { return m_nChoice; }
  // The recent file picked; empty for "Other" (and for a new project).
  const CString& GetPickedPath() const { return m_strPath; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Once on screen, the picker goes in front of the main window that came up with it.
  LRESULT OnShown(WPARAM, LPARAM);
  void OnCreateNew();
  void OnOpenExisting();
  void OnListDoubleClick();
  DECLARE_MESSAGE_MAP()

  int m_nChoice = kOpenExisting;
  CString m_strPath;
};
