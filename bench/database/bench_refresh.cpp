// Refreshing the Data Pool's copy of the permanent identifiers from two SQLite permanent
// databases of 10,000 completions each, their identifier texts built of well name, status and
// type, as a refresh after a load does. Goal: under 5 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/schema.h"
#include "odbc_testing/scratch_database.h"

namespace {

using vorn::odbc::testing::Backend;
using vorn::odbc::testing::CScratchDatabase;

constexpr int kWells = 10000;

// Rows made by the database itself: one statement instead of ten thousand inserts.
void FillWells(CDatabase& db, const char* prefix) {
  db.ExecuteSQL(FormatString("WITH RECURSIVE w(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM w WHERE n < %d) "
                             "INSERT INTO well_info SELECT printf('%s%%05d', w.n), "
                             "CASE w.n %% 2 WHEN 0 THEN 'NORTH' ELSE 'SOUTH' END, printf('Well %s%%d', w.n), NULL, "
                             "CASE w.n %% 3 WHEN 0 THEN 'SI' ELSE 'PR' END, 'OIL', NULL FROM w",
                             kWells, prefix, prefix));
}

void Configure(CInstallationConfig& c) {
  c.wellInfoTable = "well_info";
  c.intervalInfoTable = "interval_info";
  c.filterColumn = "field_code";
  c.completionUserDefTable = "completion_userdef_curves";
  c.intervalUserDefTable = "interval_userdef_curves";
  c.completionPIXRefTable = "completion_pidata_xref";
  c.intervalPIXRefTable = "interval_pidata_xref";
  c.intervalTables = c.userDefTables = c.piXRefTables = c.localNamesInWellInfo = TRUE;
}

// The link keeps owning the databases the view lists.
struct CPermanentView {
  CPermDbArray dbs;
  ~CPermanentView() { dbs.RemoveAll(); }
};

void BM_RefreshFromTwoPermanentDatabasesOf10000IdentifiersSQLite(benchmark::State& state) {
  std::unique_ptr<CScratchDatabase> pool, first, second;
  CDatabaseLink link;
  CPermanentView view;
  CStringArray codes;
  codes.Add("NORTH");
  codes.Add("SOUTH");
  if (!SetUpDatabases(state, [&] {
        pool = std::make_unique<CScratchDatabase>(Backend::SQLite);
        CreateSchema(pool->Db(), DatabaseRole::DataPool);
        auto* datapool = new CDatapool;
        pool->OpenAnother(*datapool);
        link.SetDatapool(datapool);
        for (const auto& [scratch, prefix] : {std::pair{&first, "A"}, std::pair{&second, "B"}}) {
          *scratch = std::make_unique<CScratchDatabase>(Backend::SQLite);
          CScratchDatabase& permanent = **scratch;
          CreateSchema(permanent.Db(), DatabaseRole::Permanent);
          FillWells(permanent.Db(), prefix);
          auto* db = new CPermanentDb;
          permanent.OpenAnother(*db);
          link.AddPermanentDB(db);
          view.dbs.Add(db);
        }
        Configure(link.GetConfig());
        link.SetFilterCodeList(codes);
        link.LoadDescriptions();
      })) {
    return;
  }
  CString column = "field_code";
  for (auto _ : state) {
    if (link.GetDatapool()->RefreshDBKeyID(&view.dbs, &column, codes, nullptr) != 0) {
      state.SkipWithError("the refresh failed");
      return;
    }
  }
  if (pool->Query("SELECT count(*) FROM perm_dbkeys") != std::vector<std::vector<std::string>>{{"20000"}}) {
    state.SkipWithError("the refresh did not store every identifier");
  }
  state.SetItemsProcessed(state.iterations() * 2 * kWells);
}

BENCHMARK(BM_RefreshFromTwoPermanentDatabasesOf10000IdentifiersSQLite)->Unit(benchmark::kMillisecond);

}  // namespace
