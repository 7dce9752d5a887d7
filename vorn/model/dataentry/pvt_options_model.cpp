#include "model/dataentry/pvt_options_model.h"

#include <cmath>

#include "controls/stringex.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/missing_value.h"
#include "model/pvt/pvt_data.h"

namespace vorn::model {

namespace {

constexpr unsigned kOilUndersaturatedText = 2364;
constexpr unsigned kOilSaturatedText = 2365;
constexpr unsigned kGasUndersaturatedText = 2368;
constexpr unsigned kGasSaturatedText = 2369;
constexpr unsigned kNeedBubblePointText = 3103;
constexpr unsigned kBubblePointAbovePiText = 3113;
constexpr unsigned kSolutionGORText = 3114;
constexpr unsigned kGORGreaterText = 3115;
constexpr unsigned kGOREqualText = 3116;
constexpr double kPerMMpsi = 1000000.0;

CString Text(unsigned id) { return CStringEx::LoadStringS(id); }

// The state of a fluid against its saturation pressure: under, at or (for oil) above it.
CString StateText(double pi, double saturation, unsigned under, unsigned at, unsigned above) {
  if (saturation < pi) return Text(under);
  if (saturation == pi) return Text(at);
  return above ? Text(above) : CString();
}

}  // namespace

int OilChoiceIndex(int oilFVFCor) { return oilFVFCor + 2; }
int OilFVFCorOfIndex(int index) { return index - 2; }

int RsPbCorOf(int oilFVFCor) {
  switch (oilFVFCor) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 3;
    case 3: return 4;
    case -2: return -2;
    case -1: return -1;
    default: return 0;
  }
}

int ZFacChoiceIndex(int zFacCor) { return zFacCor == ZFAC_TABLE ? 0 : 1; }
int ZFacCorOfIndex(int index) { return index == 1 ? ZFAC_DRANCHUK_ABOU_KASSEM : ZFAC_TABLE; }
int WtrFVFChoiceIndex(int wtrFVFCor) { return wtrFVFCor == -1 ? 0 : 1; }
int WtrFVFCorOfIndex(int index) { return index == 1 ? 1 : -1; }

int GasTypeIndex(int gasType) {
  if (gasType == GAS_COMPOSITION) return 2;
  if (gasType == GAS_STORED_TCPC) return 0;
  return 1;
}

int GasTypeOfIndex(int index, int currentGasType) {
  if (index == 0) return GAS_STORED_TCPC;
  if (index == 2) return GAS_COMPOSITION;
  return currentGasType >= GAS_GRAVITY_LINEAR && currentGasType <= GAS_GRAVITY_NATURAL ? currentGasType
                                                                                        : GAS_GRAVITY_LINEAR;
}

std::vector<CPVTPageChoice> PVTPageSet(int reservoirType, int oilIndex, int bgZIndex, int tpcPpcIndex, int bwIndex) {
  std::vector<CPVTPageChoice> pages;
  if (reservoirType == CVornDoc::kRetrogradeGas || bgZIndex == 0) {
    pages.push_back({EPVTPage::kGasTable});
  } else {
    static constexpr EPVTPage kTpcPpcPages[] = {EPVTPage::kGasSpecify, EPVTPage::kGasGravity, EPVTPage::kGasComposition};
    if (tpcPpcIndex >= 0 && tpcPpcIndex <= 2) pages.push_back({kTpcPpcPages[tpcPpcIndex]});
  }
  if (reservoirType == CVornDoc::kBlackOil) {
    switch (OilFVFCorOfIndex(oilIndex)) {
      case OILFVF_VASQUEZ_BEGGS: pages.push_back({EPVTPage::kOilCorrelation, true}); break;
      case OILFVF_STANDING: pages.push_back({EPVTPage::kOilCorrelation, false}); break;
      case OILFVF_FLASH_DIFF_TABLE: pages.push_back({EPVTPage::kOilFlashDiff}); break;
      case OILFVF_TABLE: pages.push_back({EPVTPage::kOilTable}); break;
      default: break;
    }
  }
  pages.push_back({bwIndex == 0 ? EPVTPage::kWaterTable : EPVTPage::kWaterCorrelation});
  return pages;
}

int InitialConditionsSelection(int specOilCond, int items) {
  return specOilCond >= 0 && specOilCond < items ? specOilCond : 0;
}

CSaturationTexts SaturationTexts(int reservoirType, bool oilTable, double pi, double saturationPressure,
                                 double solutionGOR, double producingGOR) {
  CSaturationTexts texts;
  switch (reservoirType) {
    case CVornDoc::kBlackOil:
      if (!IsMissingOrZero(saturationPressure)) {
        texts.state = StateText(pi, saturationPressure, kOilUndersaturatedText, kOilSaturatedText,
                                kBubblePointAbovePiText);
      }
      if (!oilTable && !IsMissingOrZero(producingGOR) && !IsMissing(solutionGOR)) {
        texts.remark.Format(Text(kSolutionGORText).GetString(), solutionGOR);
        texts.remark += Text(producingGOR > solutionGOR ? kGORGreaterText : kGOREqualText);
      }
      break;
    case CVornDoc::kRetrogradeGas:
      if (!IsMissing(saturationPressure) && saturationPressure <= pi) {
        texts.state = StateText(pi, saturationPressure, kGasUndersaturatedText, kGasSaturatedText, 0);
      }
      break;
    case CVornDoc::kWetGas: break;
    default: texts.unchanged = true; break;
  }
  return texts;
}

