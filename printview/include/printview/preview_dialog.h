#pragma once
// The Preview Options dialog (template 132 of this library): which views go on paper, how
// they are laid out, frame, margins, header and footer and their font. It keeps its settings
// in the "PreviewSettings" section of its INI file and hands them back to its owner view.
//
// The list box shows the owner alone (list mode 0) or every view of the owner's view list
// (list mode 1); each item keeps the position in the view list of the view it shows, so the
// item chosen is the view printed.
#include <vector>

#include "printview/preview_settings.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CPrintView;

constexpr UINT IDD_PREVIEW_OPTIONS = 132;
constexpr UINT IDS_NO_VIEWS_SELECTED = 10000;
// At most this many chosen views are taken.
constexpr int kMaxSelectedViews = 256;

class CPreviewDialog : public CDialog {
 public:
  enum { IDD = IDD_PREVIEW_OPTIONS };
  CPreviewDialog(CPrintView* owner, CWnd* parent);
  ~CPreviewDialog() override;

  // The values the dialog shows and returns (the INI file's replace them when it opens).
  CString m_strFooter;
  CString m_strHeader;
  int m_nPlacement = -1;
  int m_bBorder = 0;
  int m_bFooter = 0;
  int m_bHeader = 0;
  double m_dBottom = 0;
  double m_dLeft = 0;
  double m_dRight = 0;
  double m_dTop = 0;
  CString m_strFontName;
  CString m_strSize;
  CString m_strStyle;
  // The family INI file unless the caller names another.
  CString m_strIniFile;
  int m_nListMode = 0;
  int m_bFontChanged = 0;

  // The settings as the INI file keeps them, and back.
  CPreviewSettings Settings() const;
  void SetSettings(const CPreviewSettings& settings);
  // The view-list position of each list box item.
  const std::vector<int>& ItemViews() const { return m_itemViews; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangePlacement();
  void OnFont();
  void OnChangeHeaderText();
  void OnChangeFooterText();
  DECLARE_MESSAGE_MAP()

 private:
  void FillViewList();
  // The flag of a text edit: 1 when its first line is not empty; the check box follows it.
  int FlagOfEdit(CEdit& edit, CButton& check);

  CButton m_ctlFooterCheck;
  CEdit m_ctlFooterText;
  CEdit m_ctlHeaderText;
  CButton m_ctlHeaderCheck;
  CStatic m_ctlStyle;
  CStatic m_ctlSize;
  CStatic m_ctlFontName;
  CListBox m_ctlViews;
  CComboBox m_ctlPlacement;
  CPrintView* m_pOwner;
  std::vector<int> m_itemViews;
};

// The style text of a font: "Bold", "Bold Italic", "Italic" or "Regular".
CString FontStyleText(const LOGFONT& font);
