// The analysis checks (OOIP and OGIP) and the reservoir-data check.
#include "model/checks/completeness_checks.h"

#include "core/messages.h"
#include "model/checks/missing_data_list.h"
#include "model/common/numerics.h"
#include "model/checks/project_kind.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/saturation_rules.h"
#include "vorn_checks_resources.h"

namespace vorn::model {

namespace {

constexpr const char* kOOIPHeader = "The OOIP analysis cannot be performed.  The following data must be entered:\n";

CString MoreInformationHeader(const CVornCase& vornCase) {
  CString header;
  header.LoadString(IDS_MORE_INFORMATION_REQUIRED);
  header.Replace("%1", vornCase.GetName());
  return header;
}

// What an analysis asks of the case beyond its histories.
struct AnalysisNeeds {
  bool oil;    // an OOIP analysis (Bo and m apply), else OGIP
  bool needM;  // the m ratio of a gas-cap project
};

// The list of an analysis check, then the history-consistency step, which fails the check on
// its own even when the list is complete.
BOOL CheckAnalysisData(CVornCase& vornCase, const AnalysisNeeds& needs, const CString& header, int showMessage) {
  CMissingDataList list(header);
  const bool blackOil = IsBlackOilProject();
  if (needs.oil)
    list.AddIf(!blackOil, "This is not an oil reservoir");
  else
    list.AddIf(blackOil, "This is not a gas reservoir");
  list.AddIf(!HasProductionHistory(vornCase), "Production History");
  list.AddIf(!HasPressureHistory(vornCase), "Pressure History");
  AddPVTItems(list, vornCase.GetPVTData(), needs.oil);
  list.AddIf(!CheckReservoirData(vornCase, 0), ReservoirDataItem(vornCase).GetString());
  list.AddIf(needs.oil && needs.needM && HasGasCapProject() && IsMissingEntry(vornCase.GetMRatio()), "mRatio");
  if (!list.IsComplete() && showMessage) list.Show();

  BOOL complete = list.IsComplete() ? TRUE : FALSE;
  if (!IsHistoryConsistent(vornCase)) {
    complete = FALSE;
    if (showMessage) AfxMessageBox(IDS_PRESSURE_BEYOND_PRODUCTION, MB_OK | MB_ICONERROR);
  }
  return complete;
}

}  // namespace

bool IsMissingQuantity(double value) { return !HasValue(value) || value < 0.0 || IsZeroDivisor(value); }

bool IsMissingEntry(double value) { return IsNotEntered(value); }

BOOL HasProductionHistory(const CVornCase& vornCase) { return vornCase.GetProductionArray().GetSize() >= 2; }

BOOL HasPressureHistory(const CVornCase& vornCase) { return vornCase.GetPressureArray().GetSize() >= 2; }

BOOL IsHistoryConsistent(const CVornCase& vornCase) {
  const CPressureArray& pressures = vornCase.GetPressureArray();
  const CProductionArray& production = vornCase.GetProductionArray();
  if (pressures.GetSize() == 0) return TRUE;
  if (production.GetSize() == 0) return FALSE;
  const double lastProduction = production.GetAt(production.GetSize() - 1)->GetTime();
  const double lastPressure = pressures.GetAt(pressures.GetSize() - 1)->GetDate();
  return lastProduction >= lastPressure ? TRUE : FALSE;
}

BOOL CheckOOIPAnalysisData(CVornCase& vornCase, int needM, int showMessage) {
  return CheckAnalysisData(vornCase, {true, needM != 0}, kOOIPHeader, showMessage);
}

BOOL CheckOGIPAnalysisData(CVornCase& vornCase, int showMessage) {
  return CheckAnalysisData(vornCase, {false, false}, MoreInformationHeader(vornCase), showMessage);
}

CString ReservoirDataItem(const CVornCase& vornCase) {
  const CReservoirData& rock = vornCase.GetReservoirData();
  CString item = "Reservoir Data";
  if (const auto broken = BrokenSaturationRule({rock.GetSwo(), rock.GetSog(), rock.GetSwg()})) {
    item += " (" + broken->message + ")";
  }
  return item;
}

BOOL CheckReservoirData(const CVornCase& vornCase, int showMessage) {
  const CReservoirData& rock = vornCase.GetReservoirData();
  const double pi = rock.GetInitialPressure();
  CMissingDataList list(MoreInformationHeader(vornCase));
  list.AddIf(IsMissingQuantity(pi), "Initial Pressure");
  list.AddIf(IsMissingEntry(rock.GetSwo()), "Swo");
  list.AddIf(IsMissingEntry(rock.GetSog()), "Sog");
  list.AddIf(IsMissingEntry(rock.GetSwg()), "Swg");
  list.AddIf(IsMissingEntry(rock.GetCf(pi)), "Cf");
  list.AddIf(IsMissingEntry(rock.GetCw()), "Cw");
  if (!list.IsComplete()) {
    if (showMessage) list.Show();
    return FALSE;
  }
  // Entered, but a saturation that leaves no hydrocarbon would make a term divide by zero.
  if (const auto broken = BrokenSaturationRule({rock.GetSwo(), rock.GetSog(), rock.GetSwg()})) {
    if (showMessage) AfxMessageBox(broken->message, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return TRUE;
}

}  // namespace vorn::model
