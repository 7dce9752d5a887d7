#pragma once
// Production and injection history of one completion or interval: monthly records of three
// production and two injection values, as the database reads them.
#include "core/cstring.h"
#include "core/no_value.h"
#include "dataobjects/general_array.h"
#include "dates/date.h"

class CPIData : public CObject {
  DECLARE_DYNCREATE(CPIData)
 public:
  static constexpr int kValues = 5;

  CPIData();
  CPIData(const CDate& date, double v1, double v2, double v3, double v4, double v5);
  CPIData(const CPIData& other) = default;
  CPIData& operator=(const CPIData& other);

  void Set(const CDate& date, double v1, double v2, double v3, double v4, double v5);
  const CDate& GetDate() const { return m_Date; }
  // Values 0 to 2 are produced, 3 and 4 injected; DBL_MIN is no data (and outside 0..4).
  double GetValue(int index) const { return index >= 0 && index < kValues ? m_dValues[index] : vorn::kNoValue; }
  void SetValue(int index, double value);

 private:
  CDate m_Date;
  double m_dValues[kValues];
};

// An owning array of monthly records.
class CPIDataArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CPIDataArray)
 public:
  // Null for an index outside the array.
  CPIData* GetAt(int index) const {
    return index >= 0 && index < GetSize() ? static_cast<CPIData*>(CObArray::GetAt(index)) : nullptr;
  }
  int Add(CPIData* data) { return CObArray::Add(data); }
};

// The history of one identifier. It owns the data array handed to it.
class CPIHistory : public CObject {
  DECLARE_DYNCREATE(CPIHistory)
 public:
  CPIHistory() = default;
  CPIHistory(const CPIHistory&) = delete;
  CPIHistory& operator=(const CPIHistory&) = delete;
  ~CPIHistory() override;

  // Keeps the keys and takes over the array (deleting the one it held before).
  void Set(const CString& completionKey, const CString& zoneCode, const CString& identifier, CPIDataArray* data);
  const CString& GetCompletionKey() const { return m_csCompletionKey; }
  const CString& GetZoneCode() const { return m_csZoneCode; }
  const CString& GetIdentifier() const { return m_csIdentifier; }
  CPIDataArray* GetDataArray() const { return m_pData; }

 private:
  CString m_csCompletionKey;
  CString m_csZoneCode{"N/A"};
  CString m_csIdentifier;
  CPIDataArray* m_pData = nullptr;
};

// An owning array of well histories, one per identifier.
class CPIWellArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CPIWellArray)
 public:
  CPIHistory* GetAt(int index) const { return static_cast<CPIHistory*>(CObArray::GetAt(index)); }
  int Add(CPIHistory* history) { return CObArray::Add(history); }
};
