#include "engine_support.h"

#include <ctime>

#include "dates/date.h"
#include "engine/lone_curve_rec.h"
#include "odbc/db_exception.h"

namespace engine {

void RequireOpened(const CODBCRecordSet& recordSet, const char* what) {
  if (!recordSet.IsOpened()) {
    AfxThrowDBException(AFX_SQL_ERROR_CONNECT_FAIL, "08001", CString("The ") + what + " could not be opened.");
  }
}

CString BindEqual(CODBCRecordSet& recordSet, const CString& column, const CString& value) {
  return recordSet.BuildInClause(column, One(value));
}

CStringArray One(const CString& value) {
  CStringArray values;
  values.Add(value);
  return values;
}

CDateTime CurrentMinute() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CDateTime when;
  when.SetDateTime(static_cast<short>(local.tm_year + 1900), static_cast<USHORT>(local.tm_mon + 1),
                   static_cast<USHORT>(local.tm_mday), static_cast<USHORT>(local.tm_hour),
                   static_cast<USHORT>(local.tm_min), 0, 0);
  return when;
}

double FirstOfMonth(const CDateTime& date) {
  short year = 0;
  USHORT month = 0;
  date.GetDateTime(&year, &month, nullptr, nullptr, nullptr, nullptr, nullptr);
  return MDYToJulian(month, 1, year);
}

void SelectPeriodicRows(CLoneCurveRec& rec, const CString& table, const CString& dateKey, const CCurveName& name,
                        const CDBKeyID& id) {
  rec.SetTableName(table);
  rec.SetYColumn(name.GetName());
  rec.SetXColumn(dateKey);
  rec.m_cCurveType = name.GetType();
  rec.m_strFilter = rec.m_strYColumn + " IS NOT NULL AND completion_key = ?";
  rec.SetParamCount(1);
  rec.SetCompletionKeyParam(id.GetCompletionKey());
  if (name.GetDBKeyType() == 1) {
    rec.m_strFilter += " AND zone_code = ?";
    rec.SetParamCount(2);
    rec.SetZoneCodeParam(id.GetZoneCode());
  }
  rec.SetFieldCount(3);
}

}  // namespace engine
