#pragma once
// The print commands of a printable view and its print preview window.
//
// CPrintPreviewViewEx maps File > Print (and the Print tool) to the print view's job and
// File > Print Preview to a preview window of its own: the layout preview (CPreviewVw) under a
// row of buttons, "Print...", "Options..." (the Preview Options dialog, listing every shown
// print view, so several can share a page), "Prev Page", "Next Page" and "Close". One preview
// is open at a time; opening another closes the first.
#include "printview/preview_view.h"
#include "printview/print_view.h"
#include "ui/controls.h"

// The preview window's commands besides the page commands of preview_view.h.
constexpr UINT ID_PREVIEW_CLOSE = 58112;
constexpr UINT ID_PREVIEW_PRINT = 58116;
constexpr UINT ID_PREVIEW_OPTIONS = 58119;

class CPrintPreviewFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CPrintPreviewFrame)

 public:
  // Opens the preview of the view's pages; nullptr when the view refused (nothing to print).
  static CPrintPreviewFrame* Open(CPrintView* view);
  // The preview window open now, or nullptr.
  static CPrintPreviewFrame* Current();

  CPreviewVw& Preview() { return m_preview; }
  CPrintView* GetPrintView() const { return m_pPrintView; }

  // Runs the Preview Options dialog over the print view and shows the pages it chose; the
  // dialog's answer (1 on OK).
  int RunOptions();
  // Ends the preview and prints what it showed; TRUE when pages were printed.
  BOOL PrintAndClose();

 protected:
  CPrintPreviewFrame() = default;
  ~CPrintPreviewFrame() override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  void OnPreviewPrint();
  void OnPreviewOptions();
  void OnPreviewClose();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()

 private:
  void Layout();
  // Greys "Prev Page" and "Next Page" where the preview has no page that way.
  void UpdatePageButtons();

  CPrintView* m_pPrintView = nullptr;
  CPreviewVw m_preview;
  CButton m_buttons[5];
};

class CPrintPreviewViewEx : public CPrintView {
  DECLARE_DYNAMIC(CPrintPreviewViewEx)

 public:
  CPrintPreviewViewEx() = default;
  // Opens the preview window of this view's pages (the chosen views, or this one alone).
  void OnFilePrintPreview();

 protected:
  void OnFilePrintCommand() { OnFilePrint(); }
  void OnUpdateFilePrint(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()
};
