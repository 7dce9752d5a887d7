#pragma once
// One report load at a time. A load asked for while another runs (a window can load while the
// running load dispatches messages) waits in line, and the views in line load in turn when the
// running one is done; nobody sleeps.
#include <deque>

class CReportView;

class CReportLoads {
 public:
  static CReportLoads& Instance();

  // True when the view's load may run now; otherwise the view waits in line (once).
  bool TryBegin(CReportView* view);
  // The running load is done: the next view in line loads.
  void End();
  // A view that goes leaves the line.
  void Forget(CReportView* view);
  bool IsWaiting(const CReportView* view) const;

 private:
  bool m_running = false;
  std::deque<CReportView*> m_waiting;
};
