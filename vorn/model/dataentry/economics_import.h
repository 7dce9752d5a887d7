#pragma once
// The production history page's import of an economics database's daily table AC_DAILY: the
// oil, gas and water of the chosen property numbers summed by date (CRSAC_DAILY), made running
// cumulatives and turned into history rows for the page's grid. Every property number is a
// bound value; a line with a character no property number has is refused before anything is
// read.
#include <vector>

#include "core/cstring.h"
#include "model/dataentry/production_history_model.h"
#include "odbc/field_exchange.h"
#include "odbc/recordset.h"

class CVornDoc;

namespace vorn::model {

// One date's sums of the chosen properties, as the database gives them.
class CRSAC_DAILY : public CRecordset {
 public:
  explicit CRSAC_DAILY(CDatabase* database);

  CString GetDefaultConnect() override { return "ODBC;"; }
  CString GetDefaultSQL() override { return "[AC_DAILY]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strOil;
  CString m_strGas;
  CString m_strWater;
  DBTIMESTAMP m_date{};
};

struct CDailyVolumes {
  double julian = 0.0;
  double oil = 0.0;
  double gas = 0.0;
  double water = 0.0;
};

// The property numbers of the page's text, one a line: trimmed, empty lines dropped. FALSE,
// with the line, when one holds a character other than letters, digits, blanks and - _ . / #.
BOOL PropertyNumbersOf(const CString& text, CStringArray& numbers, CString& refused);

// The sums by date, in date order; none for no numbers. Database errors are thrown.
std::vector<CDailyVolumes> ReadDailyVolumes(CDatabase& database, const CStringArray& numbers);

// The grid rows after the start row: the running cumulatives in the project's volume units
// (thousands or millions of the daily barrels and Mscf), dated by Julian date in a project of
// dates, by days since the start date otherwise. Injection stays 0.
std::vector<CProductionRow> EconomicsRows(const std::vector<CDailyVolumes>& volumes, const CVornDoc& project);

}  // namespace vorn::model
