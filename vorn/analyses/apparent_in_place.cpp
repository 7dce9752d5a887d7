#include "analyses/apparent_in_place.h"

#include "analyses/analysis_kinds.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace {

using K = vorn::analyses::EAnalysisKind;
using vorn::analyses::KindId;

constexpr CApparentInPlaceKind kOGIPvsTime{KindId(K::kApparentOGIPvsTime), true, false, IDS_TIME, IDS_APPARENT_OGIP,
                                           IDS_APPARENT_OGIP_VS_TIME_PLOT};
constexpr CApparentInPlaceKind kOGIPvsVoidage{
    KindId(K::kApparentOGIPvsVoidage), false, false, IDS_VOIDAGE, IDS_APPARENT_OGIP, IDS_APPARENT_OGIP_VS_VOIDAGE};
constexpr CApparentInPlaceKind kOOIPvsTime{KindId(K::kApparentOOIPvsTime), true, true, IDS_TIME, IDS_APPARENT_OOIP,
                                           IDS_APPARENT_OOIP_VS_TIME_PLOT};
constexpr CApparentInPlaceKind kOOIPvsVoidage{
    KindId(K::kApparentOOIPvsVoidage), false, true, IDS_VOIDAGE, IDS_APPARENT_OOIP, IDS_APPARENT_OOIP_VS_VOIDAGE};

template <class Analysis>
vorn::analyses::AnalysisMaker MakerOf() {
  return [](CVornCase& vornCase, int) { return std::make_unique<Analysis>(&vornCase); };
}

const vorn::analyses::CAnalysisKindRegistration kRegistrations[] = {
    {{kOGIPvsTime.kind}, MakerOf<CApparentOGIPvsTime>()},
    {{kOGIPvsVoidage.kind}, MakerOf<CApparentOGIPvsVoidage>()},
    {{kOOIPvsTime.kind}, MakerOf<CApparentOOIPvsTime>()},
    {{kOOIPvsVoidage.kind}, MakerOf<CApparentOOIPvsVoidage>()},
};

}  // namespace

CApparentInPlace::CApparentInPlace(CVornCase* vornCase, const CApparentInPlaceKind& kind)
    : CApparentOHIP(vornCase), m_Kind(kind) {
  SetAnalysisType(kind.kind);
}

int CApparentInPlace::GetXAxisTitleId(int) const { return m_Kind.xTitleId; }

void CApparentInPlace::CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels) {
  // The first entry and every entry at Pi have no expansion to divide by.
  CalculateSteps(m_Kind.kind, FALSE, FALSE);
  const bool dates = m_Kind.againstTime && vorn::model::ProjectUsesDates();
  const bool oil = m_Kind.oil;
  const bool againstTime = m_Kind.againstTime;
  FillCurveFromSteps(curve, labels, m_Kind.titleId, EPlotted::kEligible, [=](const CApparentOHIPStep& step) {
    const double x = !againstTime ? step.F : dates ? step.xValue : step.time;
    return DPOINT{x, oil ? step.apparentOOIP : step.apparentOGIP};
  });
  if (curve == nullptr || !againstTime) return;
  if (dates) {
    curve->SetXType('J');
    curve->SetXIncrementText("DAY");
  } else {
    curve->SetXType('N');
  }
}

CApparentOGIPvsTime::CApparentOGIPvsTime(CVornCase* vornCase) : CApparentInPlace(vornCase, kOGIPvsTime) {}
int CApparentOGIPvsTime::GetTitleId() { return kOGIPvsTime.titleId; }

CApparentOGIPvsVoidage::CApparentOGIPvsVoidage(CVornCase* vornCase) : CApparentInPlace(vornCase, kOGIPvsVoidage) {}
int CApparentOGIPvsVoidage::GetTitleId() { return kOGIPvsVoidage.titleId; }

CApparentOOIPvsTime::CApparentOOIPvsTime(CVornCase* vornCase) : CApparentInPlace(vornCase, kOOIPvsTime) {}
int CApparentOOIPvsTime::GetTitleId() { return kOOIPvsTime.titleId; }

CApparentOOIPvsVoidage::CApparentOOIPvsVoidage(CVornCase* vornCase) : CApparentInPlace(vornCase, kOOIPvsVoidage) {}
int CApparentOOIPvsVoidage::GetTitleId() { return kOOIPvsVoidage.titleId; }
