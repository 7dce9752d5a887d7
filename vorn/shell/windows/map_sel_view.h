#pragma once
// CMapSelView: the program's map selection view over the map library's selecting view. It
// routes the Map tool bar's commands to the view's tools, puts the "Selection Method:" bar
// beside the Map tool bar while it lives (greyed while another window is active), and frees the
// database link when it closes, so that the next import connects anew.
#include "maps/map_select_view.h"

class CDialogBar;

class CMapSelView : public CMapSelectView {
  DECLARE_DYNCREATE(CMapSelView)

 public:
  static constexpr UINT kMethodBar = 212;
  static constexpr UINT kMethodCombo = 1043;
  static constexpr UINT kMethodLabel = 1187;
  static constexpr UINT kMethodBarId = 59446;

  CMapSelView();
  ~CMapSelView() override;

  void OnInitialUpdate() override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  void OnDraw(CDC* pDC) override { CMapSelectView::OnDraw(pDC); }
  CDialogBar* GetMethodBar() const { return m_pDialogBar; }

 protected:
  void OnDestroy();
  void OnUpdateClickWell(CCmdUI* pCmdUI) { OnUpdateTool(pCmdUI, vorn::maps::EMapTool::kClickWell); }
  void OnUpdatePolySurround(CCmdUI* pCmdUI) { OnUpdateTool(pCmdUI, vorn::maps::EMapTool::kPolySurround); }
  void OnUpdateZoomIn(CCmdUI* pCmdUI) { OnUpdateTool(pCmdUI, vorn::maps::EMapTool::kZoomIn); }
  void OnUpdateZoomOut(CCmdUI* pCmdUI) { OnUpdateTool(pCmdUI, vorn::maps::EMapTool::kZoomOut); }
  DECLARE_MESSAGE_MAP()

 private:
  void EnableMethodBar(BOOL enable);
};
