// The handle registry and the wrapper base.
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "gdi/gdiobject.h"
#include "gdidata.h"

namespace vorn::gdi {

namespace {

struct Entry {
  std::shared_ptr<GdiData> data;
  CGdiObject* wrapper = nullptr;
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<const void*, Entry> entries;
};

// Never destroyed, so wrappers that die during exit still find it.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

// Temporary wrappers by handle, per thread, until DeleteTempMap.
std::unordered_map<const void*, std::unique_ptr<CGdiObject>>& TempMap() {
  thread_local std::unordered_map<const void*, std::unique_ptr<CGdiObject>> map;
  return map;
}

std::unique_ptr<CGdiObject> NewWrapperOfKind(GdiKind kind) {
  switch (kind) {
    case GdiKind::Pen: return std::make_unique<CPen>();
    case GdiKind::Brush: return std::make_unique<CBrush>();
    case GdiKind::Font: return std::make_unique<CFont>();
    case GdiKind::Region: return std::make_unique<CRgn>();
    case GdiKind::Bitmap: return std::make_unique<CBitmap>();
  }
  return std::make_unique<CGdiObject>();
}

}  // namespace

void RegisterObject(const std::shared_ptr<GdiData>& data, CGdiObject* wrapper) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  Entry& e = r.entries[data.get()];
  e.data = data;
  if (wrapper) e.wrapper = wrapper;
}

void ForgetObject(const GdiData* data) {
  Registry& r = TheRegistry();
  std::shared_ptr<GdiData> keep;  // released after the lock
  std::lock_guard lock(r.mutex);
  const auto it = r.entries.find(data);
  if (it == r.entries.end()) return;
  keep = std::move(it->second.data);
  r.entries.erase(it);
}

void ForgetWrapper(const GdiData* data, const CGdiObject* wrapper) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const auto it = r.entries.find(data);
  if (it != r.entries.end() && it->second.wrapper == wrapper) it->second.wrapper = nullptr;
}

std::shared_ptr<GdiData> LookupObject(HGDIOBJ handle) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const auto it = r.entries.find(handle);
  return it == r.entries.end() ? nullptr : it->second.data;
}

CGdiObject* PermanentWrapper(const GdiData* data) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const auto it = r.entries.find(data);
  return it == r.entries.end() ? nullptr : it->second.wrapper;
}

}  // namespace vorn::gdi

using namespace vorn::gdi;

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
  if (!handle) return nullptr;
  return WrapperFor(LookupObject(handle));
}

CGdiObject* CGdiObject::WrapperFor(const std::shared_ptr<GdiData>& data) {
  if (!data) return nullptr;
  if (CGdiObject* permanent = PermanentWrapper(data.get())) return permanent;
  auto& temp = TempMap()[data.get()];
  if (!temp || temp->m_data != data) {
    if (temp) {
      temp->m_data.reset();
      temp->m_hObject = nullptr;
    }
    temp = NewWrapperOfKind(data->kind);
    temp->m_data = data;
    temp->m_hObject = data.get();
  }
  return temp.get();
}

void CGdiObject::DeleteTempMap() {
  auto& map = TempMap();
  for (auto& [handle, wrapper] : map) {
    // A temporary wrapper lets go of its object without deleting it.
    wrapper->m_data.reset();
    wrapper->m_hObject = nullptr;
  }
  map.clear();
}

BOOL CGdiObject::Adopt(std::shared_ptr<GdiData> data) {
  DeleteObject();
  if (!data) return FALSE;
  m_data = std::move(data);
  m_hObject = m_data.get();
  RegisterObject(m_data, this);
  return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  std::shared_ptr<GdiData> data = LookupObject(handle);
  if (!data) return FALSE;
  if (m_data == data) return TRUE;
  DeleteObject();
  m_data = std::move(data);
  m_hObject = m_data.get();
  RegisterObject(m_data, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ handle = m_hObject;
  if (m_data) ForgetWrapper(m_data.get(), this);
  m_data.reset();
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_data) return FALSE;
  if (!m_data->stock) {
    ForgetObject(m_data.get());
  } else {
    ForgetWrapper(m_data.get(), this);
  }
  m_data.reset();
  m_hObject = nullptr;
  return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index) {
  CGdiObject* stock = StockObject(index);
  if (!stock) return FALSE;
  DeleteObject();
  m_data = stock->m_data;
  m_hObject = m_data.get();
  return TRUE;
}

int CGdiObject::GetObject(int count, LPVOID buffer) const {
  if (!m_data) return 0;
  auto copy = [&](const void* source, int size) {
    if (!buffer) return size;
    const int n = count < size ? count : size;
    if (n > 0) std::memcpy(buffer, source, static_cast<std::size_t>(n));
    return n;
  };
  switch (m_data->kind) {
    case GdiKind::Pen: {
      const LOGPEN& p = static_cast<const PenData&>(*m_data).pen;
      return copy(&p, sizeof p);
    }
    case GdiKind::Brush: {
      const LOGBRUSH& b = static_cast<const BrushData&>(*m_data).brush;
      return copy(&b, sizeof b);
    }
    case GdiKind::Font: {
      const LOGFONT& f = static_cast<const FontData&>(*m_data).font;
      return copy(&f, sizeof f);
    }
    case GdiKind::Bitmap: {
      const auto& b = static_cast<const BitmapData&>(*m_data);
      const BITMAP info{0, b.Width(), b.Height(), b.Width() * 4, 1, 32, nullptr};
      return copy(&info, sizeof info);
    }
    case GdiKind::Region: return 0;
  }
  return 0;
}

HGDIOBJ GetStockObject(int index) {
  CGdiObject* stock = StockObject(index);
  return stock ? stock->m_hObject : nullptr;
}
