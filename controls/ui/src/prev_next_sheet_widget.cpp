#include "controls/prev_next_sheet.h"

#include <vector>

IMPLEMENT_DYNAMIC(CPrevNextPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPrevNextPropertySheet, CPropertySheet)
  ON_COMMAND(kaldor::kPrevNextOk, OnOK)
  ON_COMMAND(kaldor::kPrevNextHelp, OnHelp)
  ON_COMMAND(kaldor::kPrevNextPrevious, OnPrev)
  ON_COMMAND(kaldor::kPrevNextNext, OnNext)
  ON_MESSAGE(CPrevNextPropertySheet::kPlacePointer, OnPlacePointer)
END_MESSAGE_MAP()

namespace {

class CSheetPage : public IPrevNextPage {
 public:
  explicit CSheetPage(CPropertyPage& page) : m_page(page) {}
  BOOL HasWindow() const override { return m_page.m_hWnd != nullptr; }
  BOOL OnKillActive() override { return m_page.OnKillActive(); }
  BOOL OnApply() override { return m_page.OnApply(); }

 private:
  CPropertyPage& m_page;
};

// The window rectangle in the sheet's client coordinates.
CRect RectInClient(const CWnd& sheet, const CWnd& control) {
  CRect rect;
  control.GetWindowRect(&rect);
  sheet.ScreenToClient(&rect);
  return rect;
}

}  // namespace

CPrevNextPropertySheet::CPrevNextPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CPrevNextPropertySheet::CPrevNextPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

BOOL CPrevNextPropertySheet::OnInitDialog() {
  const BOOL result = CPropertySheet::OnInitDialog();
  if (!AddPrevNextButtons()) return FALSE;
  // The toolkit knows where the sheet is on screen only once it is shown.
  if (m_nCursorCtrlID != 0) PostMessage(kPlacePointer);
  return result;
}

LRESULT CPrevNextPropertySheet::OnPlacePointer(WPARAM, LPARAM) {
  if (CWnd* target = m_nCursorCtrlID ? GetDlgItem(static_cast<int>(m_nCursorCtrlID)) : nullptr) {
    CRect rect;
    target->GetWindowRect(&rect);
    const CPoint middle = kaldor::PointerTarget(rect);
    SetCursorPos(middle.x, middle.y);
  }
  return 0;
}

BOOL CPrevNextPropertySheet::AddPrevNextButtons() {
  CWnd* tabs = GetTabControl();
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (!tabs || !ok || !cancel) return FALSE;
  kaldor::PrevNextMeasures measures;
  measures.tabControl = RectInClient(*this, *tabs);
  CRect okClient;
  ok->GetClientRect(&okClient);
  measures.okSize = okClient.Size();
  const CRect okRect = RectInClient(*this, *ok);
  measures.okTop = okRect.top;
  measures.okRight = okRect.right;
  measures.cancelLeft = RectInClient(*this, *cancel).left;
  const kaldor::PrevNextButtons places = kaldor::PlacePrevNextButtons(measures);
  constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE;
  m_previous.Create(kaldor::kPreviousCaption, kStyle, places.previous, this, kaldor::kPrevNextPrevious);
  m_next.Create(kaldor::kNextCaption, kStyle, places.next, this, kaldor::kPrevNextNext);
  if (CFont* font = GetFont()) {
    m_previous.SetFont(font);
    m_next.SetFont(font);
  }
  return TRUE;
}

void CPrevNextPropertySheet::Leave(int resultCode) {
  std::vector<CSheetPage> pages;
  pages.reserve(static_cast<size_t>(GetPageCount()));
  for (int i = 0; i < GetPageCount(); ++i) pages.emplace_back(*GetPage(i));
  std::vector<IPrevNextPage*> order;
  for (CSheetPage& page : pages) order.push_back(&page);

  CPrevNextSheetLogic logic(m_psh.nStartPage);
  const std::optional<int> result = logic.Leave(resultCode, order, GetActiveIndex());
  if (!result) return;
  m_psh.nStartPage = logic.GetStartPage();
  EndDialog(*result);
}

void CPrevNextPropertySheet::OnOK() { Leave(kaldor::kPrevNextOk); }
void CPrevNextPropertySheet::OnPrev() { Leave(kaldor::kPrevNextPrevious); }
void CPrevNextPropertySheet::OnNext() { Leave(kaldor::kPrevNextNext); }
