#pragma once
// CMapSelectView: the view that draws a well map and lets the user pick wells on it. Wells are
// drawn at their positions with their names, fitted to the window with a margin; the tools are
// the click (one well on or off), the polygon (click its corners, double-click closes it; the
// wells inside are selected), zoom in (drag a rectangle, or click to zoom about a point) and
// zoom out. A program's view derives from it, routes the map commands to the operations of the
// same name and gives the view its map through its document (IMapDocument).
#include <vector>

#include "maps/map_geometry.h"
#include "maps/map_object.h"
#include "ui/docview.h"

class CCmdUI;
class CDatabaseLink;
class CDBKeyIDArray;
class CDialogBar;
class CToolBar;

namespace vorn::maps {

// What the map view asks of its document.
class IMapDocument {
 public:
  virtual ~IMapDocument() = default;
  virtual CMapObject* GetMapObject() = 0;
  // The connection the wells are read from; null or unconnected when there is none.
  virtual CDatabaseLink* GetMapDatabaseLink() = 0;
  // Where the selection goes when the user sends it to the program.
  virtual CDBKeyIDArray* GetMapIdentifiers() = 0;
  virtual void NotifyApplication() = 0;
};

enum class EMapTool { kClickWell, kPolySurround, kZoomIn, kZoomOut };

}  // namespace vorn::maps

class CMapSelectView : public CView {
  DECLARE_DYNAMIC(CMapSelectView)

 public:
  static constexpr int kMargin = 30;

  CMapSelectView();
  ~CMapSelectView() override;

  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  // The whole map into the rectangle of dc: what OnDraw shows in the client area.
  void DrawMap(CDC* pDC, const CRect& area);

  // ---- The operations a program's commands call
  void OnClickWell() { SetTool(vorn::maps::EMapTool::kClickWell); }
  void OnPolySurround() { SetTool(vorn::maps::EMapTool::kPolySurround); }
  void OnZoomIn() { SetTool(vorn::maps::EMapTool::kZoomIn); }
  void OnZoomOut() { SetTool(vorn::maps::EMapTool::kZoomOut); }
  void OnDeselect();
  void OnSelectAll();
  void OnMapAttributes();
  void OnCoordinateSelection();
  // Copies the selection to the document's identifiers and tells the document; with nothing
  // selected says so instead.
  void OnNotifyApplication();
  void OnViewSelectionsDlg();
  // The check state of a tool's button while it is on.
  void OnUpdateTool(CCmdUI* pCmdUI, vorn::maps::EMapTool tool);
  // The selection method combo of the bar picks the tool.
  void OnMethodChanged();
  // Fills the bar's combo with the selection methods, the current tool chosen; the bar and the
  // tool bar become the view's.
  void InitializeSelectionMethodCombo(CDialogBar* bar, UINT comboId, CToolBar* toolBar, CFrameWnd* frame);

  vorn::maps::EMapTool GetTool() const { return m_tool; }
  void SetTool(vorn::maps::EMapTool tool);
  vorn::maps::CMapObject* GetMap() const;
  const vorn::maps::CMapZoom& GetZoom() const { return m_zoom; }
  // Map to window in the area as DrawMap draws it: the wells fitted into the area less the margin
  // and, while names are shown, the room of the widest name at the right.
  vorn::maps::CMapTransform TransformFor(const CRect& area) const;
  // The part of the area the wells are fitted into (before the margin).
  CRect MapArea(const CRect& area) const;
  // Where well i is drawn in the client area now; (-1, -1) when it is not drawn.
  CPoint GetWellPoint(int index) const;
  // The map again from the wells (after the coordinate choice changed): the whole map shown.
  void RefitMap();

  // The texts of the selection methods, in the order of the tools.
  static const char* const kMethodNames[4];

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnSize(UINT nType, int cx, int cy);
  vorn::maps::IMapDocument* GetMapDocument() const;

  CDialogBar* m_pDialogBar = nullptr;
  CToolBar* m_pToolBar = nullptr;
  UINT m_nComboId = 0;
  // Set by a program before the initial update: the view reads the wells from the document's
  // link then.
  int m_bLoadOnUpdate = 0;
  // 0 hides the selection method bar.
  int m_bShowMethodBar = 1;
  DECLARE_MESSAGE_MAP()

 private:
  void SyncCombo();

  vorn::maps::EMapTool m_tool = vorn::maps::EMapTool::kClickWell;
  vorn::maps::CMapZoom m_zoom;
  std::vector<vorn::maps::MapPoint> m_polygon;
  CPoint m_mouse;
  // The width the names take right of their symbols, measured when the map was last drawn.
  int m_nNameRoom = 0;
};
