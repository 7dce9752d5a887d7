// Production and injection history: the monthly rows of three production and two injection
// curves of each well, merged into one monthly series per well.
#include <memory>
#include <vector>

#include "dataobjects/pi_history.h"
#include "engine/count_records.h"
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/zeb_db.h"
#include "general/status_box.h"

namespace {

constexpr double kMarker = vorn::kNoValue;

// One group of curves (production or injection) of the wells: its record set, kept from well to
// well while the wells' key kind and database stay the same.
class CHistoryGroup {
 public:
  CHistoryGroup(CZebDb& db, CDatabaseLink& link, const CStringArray& names, int firstValue)
      : db_(db), link_(link), names_(names), firstValue_(firstValue) {}

  // Reads the identifier's rows; FALSE when this database keeps no table of the group. With
  // `reuse` the record set of the last well is requeried.
  BOOL Select(const CDBKeyID& id, bool reuse) {
    const int kind = id.GetDBKeyType() == 1 ? 1 : 0;
    if (!reuse || !rec_) {
      rec_.reset();
      CPeriodicTableInfoArray* infos = link_.GetPeriodicTableInfoArray();
      const CString table = infos->GetPeriodicTableName(names_[0], kind, db_.GetDatabaseNum());
      const CString dateKey = infos->GetDateKeyColumnName(names_[0], kind, db_.GetDatabaseNum());
      if (table.IsEmpty() || dateKey.IsEmpty()) return FALSE;
      auto rec = std::make_unique<CPIHistoryDataRec>(const_cast<CStringArray*>(&names_), &db_, "");
      rec->SetTableName(table);
      rec->SetDateColumn(dateKey);
      rec->m_strSort = dateKey;
      rec->m_strFilter = kind == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
      rec->SetParamCount(kind == 1 ? 2 : 1);
      SetKeys(*rec, id);
      rec->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      rec_ = std::move(rec);
      return TRUE;
    }
    SetKeys(*rec_, id);
    rec_->Requery();
    return TRUE;
  }

  // The group's monthly records of the rows, with records of markers for the months between
  // rows; FALSE when the user cancelled.
  BOOL Read(std::vector<CPIData>& records, int dailyRate, IStatusBox* status) {
    // The months between rows are filled within the group only: its first row has none before it.
    double reference = 0;
    for (; !rec_->IsEOF(); rec_->MoveNext()) {
      if (status && status->IsCanceled(FALSE)) return FALSE;
      short year = 0;
      USHORT month = 0;
      rec_->m_Date.GetDateTime(&year, &month, nullptr, nullptr, nullptr, nullptr, nullptr);
      if (rec_->m_Date.IsNull()) continue;
      const CDate date(year, month, 1);
      if (reference != 0) {
        while (CDate::MonthSpan(reference, date.JulianValue()) > 1) {
          reference = CDate::Increment(reference, 'M', 1);
          records.emplace_back(CDate(reference), kMarker, kMarker, kMarker, kMarker, kMarker);
        }
      }
      double v[CPIData::kValues] = {0, 0, 0, 0, 0};
      for (int i = 0; i < names_.GetSize(); ++i) {
        const double value = rec_->m_dValues[static_cast<std::size_t>(i)];
        v[firstValue_ + i] = value == AFX_RFX_DOUBLE_PSEUDO_NULL ? kMarker
                             : dailyRate                        ? value / CDate::DaysInMonth(year, month)
                                                                : value;
      }
      records.emplace_back(date, v[0], v[1], v[2], v[3], v[4]);
      reference = date.JulianValue();
    }
    return TRUE;
  }

  void Reset() { rec_.reset(); }

 private:
  static void SetKeys(CPIHistoryDataRec& rec, const CDBKeyID& id) {
    rec.SetCompletionKeyParam(id.GetCompletionKey());
    rec.SetZoneCodeParam(id.GetZoneCode());
  }

