#pragma once
// The read-only text inside every report window: a context menu with the window's two copy
// commands, and page breaks drawn as dotted rules (a line that begins with a form feed shows
// the rule instead of its text).
#include "ui/richedit.h"

class CMenu;
class CReportView;

class CRTFReportCtrl : public CRichEditCtrl {
 public:
  explicit CRTFReportCtrl(CReportView* owner) : m_pOwner(owner) {}

  // "&Copy" and "Copy w/&Tabs", greyed when nothing is selected.
  static void BuildContextMenu(CMenu& menu, BOOL hasSelection);

 protected:
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnPaint();

 private:
  CReportView* m_pOwner;
  DECLARE_MESSAGE_MAP()
};
