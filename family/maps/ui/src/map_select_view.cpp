#include "maps/map_select_view.h"

#include <algorithm>

#include "core/messages.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "link/lookup_objects.h"
#include "maps/map_coordinates.h"
#include "maps/map_dialogs.h"
#include "ui/controls.h"
#include "ui/dialogbar.h"
#include "ui/rect_tracker.h"

using vorn::maps::CMapObject;
using vorn::maps::CMapTransform;
using vorn::maps::EMapTool;
using vorn::maps::MapPoint;

IMPLEMENT_DYNAMIC(CMapSelectView, CView)

BEGIN_MESSAGE_MAP(CMapSelectView, CView)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

const char* const CMapSelectView::kMethodNames[4] = {"Select Individual Wells", "Select Group of Wells", "Zoom In",
                                                      "Zoom Out"};

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kOutline = RGB(0, 0, 0);
constexpr COLORREF kSelectedFill = RGB(220, 0, 0);
constexpr COLORREF kPolygonLine = RGB(0, 0, 200);
// A drag smaller than this is a click.
constexpr int kLeastDrag = 4;

int ToolIndex(EMapTool tool) { return static_cast<int>(tool); }

}  // namespace

CMapSelectView::CMapSelectView() = default;

CMapSelectView::~CMapSelectView() = default;

vorn::maps::IMapDocument* CMapSelectView::GetMapDocument() const {
  return dynamic_cast<vorn::maps::IMapDocument*>(GetDocument());
}

CMapObject* CMapSelectView::GetMap() const {
  vorn::maps::IMapDocument* document = GetMapDocument();
  return document ? document->GetMapObject() : nullptr;
}

void CMapSelectView::OnInitialUpdate() {
  CMapObject* map = GetMap();
  CDatabaseLink* link = GetMapDocument() ? GetMapDocument()->GetMapDatabaseLink() : nullptr;
  if (m_bLoadOnUpdate && map && map->GetWellCount() == 0 && link && link->IsConnected()) map->Load(*link);
  RefitMap();
  CView::OnInitialUpdate();
}

void CMapSelectView::RefitMap() {
  if (CMapObject* map = GetMap()) m_zoom.SetFull(map->GetExtent());
  m_polygon.clear();
  if (GetSafeHwnd()) Invalidate();
}

CRect CMapSelectView::MapArea(const CRect& area) const {
  CRect room(area);
  const CMapObject* map = GetMap();
  if (map && map->GetAttributes().showNames) room.right -= std::min(m_nNameRoom, area.Width() / 2);
  return room;
}

CMapTransform CMapSelectView::TransformFor(const CRect& area) const {
  return CMapTransform(m_zoom.Shown(), MapArea(area), kMargin);
}

CPoint CMapSelectView::GetWellPoint(int index) const {
  CMapObject* map = GetMap();
  if (!map || !map->HasPosition(index)) return CPoint(-1, -1);
  CRect client;
  GetClientRect(&client);
  return TransformFor(client).ToWindow(map->GetPosition(index));
}

void CMapSelectView::OnDraw(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  DrawMap(pDC, client);
}

