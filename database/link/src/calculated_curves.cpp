// Which calculated curves the selected curves make available, the descriptions of the
// configured curves, and user curves handed to the permanent databases.
#include <array>

#include "controls/stringex.h"
#include "engine/curve_calculation.h"
#include "link_guard.h"

using link_guard::Guarded;
using link_guard::kConfig;

using Info = CPeriodicTableInfoArray;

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
      // The operands in the order the definition names them.
      std::array<bool, curve_calculation::kOperands> selected{};
      for (int t = 0; t < curve_calculation::ShapeOf(operation).operands; ++t) {
        CString operand;
        position = CStringEx::csParseIt(&definition, &operand, ",", position, TRUE);
        selected[t] = !operand.IsEmpty() && names.FindCurveName(operand, keyKind) >= 0;
      }
      if (curve_calculation::Offered(operation, selected)) {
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
