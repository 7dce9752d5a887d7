#pragma once
// The split windows of the p/z analyses (the p/z plot left, a sensitivity plot right) and of the
// analysis results (the results text left, the sensitivity plot right); the panes and the title
// are their base's.
#include "shell/windows/child_frames.h"

class CPoverZFrame : public CAnalysisSplitFrame {
  DECLARE_DYNCREATE(CPoverZFrame)

 public:
  CPoverZFrame() = default;
};

class CAnalysisResultsFrame : public CAnalysisSplitFrame {
  DECLARE_DYNCREATE(CAnalysisResultsFrame)

 public:
  CAnalysisResultsFrame() = default;
};