void CMapSelectView::DrawMap(CDC* pDC, const CRect& area) {
  pDC->FillSolidRect(&area, kBackground);
  CMapObject* map = GetMap();
  if (!map || map->GetWellCount() == 0) {
    pDC->TextOut(area.left + 10, area.top + 10, CString("No wells to show."));
    return;
  }
  const vorn::maps::CMapAttributes& attributes = map->GetAttributes();
  const int radius = attributes.symbolSize / 2;
  int widest = 0;
  for (int i = 0; attributes.showNames && i < map->GetWellCount(); ++i) {
    widest = std::max(widest, static_cast<int>(pDC->GetTextExtent(map->GetWellName(i)).cx));
  }
  m_nNameRoom = widest > 0 ? widest + radius + 6 : 0;
  const CMapTransform transform = TransformFor(area);
  CPen outline(PS_SOLID, 1, kOutline);
  CBrush plain(kBackground);
  CBrush selected(kSelectedFill);
  CPen* oldPen = pDC->SelectObject(&outline);
  CBrush* oldBrush = pDC->SelectObject(&plain);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(kOutline);
  for (int i = 0; i < map->GetWellCount(); ++i) {
    if (!map->HasPosition(i)) continue;
    const CPoint at = transform.ToWindow(map->GetPosition(i));
    pDC->SelectObject(map->IsSelected(i) ? &selected : &plain);
    pDC->Ellipse(at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1);
    if (attributes.showNames) pDC->TextOut(at.x + radius + 3, at.y - radius - 12, map->GetWellName(i));
  }
  if (!m_polygon.empty()) {
    CPen line(PS_SOLID, 1, kPolygonLine);
    pDC->SelectObject(&line);
    std::vector<POINT> corners;
    for (const MapPoint& p : m_polygon) corners.push_back(transform.ToWindow(p));
    corners.push_back(m_mouse);
    pDC->Polyline(corners.data(), static_cast<int>(corners.size()));
    pDC->SelectObject(&outline);
  }
  pDC->SelectObject(oldBrush);
  pDC->SelectObject(oldPen);
}

void CMapSelectView::SetTool(EMapTool tool) {
  m_tool = tool;
  m_polygon.clear();
  SyncCombo();
  if (GetSafeHwnd()) Invalidate();
}

void CMapSelectView::OnUpdateTool(CCmdUI* pCmdUI, EMapTool tool) { pCmdUI->SetCheck(m_tool == tool ? 1 : 0); }

void CMapSelectView::OnDeselect() {
  if (CMapObject* map = GetMap()) map->DeselectAll();
  Invalidate();
}

void CMapSelectView::OnSelectAll() {
  if (CMapObject* map = GetMap()) map->SelectAll();
  Invalidate();
}

void CMapSelectView::OnMapAttributes() {
  CMapObject* map = GetMap();
  if (!map) return;
  vorn::maps::CMapAttributesDlg dialog(map->GetAttributes(), this);
  if (dialog.DoModal() != IDOK) return;
  const bool moved = dialog.GetAttributes().position != map->GetAttributes().position;
  map->SetAttributes(dialog.GetAttributes());
  if (moved) RefitMap();
  Invalidate();
}

void CMapSelectView::OnCoordinateSelection() {
  CMapObject* map = GetMap();
  if (!map) return;
  CMapCoordinateTypeArray types;
  CDatabaseLink* link = GetMapDocument() ? GetMapDocument()->GetMapDatabaseLink() : nullptr;
  if (link && link->IsConnected()) link->LoadMapCoordinateInfo(types);
  const std::vector<vorn::maps::CCoordinateChoice> choices = vorn::maps::CoordinateChoices(types);
  int chosen = 0;
  for (size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].axes == map->GetAttributes().axes) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  vorn::maps::CCoordinateSelectionDlg dialog(choices, chosen, this);
  if (dialog.DoModal() != IDOK || dialog.GetChosen() < 0 || dialog.GetChosen() >= static_cast<int>(choices.size())) return;
  vorn::maps::CMapAttributes attributes = map->GetAttributes();
  attributes.axes = choices[static_cast<size_t>(dialog.GetChosen())].axes;
  map->SetAttributes(attributes);
  RefitMap();
}

void CMapSelectView::OnNotifyApplication() {
  CMapObject* map = GetMap();
  vorn::maps::IMapDocument* document = GetMapDocument();
  if (!map || !document || !document->GetMapIdentifiers()) return;
  if (map->GetSelectedCount() == 0) {
    AfxMessageBox("No wells are selected on the map.", MB_OK | MB_ICONINFORMATION);
    return;
  }
  map->GetSelectedIdentifiers(*document->GetMapIdentifiers());
  document->NotifyApplication();
}

