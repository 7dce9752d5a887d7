#include "model/dataentry/economics_import.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "dates/date.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

namespace {

constexpr const char* kAllowedMarks = " -_./#";

bool Allowed(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || (c != '\0' && std::strchr(kAllowedMarks, c));
}

}  // namespace

CRSAC_DAILY::CRSAC_DAILY(CDatabase* database) : CRecordset(database) { m_nFields = 4; }

void CRSAC_DAILY::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "Sum(OIL)", m_strOil, 255);
  RFX_Text(pFX, "Sum(GAS)", m_strGas, 255);
  RFX_Text(pFX, "Sum(WATER)", m_strWater, 255);
  RFX_Date(pFX, "D_DATE", m_date);
}

BOOL PropertyNumbersOf(const CString& text, CStringArray& numbers, CString& refused) {
  numbers.RemoveAll();
  const std::string all = text.str();
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string::npos) end = all.size();
    CString line(all.substr(start, end - start).c_str());
    line.Trim();
    if (!line.IsEmpty()) {
      for (int i = 0; i < line.GetLength(); ++i) {
        if (!Allowed(line[i])) {
          refused = line;
          numbers.RemoveAll();
          return FALSE;
        }
      }
      numbers.Add(line);
    }
    start = end + 1;
  }
  return TRUE;
}

std::vector<CDailyVolumes> ReadDailyVolumes(CDatabase& database, const CStringArray& numbers) {
  std::vector<CDailyVolumes> volumes;
  if (numbers.IsEmpty()) return volumes;
  CRSAC_DAILY records(&database);
  const CString sql = "SELECT Sum(OIL), Sum(GAS), Sum(WATER), D_DATE FROM AC_DAILY WHERE " +
                      records.MakeInClause("PROPNUM", numbers) + " GROUP BY D_DATE ORDER BY D_DATE";
  records.Open(CRecordset::forwardOnly, sql, CRecordset::readOnly);
  for (; !records.IsEOF(); records.MoveNext()) {
    CDailyVolumes day;
    day.julian = MDYToJulian(records.m_date.month, records.m_date.day, records.m_date.year);
    day.oil = std::atof(records.m_strOil.GetString());
    day.gas = std::atof(records.m_strGas.GetString());
    day.water = std::atof(records.m_strWater.GetString());
    volumes.push_back(day);
  }
  records.Close();
  return volumes;
}

std::vector<CProductionRow> EconomicsRows(const std::vector<CDailyVolumes>& volumes, const CVornDoc& project) {
  const int units = project.GetVolumeType();
  const bool dates = project.GetTimeType() == CVornDoc::kDates;
  const double start = project.GetStartDate()->JulianValue();
  std::vector<CProductionRow> rows;
  double oil = 0.0;
  double gas = 0.0;
  double water = 0.0;
  for (const CDailyVolumes& day : volumes) {
    oil += day.oil;
    gas += day.gas;
    water += day.water;
    CProductionRow row;
    row.timeValue = dates ? day.julian : day.julian - start;
    row[EProductionQuantity::kNp] = ImportedVolume(oil, units);
    row[EProductionQuantity::kGp] = ImportedVolume(gas, units);
    row[EProductionQuantity::kWp] = ImportedVolume(water, units);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vorn::model
