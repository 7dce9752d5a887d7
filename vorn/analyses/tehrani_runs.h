#pragma once
// The Tehrani analyses without a plot of their own (kinds 11, 17, 22, 27, 28, 29): their
// results window runs them through the case. A run makes the case's analysis of the kind when
// it has none, lets an active sensitivity study set the aquifer values of the run, and
// calculates; the analysis then holds the results.
#include "analyses/analysis_kinds.h"
#include "core/wintypes.h"

class CVornCase;

namespace vorn::analyses {

// Runs the case's analysis of the kind; TRUE when its sensitivity study is active (the results
// window then shows the sensitivity plot beside the text). FALSE, running nothing, for any
// other kind.
BOOL RunTehraniAnalysis(CVornCase& vornCase, int kind);

inline BOOL RunTehraniOGIPUAnalysis(CVornCase& vornCase) {
  return RunTehraniAnalysis(vornCase, KindId(EAnalysisKind::kOGIPUTehrani));
}
inline BOOL RunTehraniOOIPOGIPAnalysis(CVornCase& vornCase) {
  return RunTehraniAnalysis(vornCase, KindId(EAnalysisKind::kOHIPTehrani));
}
inline BOOL RunTehraniOOIPUAnalysis(CVornCase& vornCase) {
  return RunTehraniAnalysis(vornCase, KindId(EAnalysisKind::kOOIPUTehrani));
}
inline BOOL RunTehraniOOIPUMspecAnalysis(CVornCase& vornCase) {
  return RunTehraniAnalysis(vornCase, KindId(EAnalysisKind::kOOIPUTehraniMspec));
}
inline BOOL RunTehraniOOIPOGIPUspecAnalysis(CVornCase& vornCase) {
  return RunTehraniAnalysis(vornCase, KindId(EAnalysisKind::kOHIPTehraniUspec));
}
inline BOOL RunTehraniOOIPOGIPUAnalysis(CVornCase& vornCase) {
  return RunTehraniAnalysis(vornCase, KindId(EAnalysisKind::kOHIPUTehrani));
}

}  // namespace vorn::analyses
