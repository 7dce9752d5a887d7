#pragma once
// Moving the prediction's start date from the plot: the start-date indicator hands over a
// graph X value, the prediction keeps its length, and the prediction's own check decides.
#include "core/cstring.h"
#include "core/wintypes.h"

class CVornCase;

namespace vorn::plots {

struct CStartDateMove {
  bool accepted;
  // The refusal's message (its id and text); for an accepted start past the history, the note
  // that it was put at the history's end; else empty.
  UINT messageId;
  CString message;
};

// The start in days for a graph X value: days since the project start when the project uses
// dates, never below 0 and never past the last production record (0 without one).
double PredictionStartForX(const CVornCase& vornCase, double graphX);

// Sets "Start Date" to the value above and moves "End Date" by as much. An accepted start
// marks the case modified; a refused one puts both dates back. Either way the case's plots
// and reports are told (hints 11 and 12). The caller shows the move's message: a refusal's, or
// why a start past the history stands at its last record.
CStartDateMove MovePredictionStart(CVornCase& vornCase, double graphX);

// The graph X value of the prediction's start date (a Julian date when the project uses dates).
double PredictionStartX(const CVornCase& vornCase);

}  // namespace vorn::plots
