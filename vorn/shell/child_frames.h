#pragma once
// The program's MDI child frames: CChildFrame frames one view and builds its title from a title
// string; CTreeFrame frames the outline and closes the project when it is closed;
// CAnalysisFrame is the split window of an apparent-OHIP analysis (plot left, sensitivity
// plot right).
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

class CAnalysisFrame : public CZebSplitFrm, public ITitledFrame {
  DECLARE_DYNCREATE(CAnalysisFrame)

 public:
  CAnalysisFrame() = default;
  void SetTitleId(UINT titleId) override { m_nTitleId = titleId; }
  UINT GetTitleId() const override { return m_nTitleId; }
  void RebuildTitle() override { OnUpdateFrameTitle(TRUE); }
  // The template's view left (half the width), the sensitivity plot right.
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;

 protected:
  UINT m_nTitleId = 0;
};
