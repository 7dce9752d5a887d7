// The collecting message sink and the collection that installs it.
#include "model/common/collected_messages.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/messages.h"

namespace vorn::model {
namespace {

class CCollectingSink final : public CMessageSink {
 public:
  struct Entry {
    CString text;
    CString caption;
    UINT type;
  };
  explicit CCollectingSink(CMessageSink& next) : m_Next(next) {}
  int Show(const CString& text, const CString& caption, UINT type) override {
    const bool seen = std::any_of(m_Entries.begin(), m_Entries.end(),
                                  [&](const Entry& e) { return e.text == text && e.caption == caption; });
    if (!seen) m_Entries.push_back({text, caption, type});
    return DefaultAnswer(type);
  }
  void Beep(UINT type) override { m_Next.Beep(type); }
  const std::vector<Entry>& Entries() const { return m_Entries; }

 private:
  CMessageSink& m_Next;
  std::vector<Entry> m_Entries;
};

struct CCollectionRecord {
  std::unique_ptr<CCollectingSink> sink;
  CMessageSink* previous = nullptr;
};

CCollectionRecord& Record() {
  static CCollectionRecord record;
  return record;
}

}  // namespace

CCollectedMessages::CCollectedMessages() : m_bOutermost(!IsCollecting()) {
  if (!m_bOutermost) return;
  CCollectionRecord& record = Record();
  record.sink = std::make_unique<CCollectingSink>(GetMessageSink());
  record.previous = SetMessageSink(record.sink.get());
}

CCollectedMessages::~CCollectedMessages() {
  if (!m_bOutermost) return;
  CCollectionRecord& record = Record();
  SetMessageSink(record.previous);
  const std::unique_ptr<CCollectingSink> sink = std::move(record.sink);
  for (const CCollectingSink::Entry& e : sink->Entries()) MessageBox(e.text, e.caption, e.type);
}

bool CCollectedMessages::IsCollecting() { return Record().sink != nullptr; }

}  // namespace vorn::model