void CMapSelectView::OnViewSelectionsDlg() {
  CMapObject* map = GetMap();
  if (!map) return;
  std::vector<CString> names;
  for (int i : map->GetSelectedIndexes()) names.push_back(map->GetWellName(i));
  vorn::maps::CSelectedWellsDlg dialog(names, this);
  dialog.DoModal();
}

void CMapSelectView::InitializeSelectionMethodCombo(CDialogBar* bar, UINT comboId, CToolBar* toolBar, CFrameWnd*) {
  m_pDialogBar = bar;
  m_pToolBar = toolBar;
  m_nComboId = comboId;
  auto* combo = bar ? dynamic_cast<CComboBox*>(bar->GetDlgItem(static_cast<int>(comboId))) : nullptr;
  if (!combo) return;
  combo->ResetContent();
  for (const char* name : kMethodNames) combo->AddString(name);
  SyncCombo();
}

void CMapSelectView::SyncCombo() {
  if (!m_pDialogBar || !m_pDialogBar->GetSafeHwnd()) return;
  if (auto* combo = dynamic_cast<CComboBox*>(m_pDialogBar->GetDlgItem(static_cast<int>(m_nComboId)))) {
    combo->SetCurSel(ToolIndex(m_tool));
  }
}

void CMapSelectView::OnMethodChanged() {
  if (!m_pDialogBar || !m_pDialogBar->GetSafeHwnd()) return;
  auto* combo = dynamic_cast<CComboBox*>(m_pDialogBar->GetDlgItem(static_cast<int>(m_nComboId)));
  const int chosen = combo ? combo->GetCurSel() : -1;
  if (chosen >= 0 && chosen < static_cast<int>(std::size(kMethodNames))) SetTool(static_cast<EMapTool>(chosen));
}

void CMapSelectView::OnLButtonDown(UINT, CPoint point) {
  CMapObject* map = GetMap();
  if (!map) return;
  CRect client;
  GetClientRect(&client);
  const CMapTransform transform = TransformFor(client);
  switch (m_tool) {
    case EMapTool::kClickWell: {
      std::vector<CPoint> symbols;
      for (int i = 0; i < map->GetWellCount(); ++i) symbols.push_back(GetWellPoint(i));
      const int tolerance = std::max(5, map->GetAttributes().symbolSize / 2 + 3);
      const int hit = vorn::maps::NearestWithin(symbols, point, tolerance);
      if (hit >= 0) map->Toggle(hit);
      break;
    }
    case EMapTool::kPolySurround:
      m_polygon.push_back(transform.ToMap(point));
      m_mouse = point;
      break;
    case EMapTool::kZoomIn: {
      CRectTracker tracker;
      CRect box(point, point);
      if (tracker.TrackRubberBand(this, point, TRUE)) {
        box = tracker.m_rect;
        box.NormalizeRect();
      }
      if (box.Width() > kLeastDrag && box.Height() > kLeastDrag) {
        const CRect room = MapArea(client);
        m_zoom.ZoomTo(transform.ToMap(box.TopLeft()), transform.ToMap(box.BottomRight()),
                      CSize(room.Width() - 2 * kMargin, room.Height() - 2 * kMargin));
      } else {
        m_zoom.ZoomIn(transform.ToMap(point));
      }
      break;
    }
    case EMapTool::kZoomOut:
      m_zoom.ZoomOut(transform.ToMap(point));
      break;
  }
  Invalidate();
}

// Each press of a double click has acted already; the double click only closes a polygon, whose
// last corner its press gave.
void CMapSelectView::OnLButtonDblClk(UINT, CPoint) {
  if (m_tool != EMapTool::kPolySurround) return;
  if (CMapObject* map = GetMap()) map->SelectInside(m_polygon);
  m_polygon.clear();
  Invalidate();
}

void CMapSelectView::OnMouseMove(UINT, CPoint point) {
  m_mouse = point;
  if (!m_polygon.empty()) Invalidate();
}

void CMapSelectView::OnSize(UINT, int, int) { Invalidate(); }
