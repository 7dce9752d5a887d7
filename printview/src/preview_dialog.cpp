// The Preview Options dialog: its exchange, the view list, OK and the Font... button.
#include "printview/preview_dialog.h"

#include <algorithm>

#include "core/messages.h"
#include "core/profile.h"
#include "gdi/deviceinfo.h"
#include "printview/print_view.h"
#include "ui/app.h"
#include "ui/font_dialog.h"

BEGIN_MESSAGE_MAP(CPreviewDialog, CDialog)
  ON_CBN_SELCHANGE(1003, OnSelchangePlacement)
  ON_BN_CLICKED(1000, OnFont)
  ON_EN_CHANGE(1004, OnChangeHeaderText)
  ON_EN_CHANGE(1005, OnChangeFooterText)
END_MESSAGE_MAP()

namespace {

int ScreenDpi() { return GdiScreenInfo().logPixelsY > 0 ? GdiScreenInfo().logPixelsY : 96; }

// The title of the main window's active frame (the main window itself until frames within
// it are tracked), or empty.
CString ActiveFrameTitle() {
  CString title;
  if (CWnd* main = AfxGetMainWnd()) main->GetWindowText(title);
  return title.Left(256);
}

// Copies the owner's view list into a vector, nulls included, in list order.
std::vector<CPrintView*> ViewsOf(CPrintView* owner) {
  std::vector<CPrintView*> views;
  for (int i = 0; i < owner->GetViewListSize(); ++i) views.push_back(GetViewFromIndex(owner->GetViewList(), i));
  return views;
}

}  // namespace

CString FontStyleText(const LOGFONT& font) {
  if (font.lfWeight == 700) return font.lfItalic ? "Bold Italic" : "Bold";
  if (font.lfWeight == 400 && font.lfItalic) return "Italic";
  return "Regular";
}

CPreviewDialog::CPreviewDialog(CPrintView* owner, CWnd* parent)
    : CDialog(IDD, parent), m_strIniFile(GetFamilyIniPath()), m_pOwner(owner) {}

CPreviewDialog::~CPreviewDialog() = default;

CPreviewSettings CPreviewDialog::Settings() const {
  CPreviewSettings s;
  s.footer = m_strFooter;
  s.header = m_strHeader;
  s.placement = m_nPlacement;
  s.border = m_bBorder;
  s.headerFlag = m_bHeader;
  s.footerFlag = m_bFooter;
  s.marginBottom = m_dBottom;
  s.marginLeft = m_dLeft;
  s.marginRight = m_dRight;
  s.marginTop = m_dTop;
  s.fontName = m_strFontName;
  s.pointSize = m_strSize;
  s.style = m_strStyle;
  return s;
}

void CPreviewDialog::SetSettings(const CPreviewSettings& s) {
  m_strFooter = s.footer;
  m_strHeader = s.header;
  m_nPlacement = s.placement;
  m_bBorder = s.border;
  m_bHeader = s.headerFlag;
  m_bFooter = s.footerFlag;
  m_dBottom = s.marginBottom;
  m_dLeft = s.marginLeft;
  m_dRight = s.marginRight;
  m_dTop = s.marginTop;
  m_strFontName = s.fontName;
  m_strSize = s.pointSize;
  m_strStyle = s.style;
}

void CPreviewDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  if (m_pOwner) {
    const LOGFONT& font = m_pOwner->GetLogFont();
    m_strFontName = font.lfFaceName;
    // The point size itself: the font's height is in whatever units the last job left it.
    m_strSize.Format("%d", m_pOwner->GetPointSize());
    m_strStyle = FontStyleText(font);
  }
  DDX_Control(pDX, 1009, m_ctlFooterCheck);
  DDX_Control(pDX, 1005, m_ctlFooterText);
  DDX_Control(pDX, 1004, m_ctlHeaderText);
  DDX_Control(pDX, 1008, m_ctlHeaderCheck);
  DDX_Control(pDX, 1017, m_ctlStyle);
  DDX_Control(pDX, 1018, m_ctlSize);
  DDX_Control(pDX, 1001, m_ctlFontName);
  DDX_Control(pDX, 1016, m_ctlViews);
  DDX_Control(pDX, 1003, m_ctlPlacement);
  DDX_Text(pDX, 1005, m_strFooter);
  DDX_Text(pDX, 1004, m_strHeader);
  DDX_CBIndex(pDX, 1003, m_nPlacement);
  DDX_Check(pDX, 1007, m_bBorder);
  DDX_Text(pDX, 1013, m_dBottom);
  DDV_MinMaxDouble(pDX, m_dBottom, 0, 3);
  DDX_Text(pDX, 1010, m_dLeft);
  DDV_MinMaxDouble(pDX, m_dLeft, 0, 3);
  DDX_Text(pDX, 1012, m_dRight);
  DDV_MinMaxDouble(pDX, m_dRight, 0, 3);
  DDX_Text(pDX, 1011, m_dTop);
  DDV_MinMaxDouble(pDX, m_dTop, 0, 3);
  DDX_Text(pDX, 1001, m_strFontName);
  DDX_Text(pDX, 1018, m_strSize);
  DDX_Text(pDX, 1017, m_strStyle);
  // Shown, the boxes say whether the texts are empty; on OK the boxes decide.
  m_bHeader = m_strHeader.IsEmpty() ? 0 : 1;
  m_bFooter = m_strFooter.IsEmpty() ? 0 : 1;
  DDX_Check(pDX, 1008, m_bHeader);
  DDX_Check(pDX, 1009, m_bFooter);
}

