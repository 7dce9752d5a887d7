#pragma once
// A list of missing items under a header, shown as one error box: "\n\t" and the item per line.
#include "core/cstring.h"

class CPVTData;

namespace vorn::model {

class CMissingDataList {
 public:
  explicit CMissingDataList(const CString& header) : m_csText(header) {}

  void Add(const char* item);
  // Adds the item when the condition holds.
  void AddIf(bool missing, const char* item) {
    if (missing) Add(item);
  }
  bool IsComplete() const { return m_nItems == 0; }
  // The box with the header and every item, with the error icon.
  void Show() const;
  const CString& GetText() const { return m_csText; }

 private:
  CString m_csText;
  int m_nItems = 0;
};

// The PVT items: "PVT Data" for a missing temperature, then Bg, Bo (when needed) and Bw.
void AddPVTItems(CMissingDataList& list, const CPVTData& pvt, bool needBo);

}  // namespace vorn::model
