// "Save Results" of the p/z analysis: the OGIP of the line, or under Pi option 2 the initial
// pressure the fits found. A value no fit produced (no line, a slope that counts as zero, kind
// 6 with its water-out line, an estimate never moved by a fit) is shown as "??" with OK only,
// so nothing that is not a number reaches the case or its file.
#include <cmath>

#include "analyses/pz_analysis.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "core/messages.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/case_modified.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/analysis_results.h"
#include "model/common/numerics.h"
#include "model/engine/engine.h"
#include "vorn_checks_resources.h"

namespace {

CString Fixed3(double value) {
  if (!std::isfinite(value)) value = vorn::model::kNoValue;
  return CDouble::Format(value, 3, 1, 0);
}

// The question when the value can be stored, else the same text for information.
bool Confirmed(const CString& text, bool storable) {
  if (!storable) {
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

}  // namespace

BOOL COGIPPoverZ::SaveResults() {
  if (GetCase() == nullptr) return TRUE;
  if (GetCase()->GetPiOption() == CVornCase::kPiFromRegression)
    SaveFittedPi();
  else
    SaveOGIP();
  return TRUE;
}

void COGIPPoverZ::SaveOGIP() {
  CVornCase& vornCase = *GetCase();
  const double ogip = GetOGIP();
  // The p/z line has no aquifer term: a confirmed save sets "U Analysis" to 0.
  const double u = vorn::model::GetAnalysisAquiferU(vornCase, this, kFitKind);
  const CString text =
      FormatString("Save following analysis results\n\rfor case %s?\n\r\n\r%s = %s %s", vornCase.GetName(),
                   CStringEx::LoadStringS(IDS_OGIP).GetString(), Fixed3(ogip).GetString(),
                   vorn::model::ProjectVolumeUnit(CVornDoc::kGasVolume, 1).GetString());
  if (!Confirmed(text, vorn::model::HasValue(ogip))) return;
  vornCase.SetInitialOGIP(ogip);
  vorn::model::StoreAnalysisAquifer(vornCase, u, nullptr);
}

void COGIPPoverZ::SaveFittedPi() {
  CVornCase& vornCase = *GetCase();
  const double pi = GetFittedPi();
  const CString text = FormatString("Save following analysis results\nfor case %s?\n\nPi = %s psi", vornCase.GetName(),
                                    Fixed3(pi).GetString());
  if (!Confirmed(text, vorn::model::HasValue(pi))) return;
  vornCase.GetReservoirData().SetInitialPressure(pi);
  vorn::model::MarkCaseModified(vornCase, 1);
  CPressure* first = vornCase.GetPressureArray().GetAt(0);
  if (first != nullptr && first->GetPressure() != pi) first->SetPressure(pi);
  vornCase.GetPredictionData().GetStepTable().RemoveAll();
  vorn::model::BuildStepTable(vornCase);
  vorn::model::UpdateCaseWindows(vornCase);
}
