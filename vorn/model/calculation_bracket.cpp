// The calculation bracket: the case's rock data and production curves are prepared, and the
// bottom-water influx tables made, for the outermost bracket; the last one to close frees them.
#include <memory>

#include "model/bottom_water_tables.h"
#include "model/calc_state.h"
#include "model/vorn_case.h"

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

CCalculationBracket::CCalculationBracket(CVornCase& vornCase) : m_Case(vornCase) {
  CBracketRecord& record = BracketRecord();
  if (!record.tables) record.tables = std::make_unique<CBottomWaterTables>();
  ++record.depth;
  m_Case.StartCalculation();
}

CCalculationBracket::~CCalculationBracket() {
  m_Case.EndCalculation();
  CBracketRecord& record = BracketRecord();
  if (--record.depth == 0) record.tables.reset();
}

const CBottomWaterTables* CalculationInfluxTables() { return BracketRecord().tables.get(); }

}  // namespace vorn::model