BOOL CPreviewDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetSettings(ReadPreviewSettings(m_strIniFile));
  UpdateData(FALSE);
  FillViewList();
  return TRUE;
}

void CPreviewDialog::FillViewList() {
  m_itemViews.clear();
  if (!m_pOwner) return;
  // Listed alone, the owner is listed at its own position (added when it is not there).
  if (m_nListMode == 0) AddView(m_pOwner->GetViewList(), m_pOwner);
  const std::vector<CPrintView*> views = ViewsOf(m_pOwner);
  if (views.empty()) return;
  m_ctlViews.ResetContent();
  for (int i = 0; i < static_cast<int>(views.size()); ++i) {
    CPrintView* view = views[i];
    const bool listed = m_nListMode == 1 || (m_nListMode == 0 && view == m_pOwner);
    if (!view || !listed) continue;
    CString text;
    if (m_pOwner->GetUseViewNames()) {
      if (i < m_pOwner->GetViewNameArray().GetSize()) text = m_pOwner->GetAtViewName(i);
    } else {
      // The view's own title: its document's unless the view tells itself from the others.
      text = view->GetTitle();
    }
    m_ctlViews.AddString(text);
    m_itemViews.push_back(i);
  }
  const CString title = ActiveFrameTitle();
  DeleteViewList(m_pOwner->GetSelViewList());
  bool matched = false;
  for (int item = 0; item < m_ctlViews.GetCount(); ++item) {
    CString text;
    m_ctlViews.GetText(item, text);
    const bool match = text.Left(title.GetLength()) == title;
    m_ctlViews.SetSel(item, match);
    if (match) {
      AddView(m_pOwner->GetSelViewList(), views[m_itemViews[item]]);
      matched = true;
    }
  }
  if (!matched) {
    for (int item = 0; item < m_ctlViews.GetCount(); ++item) m_ctlViews.SetSel(item, TRUE);
  }
}

void CPreviewDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  std::vector<int> items(static_cast<size_t>(std::max(m_ctlViews.GetCount(), 1)));
  const int count = m_ctlViews.GetSelItems(static_cast<int>(items.size()), items.data());
  const int chosen = std::min(count, kMaxSelectedViews);
  if (chosen <= 0) {
    AfxMessageBox(IDS_NO_VIEWS_SELECTED);
    return;
  }
  items.resize(static_cast<size_t>(count));
  std::sort(items.begin(), items.end());
  items.resize(static_cast<size_t>(chosen));
  if (m_pOwner) {
    DeleteViewList(m_pOwner->GetSelViewList());
    if (m_nPlacement == 3) m_pOwner->DeleteSelRectTrackerArray();
    // Every candidate view has its tracker, so every chosen one has a layout to take.
    m_pOwner->ExtendRectTrackerArray(m_pOwner->GetViewListSize());
    for (int item : items) {
      if (item < 0 || item >= static_cast<int>(m_itemViews.size())) continue;
      const int position = m_itemViews[item];
      CPrintView* view = GetViewFromIndex(m_pOwner->GetViewList(), position);
      if (!view) continue;
      AddView(m_pOwner->GetSelViewList(), view);
      if (m_nPlacement == 3) {
        auto* tracker = new CRectTrackerObject;
        *tracker = *m_pOwner->GetAtRectTracker(position);
        m_pOwner->AddSelRectTracker(tracker);
      }
    }
  }
  WritePreviewSettings(Settings(), m_strIniFile);
  EndDialog(IDOK);
}

void CPreviewDialog::OnSelchangePlacement() { m_nPlacement = m_ctlPlacement.GetCurSel(); }

int CPreviewDialog::FlagOfEdit(CEdit& edit, CButton& check) {
  char line[256] = {};
  const int length = edit.GetLine(0, line, 255);
  const int flag = length > 0 ? 1 : 0;
  check.SetCheck(flag);
  return flag;
}

void CPreviewDialog::OnChangeHeaderText() { m_bHeader = FlagOfEdit(m_ctlHeaderText, m_ctlHeaderCheck); }

void CPreviewDialog::OnChangeFooterText() { m_bFooter = FlagOfEdit(m_ctlFooterText, m_ctlFooterCheck); }

void CPreviewDialog::OnFont() {
  if (!m_pOwner) return;
  LOGFONT font = m_pOwner->GetLogFont();
  font.lfHeight = -MulDiv(m_pOwner->GetPointSize(), ScreenDpi(), 72);
  CFontDialog dialog(&font, CF_BOTH | CF_INITTOLOGFONTSTRUCT, nullptr, this);
  if (dialog.DoModal() != IDOK) return;
  m_bFontChanged = 1;
  dialog.GetCurrentFont(&font);
  m_pOwner->SetLogFont(font);
  m_strFontName = font.lfFaceName;
  m_strSize.Format("%d", dialog.GetSize() / 10);
  m_strStyle = FontStyleText(font);
  m_ctlFontName.SetWindowText(m_strFontName);
  m_ctlStyle.SetWindowText(m_strStyle);
  m_ctlSize.SetWindowText(m_strSize);
  m_pOwner->SetPointSize(dialog.GetSize() / 10);
}
