#include "plots/prediction_start.h"

#include <algorithm>

#include "controls/stringex.h"
#include "model/case/case_modified.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/production.h"

namespace vorn::plots {

namespace {

constexpr UINT kStartAtHistoryEndMessage = 3200;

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
  const double historyEnd = LastProductionTime(vornCase);
  if (prediction.CheckStartDate(historyEnd, move.messageId, move.message)) {
    vorn::model::MarkCaseModified(vornCase, 1);
    // A start dragged past the history stands at its end: the user is told why.
    if (graphX - vorn::model::ProjectTimeOrigin() > historyEnd) {
      move.messageId = kStartAtHistoryEndMessage;
      move.message = CStringEx::LoadStringS(kStartAtHistoryEndMessage);
      move.message.Replace("%1", CPredictionData::TimeText(historyEnd));
    }
  } else {
    move.accepted = false;
    prediction.SetStartDate(oldStart);
    prediction.SetEndDate(oldEnd);
  }
  vorn::model::UpdateCaseWindows(vornCase);
  return move;
}

}  // namespace vorn::plots
