#include "ui/windc.h"

#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

namespace {

wxSize ClientSizeOf(CWnd* wnd) {
  wxWindow* w = wnd ? wnd->GetWxWindow() : nullptr;
  return w ? w->GetClientSize() : wxSize(0, 0);
}

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  WindowRecord* record = FromHwnd(m_hWnd);
  const wxSize size = ClientSizeOf(pWnd);
  if (record && record->paintCairo) {
    m_attached = AttachCairo(record->paintCairo, CDeviceInfo::Screen(size.x, size.y));
    m_ps.rcPaint = record->paintRect;
  }
  // Outside painting the context draws nowhere but still measures.
  if (!m_attached) CreateCompatibleDC(nullptr);
  m_ps.hdc = m_hDC;
  m_ps.fErase = TRUE;
}

CPaintDC::~CPaintDC() {
  if (m_attached) DetachCairo();
}

CClientDC::CClientDC(CWnd* pWnd)
    : CImageDC(ClientSizeOf(pWnd).x, ClientSizeOf(pWnd).y), m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  if (wxWindow* w = pWnd ? pWnd->GetWxWindow() : nullptr) {
    const wxColour colour = w->GetBackgroundColour();
    const wxSize size = w->GetClientSize();
    if (HasImage()) FillSolidRect(0, 0, size.x, size.y, RGB(colour.Red(), colour.Green(), colour.Blue()));
  }
}
