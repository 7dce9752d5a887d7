#include "shell/windows/analysis_split_frames.h"

IMPLEMENT_DYNCREATE(CPoverZFrame, CAnalysisSplitFrame)
IMPLEMENT_DYNCREATE(CAnalysisResultsFrame, CAnalysisSplitFrame)
