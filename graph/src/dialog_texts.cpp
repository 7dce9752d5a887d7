// The messages of the graph's dialogs.
#include "dialog_texts.h"

#include "controls/double.h"
#include "core/resources.h"
#include "torvix32_texts_resources.h"

namespace torvix {
namespace {

CString WithField(UINT id, const char* label) {
  CString text = GraphString(id);
  text.Replace("%s", label);
  return text;
}

}  // namespace

CString GraphString(UINT id) {
  CString text;
  if (LoadResourceString(id, text)) return text;
  return CDouble::Format(id, 0, 1, 0);
}

CString LimitUnreadableMessage(const char* label, bool date) {
  return WithField(date ? IDS_GRAPH_LIMIT_NOT_DATE : IDS_GRAPH_LIMIT_NOT_NUMBER, label);
}

CString LogLimitMessage(const char* label, double value) {
  const CString field = WithField(IDS_GRAPH_LOG_LIMIT_POSITIVE, label);
  if (value == 0.0) return GraphString(IDS_GRAPH_LOG_ZERO_RANGE) + "\n" + field;
  return field;
}

CString LogMaximumMessage(const CString& minimumText) {
  CString text = GraphString(IDS_GRAPH_LOG_MAX_ABOVE_MIN);
  text.Replace("%s", minimumText);
  return text;
}

CString TickIncrementMessage(double leastIncrement) {
  CString text = GraphString(IDS_GRAPH_TICK_INCREMENT_RANGE);
  text.Replace("%s", CDouble::Format(leastIncrement, -1, 0, 0));
  return text;
}

CString MinorTicksMessage() { return GraphString(IDS_GRAPH_MINOR_TICKS_RANGE); }

}  // namespace torvix
