// The calculation bracket: the case prepares its rock data and production curves and holds the
// bottom-water influx tables, made by the outermost bracket and freed by the last to close.
#include <memory>

#include "model/aquifer/bottom_water_tables.h"
#include "model/engine/calc_state.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

struct CBracketRecord {
  int depth = 0;
  std::unique_ptr<CBottomWaterTables> tables;
};

CBracketRecord& BracketRecord() {
  static CBracketRecord record;
  return record;
}

}  // namespace

void HoldInfluxTables() {
  CBracketRecord& record = BracketRecord();
  if (!record.tables) record.tables = std::make_unique<CBottomWaterTables>();
  ++record.depth;
}

void ReleaseInfluxTables() {
  CBracketRecord& record = BracketRecord();
  if (record.depth > 0 && --record.depth == 0) record.tables.reset();
}

CCalculationBracket::CCalculationBracket(CVornCase& vornCase) : m_Case(vornCase) { m_Case.StartCalculation(); }

CCalculationBracket::~CCalculationBracket() { m_Case.EndCalculation(); }

const CBottomWaterTables* CalculationInfluxTables() { return BracketRecord().tables.get(); }

}  // namespace vorn::model
