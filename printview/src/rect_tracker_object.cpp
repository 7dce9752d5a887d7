#include "printview/rect_tracker_object.h"

namespace {

// The handles' size in the preview, in pixels.
constexpr int kHandleSize = 8;

}  // namespace

CRectTrackerObject::CRectTrackerObject() {
  m_sizeMin = CSize(40, 40);
  m_nHandleSize = kHandleSize;
}

CRectTrackerObject::CRectTrackerObject(double left, double top, double right, double bottom, int minWidth,
                                       int minHeight)
    : m_dLeft(left), m_dTop(top), m_dRight(right), m_dBottom(bottom) {
  m_sizeMin = CSize(minWidth, minHeight);
  m_nHandleSize = kHandleSize;
}

CRectTrackerObject& CRectTrackerObject::operator=(const CRectTrackerObject& other) {
  m_rectPrinter = other.m_rectPrinter;
  m_dLeft = other.m_dLeft;
  m_dTop = other.m_dTop;
  m_dRight = other.m_dRight;
  m_dBottom = other.m_dBottom;
  return *this;
}

CRectTrackerObject::~CRectTrackerObject() = default;

void CRectTrackerObject::ValidateTrackerRect(const CRect& proposed, CRect& result) const {
  result.left = proposed.left < m_rectBounds.left ? m_rectBounds.left : m_rectLast.left;
  result.top = proposed.top < m_rectBounds.top ? m_rectBounds.top : m_rectLast.top;
  result.right = proposed.right > m_rectBounds.right ? m_rectBounds.right : m_rectLast.right;
  result.bottom = proposed.bottom > m_rectBounds.bottom ? m_rectBounds.bottom : m_rectLast.bottom;
}

void CRectTrackerObject::DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
  CRect drawn;
  ValidateTrackerRect(CRect(*rect), drawn);
  CRectTracker::DrawTrackerRect(&drawn, clipTo, dc, wnd);
}

void CRectTrackerObject::AdjustRect(int handle, LPRECT rect) {
  if (!m_bResizing) {
    const int width = m_rectStart.Width();
    const int height = m_rectStart.Height();
    if (rect->left < m_rectBounds.left) {
      rect->left = m_rectBounds.left;
      rect->right = rect->left + width;
    }
    if (rect->right > m_rectBounds.right) {
      rect->right = m_rectBounds.right;
      rect->left = rect->right - width;
    }
    if (rect->top < m_rectBounds.top) {
      rect->top = m_rectBounds.top;
      rect->bottom = rect->top + height;
    }
    if (rect->bottom > m_rectBounds.bottom) {
      rect->bottom = m_rectBounds.bottom;
      rect->top = rect->bottom - height;
    }
    m_rectLast = *rect;
  }
  CRectTracker::AdjustRect(handle, rect);
}

void CRectTrackerObject::OnChangedRect(const CRect& oldRect) { m_rectLast = oldRect; }

CRectTrackerArray& CRectTrackerArray::operator=(const CRectTrackerArray& other) {
  if (&other == this) return *this;
  DeleteArray();
  for (int i = 0; i < other.GetSize(); ++i) {
    auto* copy = new CRectTrackerObject;
    if (const CRectTrackerObject* source = other.GetAtRectTracker(i)) *copy = *source;
    Add(copy);
  }
  return *this;
}

int CRectTrackerArray::AddRectTracker(CRectTrackerObject* tracker) { return Add(tracker); }

void CRectTrackerArray::SetAtRectTracker(int index, CRectTrackerObject* tracker) { SetAt(index, tracker); }

CRectTrackerObject* CRectTrackerArray::GetAtRectTracker(int index) const {
  return static_cast<CRectTrackerObject*>(GetAt(index));
}

void CRectTrackerArray::DeleteArray() {
  for (int i = 0; i < GetSize(); ++i) delete GetAtRectTracker(i);
  RemoveAll();
}
