// The picture a window shows during a drag: taken once, shown frame by frame in place of the
// window's own painting by an event handler pushed in front of the window's.
#include "ui/drag_picture.h"

#include <wx/dcclient.h>
#include <wx/event.h>

#include "gdi/surfaces.h"
#include "paint_support.h"
#include "ui/winuser.h"
#include "window_record.h"

namespace {

wxSize ClientSizeOf(CWnd* wnd) {
  wxWindow* w = wnd ? wnd->GetWxWindow() : nullptr;
  return w ? w->GetClientSize() : wxSize(0, 0);
}

void FillWithBackground(CImageDC& dc, wxWindow* w) {
  if (!w || !dc.HasImage()) return;
  const wxColour colour = w->GetBackgroundColour();
  dc.FillSolidRect(0, 0, dc.Width(), dc.Height(), RGB(colour.Red(), colour.Green(), colour.Blue()));
}

// A picture the window's paint handler can draw into.
class PictureDC : public CImageDC {
 public:
  PictureDC(int width, int height) : CImageDC(width, height) {}
  using CImageDC::CairoContext;
};

}  // namespace

struct CDragPicture::Showing : wxEvtHandler {
  Showing(CWnd* wnd, int width, int height)
      : hWnd(wnd ? wnd->m_hWnd : nullptr), picture(width, height), frame(width, height) {
    Bind(wxEVT_PAINT, &Showing::OnPaint, this);
  }

  ~Showing() override { Uncover(); }

  // From now on the window shows the frames.
  void Cover() {
    if (wxWindow* w = vorn::ui::ToolkitOf(hWnd)) {
      w->PushEventHandler(this);
      covering = true;
    }
  }

  // The window paints itself again.
  void Uncover() {
    wxWindow* w = vorn::ui::ToolkitOf(hWnd);
    if (!covering || !w) return;
    w->RemoveEventHandler(this);
    covering = false;
    w->Refresh(false);
  }

  // The window's paint: the frame, nothing of its own.
  void OnPaint(wxPaintEvent&) {
    wxWindow* w = vorn::ui::ToolkitOf(hWnd);
    if (!w) return;
    wxPaintDC dc(w);
    vorn::ui::CairoOfDC cairo(dc);
    if (!cairo.Get()) return;
    CCairoDC target(cairo.Get(), frame.Width(), frame.Height());
    target.BitBlt(0, 0, frame.Width(), frame.Height(), &frame, 0, 0, SRCCOPY);
  }

  HWND hWnd;
  bool covering = false;
  int frameState = 0;
  PictureDC picture;
  CImageDC frame;
};

CDragPicture::CDragPicture(CWnd* wnd) {
  const wxSize size = ClientSizeOf(wnd);
  m_showing = std::make_unique<Showing>(wnd, size.x, size.y);
  FillWithBackground(m_showing->picture, wnd ? wnd->GetWxWindow() : nullptr);
  // The window paints into the picture as it would paint on the screen.
  if (vorn::ui::WindowRecord* record = vorn::ui::FromHwnd(m_showing->hWnd); record && m_showing->picture.HasImage()) {
    struct _cairo* const painting = record->paintCairo;
    const CRect painted = record->paintRect;
    record->paintCairo = m_showing->picture.CairoContext();
    record->paintRect = CRect(0, 0, size.x, size.y);
    wnd->SendMessage(WM_PAINT);
    if (vorn::ui::WindowRecord* still = vorn::ui::FromHwnd(m_showing->hWnd)) {
      still->paintCairo = painting;
      still->paintRect = painted;
    }
  }
  NewFrame();
  m_showing->Cover();
}

CDragPicture::CDragPicture(CWnd* wnd, const std::function<void(CDC*)>& paint) {
  const wxSize size = ClientSizeOf(wnd);
  m_showing = std::make_unique<Showing>(wnd, size.x, size.y);
  FillWithBackground(m_showing->picture, wnd ? wnd->GetWxWindow() : nullptr);
  const int saved = m_showing->picture.SaveDC();
  paint(&m_showing->picture);
  m_showing->picture.RestoreDC(saved);
  NewFrame();
  m_showing->Cover();
}

CDragPicture::~CDragPicture() = default;

CDC* CDragPicture::NewFrame() {
  CImageDC& frame = m_showing->frame;
  if (m_showing->frameState != 0) frame.RestoreDC(m_showing->frameState);
  frame.BitBlt(0, 0, frame.Width(), frame.Height(), &m_showing->picture, 0, 0, SRCCOPY);
  m_showing->frameState = frame.SaveDC();
  return &frame;
}

void CDragPicture::ShowFrame() {
  if (wxWindow* w = vorn::ui::ToolkitOf(m_showing->hWnd)) {
    w->Refresh(false);
    w->Update();
  }
}

CImageDC& CDragPicture::Picture() const { return m_showing->picture; }
CImageDC& CDragPicture::Frame() const { return m_showing->frame; }
