#include "ui/oledata.h"

#include <memory>

#include <wx/app.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>

#include "text_convert.h"
#include "ui/app.h"
#include "ui/wnd.h"

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// Registered formats get ids from the range the system used for them.
constexpr UINT kFirstFormat = 0xC000;

std::vector<CString>& Formats() {
  static std::vector<CString> formats;
  return formats;
}

}  // namespace

UINT RegisterClipboardFormat(LPCTSTR lpszFormat) {
  if (!lpszFormat || !*lpszFormat) return 0;
  std::vector<CString>& formats = Formats();
  for (size_t i = 0; i < formats.size(); ++i) {
    if (formats[i].CompareNoCase(lpszFormat) == 0) return kFirstFormat + static_cast<UINT>(i);
  }
  formats.emplace_back(lpszFormat);
  return kFirstFormat + static_cast<UINT>(formats.size() - 1);
}

CString GetClipboardFormatName(UINT format) {
  const std::vector<CString>& formats = Formats();
  if (format < kFirstFormat || format - kFirstFormat >= formats.size()) return CString();
  return formats[format - kFirstFormat];
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, std::vector<BYTE> data) { m_data[cfFormat] = std::move(data); }

const std::vector<BYTE>* COleDataSource::GetCachedData(CLIPFORMAT cfFormat) const {
  const auto found = m_data.find(cfFormat);
  return found == m_data.end() ? nullptr : &found->second;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, CWnd* pSource) {
  if (m_data.empty() || !wxTheApp) return DROPEFFECT_NONE;
  auto composite = std::make_unique<wxDataObjectComposite>();
  for (const auto& [format, bytes] : m_data) {
    const CString name = GetClipboardFormatName(format);
    if (name.IsEmpty()) continue;
    auto* data = new wxCustomDataObject(wxDataFormat(vorn::ui::ToWx(name)));
    data->SetData(bytes.size(), bytes.data());
    composite->Add(data);
  }
  wxWindow* window = pSource ? pSource->GetWxWindow() : nullptr;
  wxDropSource source(*composite, window);
  const int flags = (dwEffects & DROPEFFECT_MOVE) ? wxDrag_AllowMove : wxDrag_CopyOnly;
  switch (source.DoDragDrop(flags)) {
    case wxDragCopy:
      return DROPEFFECT_COPY;
    case wxDragMove:
      return DROPEFFECT_MOVE;
    case wxDragLink:
      return DROPEFFECT_LINK;
    default:
      return DROPEFFECT_NONE;
  }
}
