#include "analyses/analysis_kinds.h"

#include <map>
#include <utility>

#include "analyses/apparent_ohip.h"
#include "model/case/case_analysis.h"
#include "model/case/vorn_case.h"

namespace vorn::analyses {

namespace {

std::map<int, AnalysisMaker>& Makers() {
  static std::map<int, AnalysisMaker> makers;
  return makers;
}

// The case model's factory reads the table, so files read after start-up get the real objects.
std::unique_ptr<ICaseAnalysis> MakeCaseAnalysis(CVornCase& owner, int kind) { return MakeAnalysis(owner, kind); }

[[maybe_unused]] const bool kFactorySet = [] {
  SetCaseAnalysisFactory(MakeCaseAnalysis);
  return true;
}();

}  // namespace

bool IsThroughOriginKind(int kind) {
  using K = EAnalysisKind;
  return IsKindOneOf(kind, {K::kOGIPHO, K::kOGIPTehraniUspec, K::kOGIPCaret, K::kOOIPHO, K::kOOIPHOMspec,
                            K::kOOIPTehraniUspec, K::kOOIPCaret, K::kOOIPTehraniMUspec, K::kOOIPGasCapCaret});
}

void RegisterAnalysisKind(int kind, AnalysisMaker maker) {
  if (maker)
    Makers()[kind] = std::move(maker);
  else
    Makers().erase(kind);
}

const AnalysisMaker* FindAnalysisMaker(int kind) {
  const auto found = Makers().find(kind);
  return found == Makers().end() ? nullptr : &found->second;
}

std::unique_ptr<CApparentOHIP> MakeAnalysis(CVornCase& vornCase, int kind) {
  const AnalysisMaker* maker = FindAnalysisMaker(kind);
  return maker != nullptr ? (*maker)(vornCase, kind) : nullptr;
}

CApparentOHIP* GetOrCreateAnalysis(CVornCase& vornCase, int kind) {
  ICaseAnalysis* kept = vornCase.GetAnalysis(kind);
  if (auto* analysis = dynamic_cast<CApparentOHIP*>(kept)) return analysis;
  std::unique_ptr<CApparentOHIP> made = MakeAnalysis(vornCase, kind);
  if (!made) return nullptr;
  // Settings read from a file before the kind had a class of its own.
  if (auto* stored = dynamic_cast<CStoredSensitivity*>(kept)) made->GetSensitivityData().Copy(stored->GetSensitivityData());
  CApparentOHIP* analysis = made.get();
  vornCase.SetAnalysis(kind, std::move(made));
  // A kind outside the case's slots is not kept.
  return vornCase.GetAnalysis(kind) == analysis ? analysis : nullptr;
}

CAnalysisKindRegistration::CAnalysisKindRegistration(std::initializer_list<int> kinds, const AnalysisMaker& maker) {
  for (int kind : kinds) RegisterAnalysisKind(kind, maker);
}

}  // namespace vorn::analyses
