// The Roach and Sills analyses: the rows of their kinds, the curve and the results.
#include "analyses/in_place_cf.h"

#include <array>
#include <cmath>
#include <memory>

#include "analyses/analysis_kinds.h"
#include "model/case/vorn_case.h"
#include "model/common/numerics.h"
#include "rockdata/reservoir_data.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

using vorn::model::HasValue;
using vorn::model::KindId;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;
using K = vorn::model::EAnalysisKind;

// Beta = R Gt / (Pi - p), Alpha = (R - 1) / (Pi - p).
DPOINT RoachPoint(const CInPlaceCfInputs& inputs, const CApparentOHIPStep& step) {
  const double r = QuotientOfValues(inputs.pzi, QuotientOfValues(step.pressure, step.Z));
  const double drop = inputs.pi - step.pressure;
  const double beta = HasValue(r) && HasValue(step.Gt) ? QuotientOfValues(r * step.Gt, drop) : kNoValue;
  const double alpha = HasValue(r) ? QuotientOfValues(r - 1.0, drop) : kNoValue;
  if (!HasValue(beta) || !HasValue(alpha)) return DPOINT{kNoValue, kNoValue};
  return DPOINT{beta, alpha};
}

// F / (Pi - p), Eo / (Pi - p).
DPOINT SillsPoint(const CInPlaceCfInputs& inputs, const CApparentOHIPStep& step) {
  const double drop = inputs.pi - step.pressure;
  const double x = QuotientOfValues(step.F, drop);
  const double y = QuotientOfValues(step.Eo, drop);
  if (!HasValue(x) || !HasValue(y)) return DPOINT{kNoValue, kNoValue};
  return DPOINT{x, y};
}

// ce = (Cf + Swg Cw) / (1 - Swg) = -intercept.
double RoachCf(const CReservoirData& rock, double intercept, double) {
  return (1.0 - rock.GetSwg()) * -intercept - rock.GetSwg() * rock.GetCw();
}

// Boi (Cf + Swo Cw) / (1 - Swo) = -intercept.
double SillsCf(const CReservoirData& rock, double intercept, double boi) {
  const double ce = QuotientOfValues(-intercept, boi);
  return HasValue(ce) ? (1.0 - rock.GetSwo()) * ce - rock.GetSwo() * rock.GetCw() : kNoValue;
}

constexpr std::array<CInPlaceCfKind, 2> kKinds{{
    {KindId(K::kOGIPRoach), true, IDS_BETA, IDS_ALPHA, IDS_ROACH_METHOD_OGIP_AND_CF,
     {EAxisUnit::kGasVolumePerPsi, EAxisUnit::kPerPsi}, RoachPoint, RoachCf},
    {KindId(K::kOOIPSills), false, IDS_SILLS_X, IDS_SILLS_Y, IDS_SILLS_METHOD_OOIP_AND_CF,
     {EAxisUnit::kReservoirVolumePerPsi, EAxisUnit::kOilExpansionPerPsi}, SillsPoint, SillsCf},
}};

}  // namespace

const CInPlaceCfKind* FindInPlaceCfKind(int kind) {
  for (const CInPlaceCfKind& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace vorn::analyses

namespace {

using vorn::model::HasValue;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;

const vorn::analyses::CInPlaceCfKind* RowOf(int kind) {
  const vorn::analyses::CInPlaceCfKind* row = vorn::analyses::FindInPlaceCfKind(kind);
  // A kind outside the table is a programming error of the maker; Roach keeps the object usable.
  return row != nullptr ? row : &vorn::analyses::InPlaceCfKind(vorn::model::EAnalysisKind::kOGIPRoach);
}

}  // namespace

CInPlaceCfAnalysis::CInPlaceCfAnalysis(CVornCase* vornCase, int kind) : CApparentOHIP(vornCase), m_pRow(RowOf(kind)) {
  SetAnalysisType(m_pRow->kind);
}

int CInPlaceCfAnalysis::GetXAxisTitleId(int) const { return static_cast<int>(m_pRow->xTitleId); }

int CInPlaceCfAnalysis::GetYAxisTitleId() const { return static_cast<int>(m_pRow->yTitleId); }

void CInPlaceCfAnalysis::CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels) {
  CalculateSteps(m_pRow->kind, FALSE, FALSE);
  if (GetCase() == nullptr) return;
  const double pi = GetCase()->GetReservoirData().GetInitialPressure();
  const vorn::analyses::CInPlaceCfInputs inputs{pi, QuotientOfValues(pi, GetCase()->GetPVTData().GetZ(pi))};
  const vorn::analyses::CInPlaceCfKind& row = *m_pRow;
  FillCurveFromSteps(curve, labels, static_cast<int>(row.plotTitleId), EPlotted::kEligible,
                     [&](const CApparentOHIPStep& step) { return row.point(inputs, step); });
  FitLine(curve, TRUE);
}

double CInPlaceCfAnalysis::GetInPlace() const { return QuotientOfValues(1.0, GetSlope()); }

double CInPlaceCfAnalysis::GetCf() const {
  if (GetCase() == nullptr || !HasValue(GetIntercept())) return kNoValue;
  CVornCase& vornCase = *GetCase();
  const CReservoirData& rock = vornCase.GetReservoirData();
  const double boi = m_pRow->gas ? 1.0 : vornCase.GetPVTData().GetBo(rock.GetInitialPressure());
  const double cf = m_pRow->cf(rock, GetIntercept(), boi);
  return std::isfinite(cf) ? cf : kNoValue;
}

namespace {

template <class Analysis>
std::unique_ptr<CApparentOHIP> Make(CVornCase& vornCase, int) {
  return std::make_unique<Analysis>(&vornCase);
}

using vorn::model::KindId;
using K = vorn::model::EAnalysisKind;

const vorn::analyses::CAnalysisKindRegistration kRoach({KindId(K::kOGIPRoach)}, Make<COGIPRoach>);
const vorn::analyses::CAnalysisKindRegistration kSills({KindId(K::kOOIPSills)}, Make<COOIPSills>);

}  // namespace
