#include "plots/prediction_start.h"

#include <algorithm>

#include "model/case/case_modified.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/production.h"

namespace vorn::plots {

namespace {

double LastProductionTime(const CVornCase& vornCase) {
  const CProductionArray& history = vornCase.GetProductionArray();
  const int n = history.GetCount();
  return n > 0 ? history.GetAt(n - 1)->GetTime() : 0.0;
}

}  // namespace

double PredictionStartForX(const CVornCase& vornCase, double graphX) {
  double days = graphX - vorn::model::ProjectTimeOrigin();
  days = std::max(days, 0.0);
  return std::min(days, std::max(LastProductionTime(vornCase), 0.0));
}

double PredictionStartX(const CVornCase& vornCase) {
  return vornCase.GetPredictionData().GetStartDate() + vorn::model::ProjectTimeOrigin();
}

CStartDateMove MovePredictionStart(CVornCase& vornCase, double graphX) {
  CPredictionData& prediction = vornCase.GetPredictionData();
  const double oldStart = prediction.GetStartDate();
  const double oldEnd = prediction.GetEndDate();
  const double start = PredictionStartForX(vornCase, graphX);
  prediction.SetStartDate(start);
  prediction.SetEndDate(oldEnd + (start - oldStart));
  CStartDateMove move{true, 0, CString()};
  if (prediction.CheckStartDate(LastProductionTime(vornCase), move.messageId, move.message)) {
    vorn::model::MarkCaseModified(vornCase, 1);
  } else {
    move.accepted = false;
    prediction.SetStartDate(oldStart);
    prediction.SetEndDate(oldEnd);
  }
  vorn::model::UpdateCaseWindows(vornCase);
  return move;
}

}  // namespace vorn::plots