  CZebDb& db_;
  CDatabaseLink& link_;
  const CStringArray& names_;
  int firstValue_;
  std::unique_ptr<CPIHistoryDataRec> rec_;
};

// Merges the two date-ordered lists into the well's own: one record a month, production values
// first, injection values last, markers where a list has no record of the month.
void Merge(const std::vector<CPIData>& production, const std::vector<CPIData>& injection, CPIDataArray& into) {
  std::size_t p = 0, j = 0;
  while (p < production.size() || j < injection.size()) {
    const bool takeProduction = j >= injection.size() || (p < production.size() && production[p].GetDate() <= injection[j].GetDate());
    const bool takeInjection = p >= production.size() || (j < injection.size() && injection[j].GetDate() <= production[p].GetDate());
    const CPIData* prod = takeProduction ? &production[p] : nullptr;
    const CPIData* inj = takeInjection ? &injection[j] : nullptr;
    const CDate& date = prod ? prod->GetDate() : inj->GetDate();
    into.Add(new CPIData(date, prod ? prod->GetValue(0) : kMarker, prod ? prod->GetValue(1) : kMarker,
                         prod ? prod->GetValue(2) : kMarker, inj ? inj->GetValue(3) : kMarker,
                         inj ? inj->GetValue(4) : kMarker));
    if (prod) ++p;
    if (inj) ++j;
  }
}

}  // namespace

int CZebDb::GetPIWellHistoryData(CDBKeyIDArray& ids, CPIWellArray& wells, CStringArray& curveNames, int dailyRate,
                                 IStatusBox* status) {
  if (wells.IsEmpty() || curveNames.GetSize() < 5) return 0;
  CStringArray productionNames, injectionNames;
  for (int i = 0; i < 3; ++i) productionNames.Add(curveNames[i]);
  for (int i = 3; i < 5; ++i) injectionNames.Add(curveNames[i]);
  const int wellCount = wells.GetSize();
  if (status) {
    status->SetPos(0);
    status->SetRange(1, wellCount / 10);
    status->SetStep(1);
    status->StepIt();
    status->UpdateStatusLine("Extracting Prod/Inj Records...", 1);
    status->UpdateStatusLine("Please Wait...", 2);
  }
  int result = 0;
  try {
    CHistoryGroup production(*this, *m_pDatabaseLink, productionNames, 0);
    CHistoryGroup injection(*this, *m_pDatabaseLink, injectionNames, 3);
    int lastKind = -99, lastDatabase = -99;
    for (int w = 0; w < wellCount; ++w) {
      CPIHistory* well = wells.GetAt(w);
      const int found = ids.Find(well->GetCompletionKey(), well->GetZoneCode());
      if (found < 0) continue;
      if (status) {
        if (w % 10 == 0) status->StepIt();
        if (status->IsCanceled(TRUE)) {
          result = kCancelled;
          break;
        }
      }
      const CDBKeyID& id = *ids[found];
      if (id.GetDatabaseNum() == 0 && IsPermanent()) continue;
      const int kind = id.GetDBKeyType() == 1 ? 1 : 0;
      const bool reuse = kind == lastKind && id.GetDatabaseNum() == lastDatabase;
      std::vector<CPIData> produced, injected;
      if (!production.Select(id, reuse) || !injection.Select(id, reuse)) {
        // A group this database keeps no table of: the well gets nothing here, and the next
        // well builds its record sets anew.
        production.Reset();
        injection.Reset();
        lastKind = lastDatabase = -99;
        continue;
      }
      if (!production.Read(produced, dailyRate, status) || !injection.Read(injected, dailyRate, status)) {
        result = kCancelled;
        break;
      }
      lastKind = kind;
      lastDatabase = id.GetDatabaseNum();
      if (!well->GetDataArray()) {
        well->Set(well->GetCompletionKey(), well->GetZoneCode(), well->GetIdentifier(), new CPIDataArray);
      }
      Merge(produced, injected, *well->GetDataArray());
    }
  } catch (CException* e) {
    ReportDBException(e, "CZEBDB2", 2463);
    e->Delete();
    result = kCaughtException;
  }
  if (status) {
    status->SetPos(wellCount / 10);
    status->UpdateStatusLine("Completed Data Extraction...", 1);
    status->UpdateStatusLine(" ", 2);
  }
  return result;
}
