// The tracker's drag: the mouse is captured and a loop of its own runs until the button is
// released (or Escape, the right button or a lost capture cancels). Every move is a frame:
// the window's picture from the start of the drag with the outline over it.
#include <wx/cursor.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "gdi/dc.h"
#include "ui/drag_picture.h"
#include "ui/rect_tracker.h"
#include "ui/wnd.h"
#include "window_record.h"

namespace {

constexpr UINT kHitClient = 1;  // HTCLIENT

// Hears the mouse and the keys of the window for the length of one drag.
class DragLoop : public wxEvtHandler {
 public:
  DragLoop(CRectTracker& tracker, CWnd* wnd, CWnd* clipTo, CDragPicture& picture, int handle, CPoint from,
           BOOL allowInvert)
      : m_tracker(tracker), m_wnd(wnd), m_clipTo(clipTo), m_picture(picture), m_handle(handle), m_from(from),
        m_start(tracker.m_rect), m_allowInvert(allowInvert) {
    Bind(wxEVT_MOTION, &DragLoop::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &DragLoop::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &DragLoop::OnCancel, this);
    Bind(wxEVT_KEY_DOWN, &DragLoop::OnKey, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &DragLoop::OnCaptureLost, this);
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP}) {
      Bind(type, [](wxMouseEvent&) {});  // the window's own handlers hear nothing of the drag
    }
  }

  // TRUE when the drag was completed, FALSE when it was cancelled.
  bool Run() {
    ShowFrame();
    m_loop.Run();
    return m_accepted;
  }

 private:
  void ShowFrame() {
    CDC* frame = m_picture.NewFrame();
    m_tracker.DrawTrackerRect(&m_tracker.m_rect, m_clipTo, frame, m_wnd);
    m_picture.ShowFrame();
  }

  void MoveTo(CPoint at) {
    const CRect before = m_tracker.m_rect;
    m_tracker.DragStep(m_handle, m_start, m_from, at, m_allowInvert);
    if (m_tracker.m_rect != before) ShowFrame();
  }

  void OnMotion(wxMouseEvent& event) {
    if (Ended()) return;
    MoveTo(CPoint(event.GetX(), event.GetY()));
    // A release the window never heard (outside the toolkit's view) ends the drag too.
    if (!wxGetMouseState().LeftIsDown()) End(true);
    if (wxGetKeyState(WXK_ESCAPE)) End(false);
  }

  void OnLeftUp(wxMouseEvent& event) {
    if (Ended()) return;
    MoveTo(CPoint(event.GetX(), event.GetY()));
    End(true);
  }

  void OnCancel(wxMouseEvent&) { End(false); }
  void OnCaptureLost(wxMouseCaptureLostEvent&) { End(false); }

  void OnKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) End(false);
  }

  bool Ended() const { return m_ended; }

  void End(bool accepted) {
    if (m_ended) return;
    m_ended = true;
    m_accepted = accepted;
    if (m_loop.IsRunning()) m_loop.Exit();
  }

  CRectTracker& m_tracker;
  CWnd* m_wnd;
  CWnd* m_clipTo;
  CDragPicture& m_picture;
  int m_handle;
  CPoint m_from;
  CRect m_start;
  BOOL m_allowInvert;
  wxGUIEventLoop m_loop;
  bool m_ended = false;
  bool m_accepted = false;
};

}  // namespace

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  // What HitTest names is what a press drags: a hatched border moves the whole rectangle.
  const int handle = HitTest(point);
  if (handle < 0) return FALSE;
  return TrackHandle(handle, wnd, point, allowInvert, clipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  m_rect.SetRect(point.x, point.y, point.x, point.y);
  return TrackHandle(hitBottomRight, wnd, point, allowInvert, nullptr);
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  wxWindow* window = wnd ? wnd->GetWxWindow() : nullptr;
  if (!window) return FALSE;
  const HWND hWnd = wnd->m_hWnd;
  const CRect original = m_rect;
  bool accepted = false;
  {
    CDragPicture picture(wnd);
    DragLoop loop(*this, wnd, clipTo, picture, handle, point, allowInvert);
    window->PushEventHandler(&loop);
    wnd->SetCapture();
    accepted = loop.Run();
    // The window may have gone during the drag.
    if (vorn::ui::ToolkitOf(hWnd) == window) {
      if (window->HasCapture()) ReleaseCapture();
      window->RemoveEventHandler(&loop);
    }
  }
  if (!accepted) {
    m_rect = original;
    return FALSE;
  }
  if (!allowInvert) m_rect.NormalizeRect();
  return m_rect != original;
}

BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
  wxWindow* window = wnd ? wnd->GetWxWindow() : nullptr;
  if (!window || hitTest != kHitClient) return FALSE;
  const wxPoint at = window->ScreenToClient(wxGetMousePosition());
  const int handle = HitTest(CPoint(at.x, at.y));
  if (handle < 0) return FALSE;
  static constexpr wxStockCursor kCursors[] = {wxCURSOR_SIZENWSE, wxCURSOR_SIZENESW, wxCURSOR_SIZENWSE,
                                               wxCURSOR_SIZENESW, wxCURSOR_SIZENS,   wxCURSOR_SIZEWE,
                                               wxCURSOR_SIZENS,   wxCURSOR_SIZEWE,   wxCURSOR_SIZING};
  window->SetCursor(wxCursor(kCursors[NormalizeHit(handle)]));
  return TRUE;
}