double SolutionGORAt(CPVTData& pvt, int oilFVFCor, double pressure) {
  if (IsMissingOrZero(pressure)) return vorn::kNoValue;
  const int rsPb = RsPbCorOf(oilFVFCor);
  const double rs = pvt.GetRsByCorrelation(rsPb, rsPb, pressure);
  return vorn::HasValue(rs) ? rs : vorn::kNoValue;
}

double BubblePointForGOR(CPVTData& pvt, int oilFVFCor, double gor, double pi) {
  if (oilFVFCor < 0 || IsMissingOrZero(gor)) return vorn::kNoValue;
  const double rsMax = SolutionGORAt(pvt, oilFVFCor, pi);
  if (vorn::HasValue(rsMax) && gor > rsMax) return pi;
  const double pb = pvt.GetPbForGOR(RsPbCorOf(oilFVFCor), gor);
  return vorn::HasValue(pb) ? std::round(pb) : vorn::kNoValue;
}

CPageCommit CheckOptions(int reservoirType, const CPVTOptionsEntry& entry, double pi, bool leaving) {
  if (leaving && reservoirType == CVornDoc::kBlackOil && IsMissing(entry.bubblePoint)) {
    return CPageCommit::Refused(Text(kNeedBubblePointText), kBubblePointEdit);
  }
  if (!IsMissing(entry.bubblePoint) && entry.bubblePoint > pi) {
    return CPageCommit::Refused(Text(kBubblePointAbovePiText), kBubblePointEdit);
  }
  return CPageCommit::Done();
}

CPageCommit StoreOptions(CPVTData& work, int reservoirType, const CPVTOptionsEntry& entry, double pi, bool leaving) {
  if (CPageCommit check = CheckOptions(reservoirType, entry, pi, leaving); !check.committed) return check;
  const int oilFVFCor = OilFVFCorOfIndex(entry.oilIndex);
  work.SetWtrFVFCor(static_cast<WTR_FVF_COR>(WtrFVFCorOfIndex(entry.bwIndex)));
  work.SetZFacCor(static_cast<ZFAC_COR>(reservoirType == CVornDoc::kRetrogradeGas ? ZFAC_TABLE
                                                                                  : ZFacCorOfIndex(entry.bgZIndex)));
  work.SetOilFVFCor(static_cast<OIL_FVF_COR>(oilFVFCor));
  work.SetRsPbCor(static_cast<RS_PB_COR>(RsPbCorOf(oilFVFCor)));
  if (reservoirType == CVornDoc::kWetGas || reservoirType == CVornDoc::kRetrogradeGas) {
    work.SetCondensateGravity(IsMissing(entry.condensateAPI) ? -1.0 : entry.condensateAPI);
  }
  work.SetTempF(IsMissing(entry.temperature) ? -1.0 : entry.temperature);
  // A blank standard pressure keeps the one the fluid had.
  if (!IsMissing(entry.standardPressure)) work.SetStdPressure(entry.standardPressure);
  if (vorn::HasValue(entry.coPerMMpsi)) work.SetSpecifiedCo(entry.coPerMMpsi / kPerMMpsi);
  work.SetCalcBo(entry.calcBo);
  if (reservoirType == CVornDoc::kBlackOil) {
    // A table choice has only the bubble-point item; no selection is the bubble point too.
    const int selection = oilFVFCor < 0 || entry.initialConditions != 1 ? 0 : 1;
    work.SetSpecOilCond(selection);
    work.SetPb(IsMissing(entry.bubblePoint) ? -1.0 : entry.bubblePoint);
    if (selection == 1) work.SetGOR(IsMissing(entry.producingGOR) ? -1.0 : entry.producingGOR);
  } else {
    if (reservoirType == CVornDoc::kRetrogradeGas) work.SetPd(IsMissing(entry.bubblePoint) ? -1.0 : entry.bubblePoint);
    work.SetGOR(IsMissing(entry.producingGOR) ? -1.0 : entry.producingGOR);
  }
  work.SetGasType(static_cast<GAS_TYPE>(GasTypeOfIndex(entry.tpcPpcIndex, work.GetGasType())));
  if (reservoirType == CVornDoc::kBlackOil && work.GetSpecOilCond() == 0) {
    const double gor = SolutionGORAt(work, oilFVFCor, work.GetPb());
    if (vorn::HasValue(gor)) work.SetGOR(gor);
  }
  return CPageCommit::Done();
}

void CommitPVTData(CVornCase& vornCase, const CPVTData& work) {
  vornCase.GetPVTData() = work;
  NoteCaseEdited(vornCase);
}

}  // namespace vorn::model
