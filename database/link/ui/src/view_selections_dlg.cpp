#include "link/view_selections_dlg.h"

#include <algorithm>

#include "gdi/dc.h"
#include "selection_lists.h"
#include "ui/msgmap.h"

namespace {
constexpr int kBoxSize = 13;
}

void CCheckMarkList::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = 20; }

void CCheckMarkList::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!dc || static_cast<int>(item->itemID) < 0) return;
  const CRect row(item->rcItem);
  const bool marked = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&row, GetSysColor(COLOR_WINDOW));
  const int x = row.left + 2;
  const int y = row.top + row.Height() / 2 - kBoxSize / 2;
  CPen frame(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
  CPen* old = dc->SelectObject(&frame);
  dc->FillSolidRect(x, y, kBoxSize, kBoxSize, RGB(255, 255, 255));
  dc->MoveTo(x, y);
  dc->LineTo(x + kBoxSize - 1, y);
  dc->LineTo(x + kBoxSize - 1, y + kBoxSize - 1);
  dc->LineTo(x, y + kBoxSize - 1);
  dc->LineTo(x, y);
  if (marked) {
    CPen tick(PS_SOLID, 2, RGB(0, 0, 0));
    dc->SelectObject(&tick);
    dc->MoveTo(x + 3, y + 6);
    dc->LineTo(x + 5, y + 9);
    dc->LineTo(x + 10, y + 3);
  }
  dc->SelectObject(old);
  CString text;
  GetText(static_cast<int>(item->itemID), text);
  CRect area(row);
  area.left = x + kBoxSize + 4;
  const COLORREF previous = dc->SetTextColor(GetSysColor(marked ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  const int mode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  dc->SetBkMode(mode);
  dc->SetTextColor(previous);
  if (item->itemState & ODS_FOCUS) dc->DrawFocusRect(&row);
}

BEGIN_MESSAGE_MAP(CViewSelectionsDlg, CDialog)
  ON_LBN_SELCHANGE(1043, OnSelChangeList)
  ON_BN_CLICKED(101, OnSelectAll)
  ON_BN_CLICKED(1005, OnDeselectAll)
END_MESSAGE_MAP()

CViewSelectionsDlg::CViewSelectionsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CViewSelectionsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 1043, m_SelectionList);
}

BOOL CViewSelectionsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadSelectionListTable();
  CenterWindow();
  return TRUE;
}

void CViewSelectionsDlg::LoadSelectionListTable() {
  m_SelectionList.ResetContent();
  m_Rows.clear();
  if (m_pSelectionList) {
    for (int i = 0; i < m_pSelectionList->GetSize(); ++i) m_Rows.push_back(m_pSelectionList->GetAt(i));
  }
  // By identifier text without regard to case; "SINGLE" first.
  std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const CDBKeyID* a, const CDBKeyID* b) {
    const bool singleA = a->GetIdentifier() == "SINGLE", singleB = b->GetIdentifier() == "SINGLE";
    if (singleA != singleB) return singleA;
    return a->GetIdentifier().CompareNoCase(b->GetIdentifier()) < 0;
  });
  for (const CDBKeyID* id : m_Rows) m_SelectionList.AddString(id->GetIdentifier());
  if (!m_Rows.empty()) m_SelectionList.SelItemRange(TRUE, 0, static_cast<int>(m_Rows.size()) - 1);
  for (size_t row = 0; m_pExcludedList && row < m_Rows.size(); ++row) {
    if (m_pExcludedList->Find(m_Rows[row]) >= 0) m_SelectionList.SetSel(static_cast<int>(row), FALSE);
  }
  ShowCount(*this, 1041, static_cast<int>(m_Rows.size()));
  ShowMarked();
}

void CViewSelectionsDlg::ShowMarked() { ShowCount(*this, 104, m_SelectionList.GetSelCount()); }

void CViewSelectionsDlg::OnSelectAll() {
  if (!m_Rows.empty()) m_SelectionList.SelItemRange(TRUE, 0, static_cast<int>(m_Rows.size()) - 1);
  ShowMarked();
}

void CViewSelectionsDlg::OnDeselectAll() {
  ShowSelectedRows(m_SelectionList, {});
  ShowMarked();
}

void CViewSelectionsDlg::OnOK() {
  if (m_pExcludedList) {
    m_pExcludedList->Clean();
    for (size_t row = 0; row < m_Rows.size(); ++row) {
      if (!m_SelectionList.GetSel(static_cast<int>(row))) m_pExcludedList->Add(new CDBKeyID(m_Rows[row]));
    }
  }
  EndDialog(IDOK);
}
