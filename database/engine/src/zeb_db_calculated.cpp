// Calculated curves: computed on request from other curves of the same identifier by the
// definition the periodic-table configuration holds for them.
#include <algorithm>

#include "controls/stringex.h"
#include "engine/curve_calculation.h"
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/zeb_db.h"
#include "general/status_box.h"

namespace {

// Marks a calculated curve as being evaluated for as long as the guard lives.
class CCalculating {
 public:
  CCalculating(std::vector<CString>& stack, const CString& name) : stack_(stack) { stack_.push_back(name); }
  ~CCalculating() { stack_.pop_back(); }
  CCalculating(const CCalculating&) = delete;
  CCalculating& operator=(const CCalculating&) = delete;

 private:
  std::vector<CString>& stack_;
};

CString NextToken(const CString& definition, int& position) {
  CString token;
  position = CStringEx::csParseIt(&definition, &token, ",", position, TRUE);
  return token;
}

}  // namespace

int CZebDb::GetCalculatedCurveData(CDBKeyID& id, CCurveName& curveName, CCurveObj& curve) {
  if (curveName.GetName().IsEmpty()) return 0;
  const CString& name = curveName.GetName();
  if (std::find(m_Calculating.begin(), m_Calculating.end(), name) != m_Calculating.end()) {
    // The definition comes back to a curve being calculated: no end to it, so no curve.
    m_bCalculationCycle = true;
    return 0;
  }
  if (m_Calculating.empty()) m_bCalculationCycle = false;
  CCalculating guard(m_Calculating, name);
  const int result = CalculateCurve(id, curveName, curve);
  return m_bCalculationCycle ? 0 : result;
}

int CZebDb::CalculateCurve(CDBKeyID& id, CCurveName& curveName, CCurveObj& curve) {
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  const int keyKind = curveName.GetDBKeyType();
  const CString definition = infos->GetCalculationDefinition(curveName.GetName(), keyKind);
  int position = 0;
  const int operation = CPeriodicTableInfoArray::GetCalculationOperation(definition, position);
  if (operation == CPeriodicTableInfoArray::kNoCalculation) return 0;

  namespace calc = curve_calculation;
  const calc::Shape shape = calc::ShapeOf(operation);
  CString tokens[calc::kOperands];
  for (int t = 0; t < shape.operands; ++t) tokens[t] = NextToken(definition, position);
  if (tokens[calc::a].IsEmpty()) return 0;
  double constant = 1000.0;
  if (operation == CPeriodicTableInfoArray::kDivC) {
    // A missing, unreadable or zero divisor gives no curve rather than a curve of infinities.
    if (!calc::ReadNumber(NextToken(definition, position), constant) || constant == 0) return 0;
  }

  CCurveObj data[calc::kOperands];
  calc::Operands present{};
  bool tried[calc::kOperands] = {};
  auto read = [&](int t) {
    if (tokens[t].IsEmpty() || tried[t]) return;
    tried[t] = true;
    CCurveName operand(tokens[t], infos->GetPeriodicDataType(tokens[t], keyKind), CString(), keyKind,
                       m_nDatabaseNum);
    if (GetCurveData(id, operand, data[t])) present[t] = &data[t];
  };
  // The two operands that must have data first: without either, the others are not read.
  read(shape.gate[0]);
  read(shape.gate[1]);
  if (m_bCalculationCycle || (!present[shape.gate[0]] && !present[shape.gate[1]])) return 0;
  for (int t = 0; t < shape.operands; ++t) read(t);
  if (m_bCalculationCycle) return 0;

  CCurveObj work = curve_calculation::Calculate(operation, present, constant);
  if (work.GetNumPoints() == 0) return 0;
  work.SetName(curveName.GetName());
  work.ReCalcCurveLimits();
  curve = work;
  return 1;
}

int CZebDb::GetCalculatedCurveData(CDBKeyIDArray& ids, CCurveName& curveName, CCurveObjectArray& curves,
                                   IStatusBox* status) {
  if (ids.IsEmpty() || curveName.GetName().IsEmpty()) return 0;
  int result = 0;
  for (int i = 0; i < ids.GetSize(); ++i) {
    CDBKeyID* id = ids[i];
    if (id->GetDatabaseNum() != m_nDatabaseNum) continue;
    CCurveObj work;
    if (GetCalculatedCurveData(*id, curveName, work)) result = 1;
    if (work.GetNumPoints() > 0) {
      work.SetName(curveName.GetName());
      work.ReCalcCurveLimits();
      auto* copy = new CCurveObj(work);
      copy->SetCompletionKey(id->GetCompletionKey());
      copy->SetZoneCode(id->GetZoneCode());
      copy->SetDBKeyType(curveName.GetDBKeyType());
      curves.Add(copy);
    }
    if (status) status->UpdateStatusLine(FormatString("Processed %d out of %d Identifiers...", i, ids.GetSize()), 2);
  }
  return result;
}
