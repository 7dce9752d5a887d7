// Which calculated curves the selected curves make available, the descriptions of the
// configured curves, and user curves handed to the permanent databases.
#include <algorithm>
#include <vector>

#include "controls/stringex.h"
#include "engine/curve_calculation.h"
#include "link_guard.h"

using curve_calculation::Slot;
using link_guard::Guarded;
using link_guard::kConfig;

namespace {

using Info = CPeriodicTableInfoArray;

// Whether the selection makes the operation available: `selected` says it of each slot, `last`
// is the slot of the definition's last operand.
bool Offered(int operation, const bool (&selected)[curve_calculation::kSlots], Slot last) {
  using namespace curve_calculation;
  const auto anyOf = [&](std::initializer_list<Slot> slots) {
    return std::any_of(slots.begin(), slots.end(), [&](Slot s) { return selected[s]; });
  };
  const auto anyBut = [&](Slot but) {
    for (int s = A; s < kSlots; ++s) {
      if (s != but && selected[s]) return true;
    }
    return false;
  };
  switch (operation) {
    case Info::kAdd2: case Info::kAdd3: case Info::kAvr1: case Info::kAvr2: case Info::kAvr3: case Info::kCum4:
      return anyOf({A, B, C, D, E});
    case Info::kCum: case Info::kMCum: case Info::kDivC:
      return selected[A];
    case Info::kDiv1: case Info::kGor1: case Info::kGlr1:
      return selected[A] && selected[B];
    case Info::kDiv2: case Info::kGor2: case Info::kGlr2: case Info::kDiv3: case Info::kGlr3:
    case Info::kYld1: case Info::kYld2:
      return selected[A] && anyBut(A);
    case Info::kTGor1: case Info::kTGor2: case Info::kTGlr1: case Info::kTGlr2: case Info::kTGlr3:
      return anyOf({A, B}) && anyOf({C, D, E});
    case Info::kDgr2: case Info::kDgr3:
      return selected[last] && anyBut(last);
    default:
      return false;
  }
}

}  // namespace

int CDatabaseLink::GetCalculatedCurveNamesSelected(CCurveNameArray& names, int keyKind) {
  return Guarded(kConfig, __LINE__, -10, [&] {
    for (int i = 0; i < m_PeriodicInfos.GetSize(); ++i) {
      const CPeriodicTableInfo* info = m_PeriodicInfos.GetAt(i);
      if (info->GetPeriodicDataType() != 'C') continue;
      const CString& name = info->GetDataColumnName();
      const CString definition = m_PeriodicInfos.GetCalculationDefinition(name, keyKind);
      int position = 0;
      const int operation = Info::GetCalculationOperation(definition, position);
      if (operation == Info::kNoCalculation) continue;
      // The operands fill their slots as the calculation reads them.
      const std::vector<Slot> order = curve_calculation::SlotOrder(operation);
      bool selected[curve_calculation::kSlots] = {};
      for (Slot slot : order) {
        CString operand;
        position = CStringEx::csParseIt(&definition, &operand, ",", position, TRUE);
        selected[slot] = !operand.IsEmpty() && names.FindCurveName(operand, keyKind) >= 0;
      }
      if (Offered(operation, selected, order.back())) {
        const int keyType = keyKind == 2 ? info->GetPeriodicTableKey() : keyKind;
        names.AddNewDistinctCurve(name, 'C', keyType, m_PeriodicInfos.GetCurveDescription(name, keyKind), -1);
      }
    }
    return 0;
  });
}

CString CDatabaseLink::GetAvailableCurveDescription(const CString& curveName, int keyKind) {
  return Guarded(kConfig, __LINE__, CString(),
                 [&] { return m_PeriodicInfos.GetCurveDescription(curveName, keyKind); });
}

int CDatabaseLink::WriteUserDefinedDataToDatabase(CCurveObjectArray& curves, IStatusBox* status) {
  if (!IsConnected()) return -40;
  return Guarded(kConfig, __LINE__, -10, [&] {
    int result = -1;
    for (int n = 1; n <= GetNumberOfPermanentDB(); ++n) {
      result = GetPermanentDB(n)->WriteUserDefinedDataToDatabase(curves, status);
    }
    return result;
  });
}
