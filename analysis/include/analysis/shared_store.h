#pragma once
// The handle behind every vector and matrix class: one pointer to a reference-counted store.
// A new store has count 0; each handle that takes it adds 1; the last one deletes it.
// Counts are plain integers: handles that share a store must stay on one thread.

namespace Analysis {

template <class TData>
class TSharedStore {
 public:
  TSharedStore() = default;
  explicit TSharedStore(TData* data) { Reset(data); }
  TSharedStore(const TSharedStore& other) { Reset(other.m_pData); }
  TSharedStore& operator=(const TSharedStore& other) {
    Reset(other.m_pData);
    return *this;
  }
  ~TSharedStore() { Reset(nullptr); }

  TData* Get() const { return m_pData; }

  // Takes data (may be null) and lets the old store go; taking the own store changes nothing.
  void Reset(TData* data) {
    if (data == m_pData) return;
    if (data) ++data->m_nRefs;
    if (m_pData && --m_pData->m_nRefs <= 0) delete m_pData;
    m_pData = data;
  }

  // Before a write: a store that other handles share is replaced by a copy of it.
  void PrepareChange() {
    if (!m_pData || m_pData->m_nRefs <= 1) return;
    auto* copy = new TData(*m_pData);
    copy->m_nRefs = 0;
    Reset(copy);
  }

 private:
  TData* m_pData = nullptr;
};

}  // namespace Analysis
