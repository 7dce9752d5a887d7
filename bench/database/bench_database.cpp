// Reading 100 user-defined curves of 10,000 points each, as the curve import does: one record
// set requeried per identifier. Goal: under 0.5 s for the 100 curves on either database. The
// PostgreSQL case needs the server scripts/bench starts (VORN_TEST_POSTGRES).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "dataobjects/curve_obj.h"
#include "engine/schema.h"
#include "engine/userdef_curve_records.h"
#include "odbc_testing/scratch_database.h"

namespace {

using vorn::odbc::testing::Backend;
using vorn::odbc::testing::CScratchDatabase;

constexpr int kCurves = 100;
constexpr int kPoints = 10000;

CString Key(int i) { return FormatString("W%03d", i); }

std::unique_ptr<CUserDefCrvDataRec> OpenCurve(CDatabase& db, const CString& key) {
  auto rec = std::make_unique<CUserDefCrvDataRec>(&db, "");
  rec->SetTableName("completion_userdef_curves");
  rec->m_strFilter = "completion_key = ? AND curve_name = ?";
  rec->SetParamCount(2);
  rec->SetCompletionKeyParam(key);
  rec->SetCurveNameParam("PRESSURE");
  rec->Open(CRecordset::snapshot);
  return rec;
}

void WriteCurves(CDatabase& db) {
  db.BeginTrans();
  for (int i = 0; i < kCurves; ++i) {
    CCurveObj curve;
    auto* points = new CURVEPOINT[kPoints];
    for (int p = 0; p < kPoints; ++p) points[p] = {1, 2451545.0 + p, 3000.0 - p * 0.01 - i};
    curve.SetCurvePtr(kPoints, points);
    curve.SetName("PRESSURE");
    curve.SetCompletionKey(Key(i));
    OpenCurve(db, Key(i))->WriteCurve(&curve, nullptr);
  }
  db.CommitTrans();
}

void ReadCurves(benchmark::State& state, Backend backend) {
  std::unique_ptr<CScratchDatabase> scratch;
  if (!SetUpDatabases(state, [&] {
        scratch = std::make_unique<CScratchDatabase>(backend);
        CreateSchema(scratch->Db(), DatabaseRole::DataPool);
        WriteCurves(scratch->Db());
      })) {
    return;
  }
  for (auto _ : state) {
    CDBKeyIDArray ids;
    for (int i = 0; i < kCurves; ++i) ids.Add(new CDBKeyID(Key(i), "N/A", Key(i), 0, 0));
    CCurveObjectArray curves;
    int processed = 0, total = kCurves;
    OpenCurve(scratch->Db(), Key(0))->ReadCurves(ids, curves, &processed, &total, nullptr);
    if (curves.GetSize() != kCurves || curves[kCurves - 1]->GetNumPoints() != kPoints) {
      state.SkipWithError("the curves did not read back whole");
      return;
    }
    benchmark::DoNotOptimize(curves.GetData());
    curves.Clean();
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
}

void BM_Read100CurvesOf10000PointsSQLite(benchmark::State& state) { ReadCurves(state, Backend::SQLite); }
void BM_Read100CurvesOf10000PointsPostgreSQL(benchmark::State& state) { ReadCurves(state, Backend::PostgreSQL); }

BENCHMARK(BM_Read100CurvesOf10000PointsSQLite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Read100CurvesOf10000PointsPostgreSQL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
