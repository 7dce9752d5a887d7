// The axis adjustment buttons: one picture of eight 17 by 17 arrow cells, drawn once, and the
// buttons copied from it at the ends of the axes.
#include "gdi/dc.h"
#include "graph/graph_object.h"

namespace {

constexpr int kCell = 17;
constexpr int kCells = 8;
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kArrow = RGB(0, 0, 0);

enum class Arrow { Left, Right, Up, Down };

// Cells 0 to 3: left, right, then both pressed; cells 4 to 7: up, down, then both pressed.
struct CellLook {
  Arrow arrow;
  bool pressed;
};
constexpr CellLook kCellLooks[kCells] = {{Arrow::Left, false}, {Arrow::Right, false}, {Arrow::Left, true},
                                         {Arrow::Right, true}, {Arrow::Up, false},    {Arrow::Down, false},
                                         {Arrow::Up, true},    {Arrow::Down, true}};

void DrawCell(CDC& dc, int cell) {
  const CellLook look = kCellLooks[cell];
  const int left = cell * kCell;
  const CRect face(left, 0, left + kCell, kCell);
  dc.FillSolidRect(&face, kFace);
  CRect frame = face;
  dc.Draw3dRect(&frame, look.pressed ? kShadow : kLight, look.pressed ? kLight : RGB(0, 0, 0));
  frame.DeflateRect(1, 1);
  if (!look.pressed) dc.Draw3dRect(&frame, kFace, kShadow);

  // A triangle of 4 steps, one pixel further right and down when pressed.
  const int shift = look.pressed ? 1 : 0;
  const int cx = left + kCell / 2 + shift, cy = kCell / 2 + shift;
  POINT tip[3];
  switch (look.arrow) {
    case Arrow::Left: tip[0] = {cx - 2, cy}, tip[1] = {cx + 1, cy - 3}, tip[2] = {cx + 1, cy + 3}; break;
    case Arrow::Right: tip[0] = {cx + 2, cy}, tip[1] = {cx - 1, cy - 3}, tip[2] = {cx - 1, cy + 3}; break;
    case Arrow::Up: tip[0] = {cx, cy - 2}, tip[1] = {cx - 3, cy + 1}, tip[2] = {cx + 3, cy + 1}; break;
    case Arrow::Down: tip[0] = {cx, cy + 2}, tip[1] = {cx - 3, cy - 1}, tip[2] = {cx + 3, cy - 1}; break;
  }
  CPen pen(PS_SOLID, 0, kArrow);
  CBrush brush(kArrow);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Polygon(tip, 3);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// Shared by every graph and kept for the life of the program.
CBitmap* AdjustmentButtonPicture() {
  static CBitmap* picture = [] {
    auto* bitmap = new CBitmap;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    bitmap->CreateCompatibleBitmap(&memory, kCell * kCells, kCell);
    CBitmap* old = memory.SelectObject(bitmap);
    for (int cell = 0; cell < kCells; ++cell) DrawCell(memory, cell);
    memory.SelectObject(old);
    return bitmap;
  }();
  return picture;
}

}  // namespace

void CGraphObject::DrawAdjustmentButton(CDC* dc, int axis, ADJ_BTN button, BOOL pressed) {
  if (button < ADJ_MIN_DOWN || button > ADJ_MAX_UP) return;
  const _GEOMETRY& g = m_Geometry;
  const RECT& r = g.LPGraphLoc;
  const bool lowers = button == ADJ_MIN_DOWN || button == ADJ_MAX_DOWN;
  int x = 0, y = 0, cell = 0;
  if (axis == kAxisX) {
    y = r.bottom - kCell;
    const int xs[4] = {g.LPStartX - kCell, g.LPStartX, g.LPEndX - kCell, g.LPEndX};
    x = xs[button];
    cell = lowers ? 0 : 1;
  } else if (axis == kAxisY || axis == kAxisY2) {
    x = axis == kAxisY ? r.left : r.right - kCell;
    const int ys[4] = {g.LPStartY, g.LPStartY - kCell, g.LPEndY, g.LPEndY - kCell};
    y = ys[button];
    cell = lowers ? 5 : 4;
  } else {
    return;
  }
  if (pressed) cell += 2;
  CDC memory;
  if (memory.CreateCompatibleDC(dc)) {
    CBitmap* old = memory.SelectObject(AdjustmentButtonPicture());
    dc->BitBlt(x, y, kCell, kCell, &memory, cell * kCell, 0, SRCCOPY);
    memory.SelectObject(old);
  }
  m_Axis[axis].AdjBtnRect[button] = RECT{x, y, x + kCell, y + kCell};
}
