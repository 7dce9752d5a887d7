#pragma once
// Where a view goes on the page: a tracker the user drags and resizes in the layout preview,
// with its rectangle on the printer and as percentages of the page's graph area (the layout
// that survives a change of printer or paper), and the owning array of them.
#include "core/collections.h"
#include "ui/rect_tracker.h"

class CRectTrackerObject : public CObject, public CRectTracker {
 public:
  // The whole graph area (0, 0, 100, 100), a minimum tracker size of 40 by 40.
  CRectTrackerObject();
  CRectTrackerObject(double left, double top, double right, double bottom, int minWidth, int minHeight);
  CRectTrackerObject(const CRectTrackerObject&) = delete;
  // Copies the printer rectangle and the percentages, nothing else.
  CRectTrackerObject& operator=(const CRectTrackerObject& other);
  ~CRectTrackerObject() override;

  // The rectangle a drag draws, edge by edge: the bounds' edge where the proposal passes it,
  // else the last rectangle's.
  void ValidateTrackerRect(const CRect& proposed, CRect& result) const;

  // Draws the validated rectangle.
  void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override;
  // A move keeps the start rectangle's size inside the bounds; then the minimum size holds.
  void AdjustRect(int handle, LPRECT rect) override;
  void OnChangedRect(const CRect& oldRect) override;

  CRect m_rectPrinter;  // printer units, margins included
  CRect m_rectBounds;   // preview-window area a drag stays in
  CRect m_rectLast;     // the latest rectangle of the drag
  CRect m_rectStart;    // the tracker rectangle when the drag started
  // The printer rectangle as percentages of the graph area's width (left, right) and height
  // (top, bottom), from its corner.
  double m_dLeft = 0;
  double m_dTop = 0;
  double m_dRight = 100;
  double m_dBottom = 100;
  int m_bResizing = 0;  // the drag started on a resize handle
};

// An array of trackers that owns them through DeleteArray (its destructor leaves them alone:
// an owner calls DeleteArray first).
class CRectTrackerArray : public CObArray {
 public:
  CRectTrackerArray() = default;
  CRectTrackerArray(const CRectTrackerArray&) = delete;
  // DeleteArray, then a new tracker assigned from each of the other's.
  CRectTrackerArray& operator=(const CRectTrackerArray& other);

  int AddRectTracker(CRectTrackerObject* tracker);
  // An index outside 0 .. size - 1 throws CInvalidArgException.
  void SetAtRectTracker(int index, CRectTrackerObject* tracker);
  CRectTrackerObject* GetAtRectTracker(int index) const;
  // Deletes every tracker and empties the array.
  void DeleteArray();
};
