// Extracting the monthly production and injection history of 1,000 wells of 240 months each
// from an SQLite Data Pool, as the history import does. Goal: under 2 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "dataobjects/pi_history.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/schema.h"
#include "odbc_testing/scratch_database.h"

namespace {

using vorn::odbc::testing::Backend;
using vorn::odbc::testing::CScratchDatabase;

constexpr int kWells = 1000;
constexpr int kMonths = 240;

// Rows made by the database itself: a statement per table instead of half a million inserts.
void FillHistories(CDatabase& db) {
  const CString rows = FormatString(
      "WITH RECURSIVE w(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM w WHERE n < %d), "
      "m(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM m WHERE n < %d) ",
      kWells, kMonths - 1);
  const CString key = "printf('W%04d', w.n)";
  const CString date = "strftime('%Y-%m-%d 00:00:00.000', '2000-01-01', '+' || m.n || ' months')";
  db.ExecuteSQL("INSERT INTO dp_monthly_production " + rows + "SELECT " + key + ", " + date +
                ", 1000 + m.n, 2000 + w.n, 10 FROM w, m");
  db.ExecuteSQL("INSERT INTO dp_monthly_injection " + rows + "SELECT " + key + ", " + date +
                ", 500 + m.n, NULL FROM w, m WHERE m.n % 2 = 0");
}

void BM_ProductionAndInjectionHistoryOf1000WellsSQLite(benchmark::State& state) {
  std::unique_ptr<CScratchDatabase> scratch;
  CDatabaseLink link;
  if (!SetUpDatabases(state, [&] {
        scratch = std::make_unique<CScratchDatabase>(Backend::SQLite);
        CreateSchema(scratch->Db(), DatabaseRole::DataPool);
        FillHistories(scratch->Db());
        auto* pool = new CDatapool;
        scratch->OpenAnother(*pool);
        link.SetDatapool(pool);
        link.LoadDescriptions();
      })) {
    return;
  }
  CDBKeyIDArray ids;
  for (int w = 1; w <= kWells; ++w) {
    const CString key = FormatString("W%04d", w);
    ids.Add(new CDBKeyID(key, "N/A", key, 0, 0));
  }
  CStringArray names;
  for (const char* name : {"OIL", "GAS", "WATER", "WATER_INJ", "GAS_INJ"}) names.Add(name);
  for (auto _ : state) {
    CPIWellArray wells;
    for (int i = 0; i < ids.GetSize(); ++i) {
      auto* well = new CPIHistory;
      well->Set(ids[i]->GetCompletionKey(), "N/A", ids[i]->GetIdentifier(), new CPIDataArray);
      wells.Add(well);
    }
    const int result = link.GetDatapool()->GetPIWellHistoryData(ids, wells, names, 1, nullptr);
    if (result != 0 || wells.GetAt(kWells - 1)->GetDataArray()->GetSize() != kMonths) {
      state.SkipWithError("the histories did not come out whole");
      return;
    }
    benchmark::DoNotOptimize(wells.GetData());
  }
  state.SetItemsProcessed(state.iterations() * kWells);
}

BENCHMARK(BM_ProductionAndInjectionHistoryOf1000WellsSQLite)->Unit(benchmark::kMillisecond);

}  // namespace
