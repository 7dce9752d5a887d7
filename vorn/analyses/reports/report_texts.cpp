#include "analyses/reports/report_texts.h"

#include "controls/double.h"
#include "controls/stringex.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace vorn::analyses {

CString LoadText(UINT id) { return CStringEx::LoadStringS(id); }

CString AxisTitleText(UINT id) {
  CString title = LoadText(id);
  while (!title.IsEmpty() && (title.str().back() == '\n' || title.str().back() == '\r')) title.str().pop_back();
  return title;
}

CString ReportNameOf(UINT id) {
  CString name = LoadText(id);
  name.Replace("%1", LoadText(IDS_REPORT));
  return name;
}

CString FixedText(double value, int decimals) { return CDouble::Format(value, decimals, TRUE, FALSE); }

CString ScientificText(double value, int decimals) { return CDouble::Format(value, decimals, TRUE, TRUE); }

CString UnitText(int volumeKind, bool parentheses) {
  return vorn::model::ProjectVolumeUnit(volumeKind, parentheses ? 1 : 0);
}

}  // namespace vorn::analyses
