// Drop targets on the toolkit's: a window takes the data of every format registered when it
// became a target; its view hears the drag's enter, moves, leave and drop.
#include <memory>

#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/window.h>

#include "text_convert.h"
#include "ui/docview.h"
#include "ui/oledata.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace {

// The ids the system used for registered formats, and how many there are.
constexpr UINT kFirstFormat = 0xC000;

wxDragResult ToolkitResult(DROPEFFECT effect, wxDragResult fallback) {
  if (effect & DROPEFFECT_LINK) return wxDragLink;
  if (effect & DROPEFFECT_MOVE) return wxDragMove;
  if (effect & DROPEFFECT_COPY) return wxDragCopy;
  return fallback;
}

CLIPFORMAT FormatOf(const wxDataFormat& format) {
  if (format.GetType() != wxDF_PRIVATE) return 0;
  const CString name = vorn::ui::FromWx(format.GetId());
  for (UINT id = kFirstFormat;; ++id) {
    const CString registered = GetClipboardFormatName(id);
    if (registered.IsEmpty()) return 0;
    if (registered == name) return id;
  }
}

class ToolkitDropTarget : public wxDropTarget {
 public:
  ToolkitDropTarget(COleDropTarget& owner, CWnd& window) : m_owner(owner), m_window(window) {
    auto composite = std::make_unique<wxDataObjectComposite>();
    for (UINT id = kFirstFormat; !GetClipboardFormatName(id).IsEmpty(); ++id) {
      auto* custom = new wxCustomDataObject(wxDataFormat(vorn::ui::ToWx(GetClipboardFormatName(id))));
      m_formats.emplace_back(id, custom);
      composite->Add(custom);
    }
    m_composite = composite.get();
    SetDataObject(composite.release());
  }

  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult fallback) override {
    COleDataObject offered = Offered();
    const DROPEFFECT effect = m_owner.OnDragEnter(&m_window, &offered, 0, CPoint(x, y));
    return effect == DROPEFFECT_NONE ? wxDragNone : ToolkitResult(effect, fallback);
  }
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult fallback) override {
    COleDataObject offered = Offered();
    const DROPEFFECT effect = m_owner.OnDragOver(&m_window, &offered, 0, CPoint(x, y));
    return effect == DROPEFFECT_NONE ? wxDragNone : ToolkitResult(effect, fallback);
  }
  void OnLeave() override { m_owner.OnDragLeave(&m_window); }
  bool OnDrop(wxCoord, wxCoord) override { return true; }
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult fallback) override {
    if (!GetData()) return wxDragNone;
    COleDataObject data;
    const wxDataFormat received = m_composite->GetReceivedFormat();
    for (const auto& [id, custom] : m_formats) {
      if (custom->GetFormat() != received) continue;
      const auto* bytes = static_cast<const BYTE*>(custom->GetData());
      data.SetData(id, std::vector<BYTE>(bytes, bytes + custom->GetSize()));
    }
    return m_owner.OnDrop(&m_window, &data, ToolkitEffect(fallback), CPoint(x, y)) ? fallback : wxDragNone;
  }

 private:
  static DROPEFFECT ToolkitEffect(wxDragResult result) {
    switch (result) {
      case wxDragCopy: return DROPEFFECT_COPY;
      case wxDragMove: return DROPEFFECT_MOVE;
      case wxDragLink: return DROPEFFECT_LINK;
      default: return DROPEFFECT_NONE;
    }
  }
  // What the drag offers before its data comes: the format the target would take.
  COleDataObject Offered() {
    COleDataObject offered;
    if (const CLIPFORMAT format = FormatOf(GetMatchingPair())) offered.Offer(format);
    return offered;
  }

  COleDropTarget& m_owner;
  CWnd& m_window;
  wxDataObjectComposite* m_composite = nullptr;
  std::vector<std::pair<CLIPFORMAT, wxCustomDataObject*>> m_formats;
};

CView* ViewOf(CWnd* window) { return dynamic_cast<CView*>(window); }

}  // namespace

COleDataObject::COleDataObject(const COleDataSource& source) {
  for (UINT id = kFirstFormat; !GetClipboardFormatName(id).IsEmpty(); ++id) {
    if (const std::vector<BYTE>* data = source.GetCachedData(id)) SetData(id, *data);
  }
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat) const {
  if (m_data.count(cfFormat)) return TRUE;
  for (CLIPFORMAT offered : m_offered) {
    if (offered == cfFormat) return TRUE;
  }
  return FALSE;
}

const std::vector<BYTE>* COleDataObject::GetData(CLIPFORMAT cfFormat) const {
  const auto found = m_data.find(cfFormat);
  return found == m_data.end() ? nullptr : &found->second;
}

void COleDataObject::Offer(CLIPFORMAT cfFormat) { m_offered.push_back(cfFormat); }

void COleDataObject::SetData(CLIPFORMAT cfFormat, std::vector<BYTE> data) { m_data[cfFormat] = std::move(data); }

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd) {
  wxWindow* window = pWnd ? pWnd->GetWxWindow() : nullptr;
  if (!window) return FALSE;
  Revoke();
  m_pWnd = pWnd;
  window->SetDropTarget(new ToolkitDropTarget(*this, *pWnd));
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (m_pWnd && m_pWnd->GetWxWindow()) m_pWnd->GetWxWindow()->SetDropTarget(nullptr);
  m_pWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CView* view = ViewOf(pWnd);
  return view ? view->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CView* view = ViewOf(pWnd);
  return view ? view->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  CView* view = ViewOf(pWnd);
  return view ? view->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

void COleDropTarget::OnDragLeave(CWnd* pWnd) {
  if (CView* view = ViewOf(pWnd)) view->OnDragLeave();
}
