#pragma once
// CStatusBoxDlg: the family's progress box for long work on the user-interface thread: two
// status lines, a progress bar and, when the work can be cancelled, a Cancel button. The
// caller keeps its loop running, updates the box and asks now and then whether the user has
// cancelled; asking lets the program handle its waiting messages, so the box repaints and
// Cancel works. Cancel, Escape and closing the box with the window manager all cancel; a
// cancelled (or closed) box ignores every update from then on.
//
// While the box is up, the program's other windows take no input, so handling messages while
// the caller's loop runs can never start the caller's own command again.
#include <memory>

#include "ui/controls.h"
#include "ui/dialog.h"

class wxWindowDisabler;

class CStatusBoxDlg : public CDialog {
 public:
  enum { IDD = 331, IDC_STATUS_LINE1 = 1006, IDC_STATUS_LINE2 = 1007, IDC_BAR_PLACE = 1005, IDC_PROGRESS = 8000 };

  // Made at once when create is TRUE, else by Create.
  CStatusBoxDlg(BOOL bCreate = TRUE, CWnd* pParent = nullptr, BOOL bCancelable = TRUE);
  ~CStatusBoxDlg() override;

  // Opens the box (once); TRUE while it is open.
  BOOL Create(CWnd* pParent = nullptr);
  void SetDlgTitleText(const CString& text) { UpdateStatusLine(text, 0); }
  // Line 0 is the caption, 1 and 2 the status lines; other lines change nothing.
  void UpdateStatusLine(const CString& text, int line);
  // Each bound as a 16-bit value.
  void SetRange(int low, int high);
  // Each answers the position (or the step) before, 0 once cancelled.
  int SetPos(int position);
  int OffsetPos(int amount);
  int SetStep(int step);
  int StepIt();
  // With pump TRUE (and a box that can be cancelled) handles the waiting messages first.
  BOOL IsCanceled(BOOL pump = TRUE);
  void CloseStatusBox();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CStatic m_barPlace;
  BOOL m_bCreated = FALSE;
  BOOL m_bCanceled = FALSE;
  BOOL m_bCancelable;
  CProgressCtrl m_progress;

 private:
  std::unique_ptr<wxWindowDisabler> m_otherWindowsOff;
};
