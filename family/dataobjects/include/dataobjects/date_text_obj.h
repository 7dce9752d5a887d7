#pragma once
// A text curve: dated texts of one completion or interval, as the database reads them.
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"
#include "dataobjects/base_data_obj.h"
#include "dataobjects/data_identity.h"

class CDateTextObj : public CBaseDataObj, public CDataIdentity {
  DECLARE_DYNCREATE(CDateTextObj)
 public:
  CDateTextObj() = default;
  CDateTextObj(const CDateTextObj&) = default;
  CDateTextObj& operator=(const CDateTextObj&) = default;

  // Replaces the entries by count dates (Julian day numbers) and the texts of the same index;
  // a missing text is empty.
  void SetDateTextValues(int count, const double* dates, const CStringArray& texts);
  int GetCount() const { return static_cast<int>(m_dates.size()); }
  // DBL_MIN and an empty text outside the entries.
  double GetDate(int index) const;
  CString GetText(int index) const;

  CString GetObjectName() const override { return GetName(); }
  CString GetPrimaryKey() const override { return GetCompletionKey(); }
  CString GetSecondaryKey() const override { return GetZoneCode(); }
  int GetDBKeyType() const override { return GetKeyType(); }
  char GetXType() const { return m_cXType; }
  void SetXType(char type) { m_cXType = type; }
  const CString& GetXIncrementText() const { return m_csXIncrementText; }
  void SetXIncrementText(const CString& text) { m_csXIncrementText = text; }

 private:
  char m_cXType = 'J';
  CString m_csXIncrementText{"N/A"};
  std::vector<double> m_dates;
  std::vector<CString> m_texts;
};
