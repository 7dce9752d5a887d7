// CListView: a report-style list control as a view; a key pressed in it reaches its parent
// (the view itself, reflected) as LVN_KEYDOWN.
#include <wx/listctrl.h>

#include "ids.h"
#include "keys.h"
#include "ui/imagelist.h"
#include "ui/listview.h"
#include "ui/wndclass.h"
#include "window_record.h"

IMPLEMENT_DYNAMIC(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace vorn::ui {
namespace {

class VornListCtrl : public wxListCtrl {
 public:
  VornListCtrl(wxWindow* parent, int id) : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT) {
    Bind(wxEVT_LIST_KEY_DOWN, &VornListCtrl::OnKeyDown, this);
  }

 private:
  void OnKeyDown(wxListEvent& event) {
    event.Skip();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = event.GetKeyCode();
    WindowRecord* record = FindRecord(this);
    WindowRecord* parent = record ? WinParent(record) : nullptr;
    if (!record || !parent || record->destroyNotified) return;
    NMLVKEYDOWN notify{};
    notify.hdr.hwndFrom = record->Handle();
    notify.hdr.idFrom = static_cast<UINT_PTR>(WxToWinId(GetId()));
    notify.hdr.code = LVN_KEYDOWN;
    notify.wVKey = static_cast<WORD>(VirtualKeyOf(key));
    ::SendMessage(parent->Handle(), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify.hdr));
  }
};

void RegisterListClass() {
  if (IsWindowClassRegistered(WC_LISTVIEW)) return;
  RegisterWindowClass(WC_LISTVIEW, [](wxWindow* parent, int id, DWORD, const CSize&) -> wxWindow* {
    if (!parent) return nullptr;
    auto* list = new VornListCtrl(parent, id);
    RecordOf(list)->toolkitPaints = true;
    return list;
  });
}

}  // namespace
}  // namespace vorn::ui

CListView::~CListView() { m_list.m_hWnd = nullptr; }

CListCtrl& CListView::GetListCtrl() const {
  m_list.m_hWnd = m_hWnd;
  return m_list;
}

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs) {
  vorn::ui::RegisterListClass();
  cs.lpszClass = WC_LISTVIEW;
  return CView::PreCreateWindow(cs);
}

int CListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_list.m_hWnd = m_hWnd;
  return 0;
}

void CListView::OnDestroy() {
  m_list.m_hWnd = nullptr;
  CView::OnDestroy();
}
