#pragma once
// The analysis kinds (1 to 30) and how a case gets the analysis object of a kind: each
// analysis file registers a maker for its kinds with a static CAnalysisKindRegistration, and
// the case's factory looks the kind up in that table.
#include <functional>
#include <memory>

#include "core/wintypes.h"
#include "model/common/analysis_kind.h"

class CApparentOHIP;
class CVornCase;

namespace vorn::analyses {

using vorn::model::EAnalysisKind;
using vorn::model::IsKindOneOf;
using vorn::model::KindId;

inline constexpr int kFirstKind = KindId(vorn::model::kFirstAnalysisKind);
inline constexpr int kLastKind = KindId(vorn::model::kLastAnalysisKind);

// Whether the kind's line passes through the origin (Havlena & Odeh through the origin, the
// Tehrani kinds with a given U and the CARET kinds).
bool IsThroughOriginKind(int kind);

// Makes the analysis object of a kind for a case.
using AnalysisMaker = std::function<std::unique_ptr<CApparentOHIP>(CVornCase& vornCase, int kind)>;

// Registers the maker of a kind (an empty maker removes it); a later registration replaces an
// earlier one.
void RegisterAnalysisKind(int kind, AnalysisMaker maker);
// The maker registered for the kind, or null.
const AnalysisMaker* FindAnalysisMaker(int kind);
// A new analysis of the kind, or null when no maker is registered for it.
std::unique_ptr<CApparentOHIP> MakeAnalysis(CVornCase& vornCase, int kind);

// The case's analysis of the kind, made and kept by the case when it has none yet (a file's
// stored sensitivity settings go over to the new object). Null when the kind has no maker.
CApparentOHIP* GetOrCreateAnalysis(CVornCase& vornCase, int kind);

// Registers makers at load time: `static CAnalysisKindRegistration r({KindId(kind)}, maker);`.
class CAnalysisKindRegistration {
 public:
  CAnalysisKindRegistration(std::initializer_list<int> kinds, const AnalysisMaker& maker);
};

}  // namespace vorn::analyses
