// The bottom-water influx tables and the lookup that blends them by rD.
#include "model/aquifer/bottom_water_tables.h"

#include <cstddef>
#include <iterator>

namespace vorn::model {
namespace {

#include "model/aquifer/data/bottom_water_tables.inc"

constexpr double kZDColumns[7] = {0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};

struct TableData {
  const char* name;
  int rows;
  const double* times;
  const double* values;  // rows x 7, row-major
  bool bounded;
};

template <std::size_t Rows>
constexpr TableData Table(const char* name, const double (&times)[Rows], const double (&values)[Rows][7], bool bounded) {
  return {name, static_cast<int>(Rows), times, &values[0][0], bounded};
}

const TableData& Data(BottomWaterTable which) {
  static const TableData kData[kBottomWaterTableCount] = {
      Table("Bottom Water WD Infinite", kInfiniteTimes, kInfiniteValues, false),
      Table("Bottom Water WD rD 4", kRD4Times, kRD4Values, true),
      Table("Bottom Water WD rD 6", kRD6Times, kRD6Values, true),
      Table("Bottom Water WD rD 8", kRD8Times, kRD8Values, true),
      Table("Bottom Water WD rD 10", kRD10Times, kRD10Values, true),
  };
  return kData[which];
}

// A band of rD between two tabled radii. Until the smaller radius's boundary is felt (its
// table's first tD) the aquifer acts as one without end; until the larger one's is felt it
// lies between the smaller radius and no end; after that between the two radii.
struct RadiusBand {
  double lowerRD;
  double upperRD;
  BottomWaterTable lower;
  BottomWaterTable upper;
  double lowerStart;  // first tD of the lower table
  double upperStart;  // first tD of the upper table
  bool startInclusive;  // the aquifer without end also at exactly lowerStart
};

constexpr RadiusBand kBands[] = {
    {4.0, 6.0, kBottomWaterRD4, kBottomWaterRD6, 2.0, 6.0, true},
    {6.0, 8.0, kBottomWaterRD6, kBottomWaterRD8, 6.0, 9.0, false},
    {8.0, 10.0, kBottomWaterRD8, kBottomWaterRD10, 9.0, 22.0, false},
};

const RadiusBand* BandOf(double rD) {
  if (rD < kBands[0].lowerRD) return nullptr;
  for (const RadiusBand& band : kBands) {
    if (rD <= band.upperRD) return &band;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<CTwoDimArray> CreateBottomWaterTable(BottomWaterTable which) {
  const TableData& data = Data(which);
  auto table = std::make_unique<CTwoDimArray>();
  table->Init(data.rows, data.times, 7, kZDColumns, data.values);
  table->SetArrayName(data.name);
  table->SetRowHdrTxt("tD");
  table->SetColHdrTxt("zD");
  table->SetDataTxt("WD");
  table->SetInterpolRowEnd(!data.bounded);
  return table;
}

CBottomWaterTables::CBottomWaterTables() {
  for (int i = 0; i < kBottomWaterTableCount; ++i) tables_[i] = CreateBottomWaterTable(static_cast<BottomWaterTable>(i));
}

double BottomWaterTableWD(const CTwoDimArray& table, double tD, double zD) {
  if (tD <= 0.0) return 0.0;
  const double first = table.GetRowHdrValue(0);
  if (tD < first) return table.Interpolate(zD, first, nullptr) * tD / first;
  return table.Interpolate(zD, tD, nullptr);
}

double WD_bottom(double tD, double zD, double rD, const CBottomWaterTables& tables) {
  const CTwoDimArray& infinite = tables.Table(kBottomWaterInfinite);
  if (rD > kBands[std::size(kBands) - 1].upperRD) return BottomWaterTableWD(infinite, tD, zD);
  const RadiusBand* band = BandOf(rD);
  if (band == nullptr) return 0.0;
  if (band->startInclusive ? tD <= band->lowerStart : tD < band->lowerStart) return BottomWaterTableWD(infinite, tD, zD);
  if (zD < kBottomWaterMinZD || zD > kBottomWaterMaxZD) return 0.0;
  const CTwoDimArray& upper = tD < band->upperStart ? infinite : tables.Table(band->upper);
  const double a = BottomWaterTableWD(tables.Table(band->lower), tD, zD);
  const double b = BottomWaterTableWD(upper, tD, zD);
  return a + (b - a) * (rD - band->lowerRD) / 2.0;
}

}  // namespace vorn::model
