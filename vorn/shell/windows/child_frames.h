#pragma once
// The program's MDI child frames: CChildFrame frames one view and builds its title from a title
// string; CTreeFrame frames the outline and closes the project when it is closed;
// CAnalysisFrame is the split window of an apparent-OHIP analysis (plot left, sensitivity
// plot right); the p/z and results windows share its base (analysis_split_frames.h).
#include "appframe/zeb_frames.h"
#include "ui/mdi.h"

// A frame that carries the title string id the main frame tags it with.
class ITitledFrame {
 public:
  virtual ~ITitledFrame() = default;
  virtual void SetTitleId(UINT titleId) = 0;
  virtual UINT GetTitleId() const = 0;
  // Forgets the title built and builds it again.
  virtual void RebuildTitle() = 0;
};

class CChildFrame : public CMDIChildWnd, public ITitledFrame {
  DECLARE_DYNCREATE(CChildFrame)

 public:
  CChildFrame() = default;
  void SetTitleId(UINT titleId) override { m_nTitleId = titleId; }
  UINT GetTitleId() const override { return m_nTitleId; }
  void RebuildTitle() override;
  // The title is built while the frame's title text is empty or a blank, from its active view.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;

 protected:
  // The title for the active view; empty when it cannot be built yet.
  virtual CString BuildTitle() const;

  UINT m_nTitleId = 0;
};

class CTreeFrame : public CChildFrame {
  DECLARE_DYNCREATE(CTreeFrame)

 public:
  CTreeFrame() = default;

 protected:
  // Closing the outline closes the project (after the save prompt; Cancel keeps both).
  void OnSysCommand(UINT nID, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// What the analysis windows share: the title id, the title from it and the left pane's case,
// and the two panes (the template's view left at half the width, the sensitivity plot right)
// laid out side by side, the pane given active.
class CAnalysisSplitFrame : public CZebSplitFrm, public ITitledFrame {
  DECLARE_DYNAMIC(CAnalysisSplitFrame)

 public:
  void SetTitleId(UINT titleId) override { m_nTitleId = titleId; }
  UINT GetTitleId() const override { return m_nTitleId; }
  void RebuildTitle() override { OnUpdateFrameTitle(TRUE); }
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;

 protected:
  explicit CAnalysisSplitFrame(int activeColumn = 0) : m_nActiveColumn(activeColumn) {}

  UINT m_nTitleId = 0;

 private:
  int m_nActiveColumn;
};

class CAnalysisFrame : public CAnalysisSplitFrame {
  DECLARE_DYNCREATE(CAnalysisFrame)

 public:
  // The sensitivity plot starts as the active pane.
  CAnalysisFrame() : CAnalysisSplitFrame(1) {}
};
