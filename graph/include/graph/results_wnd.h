#pragma once
// The results box: ten columns of coloured texts placed on a graph. Its measuring and
// drawing come with the drawing.
#include "archive/dpoint.h"
#include "core/collections.h"
#include "core/object.h"
#include "core/logfont.h"
#include "graph/rect_tracker.h"

// What the results box asks of the graph it lives in.
class CResultsWndOwner {
 public:
  CResultsWndOwner() = default;
  CResultsWndOwner(const CResultsWndOwner&) {}
  CResultsWndOwner& operator=(const CResultsWndOwner&) { return *this; }
  virtual void GetFactor(DPOINT* factor) = 0;
  virtual void GetDrawRect(RECT* rect) = 0;

 protected:
  virtual ~CResultsWndOwner() = default;
};

// The texts of one column.
class CRStringArray : public CStringArray {
 public:
  CRStringArray() = default;
  CRStringArray(const CRStringArray&) = default;
  ~CRStringArray() override = default;
  // Empties this array and appends every text of the other in order.
  CRStringArray& operator=(const CRStringArray& other);
};

class CResultsWnd : public CObject, public CRectTracker {
 public:
  static constexpr int kColumns = 10;

  CResultsWnd();
  CResultsWnd(const CResultsWnd&) = default;
  // Copies the settings, the cells and the owner, no tracker state; each column's colours
  // are appended to the target's own.
  CResultsWnd& operator=(const CResultsWnd& other);
  ~CResultsWnd() override = default;

  // Removes every text and colour.
  void Empty();
  // Sets one cell, growing the column's texts and colours as needed.
  void SetString(int column, int row, const CString& text, COLORREF color);
  int GetFontSize() const { return m_lfFont.lfHeight; }
  void SetFontSize(int height) { m_lfFont.lfHeight = height; }

  int m_bShow;
  int m_nPosition;  // corner on the anchor: 0 top-right, 1 top-left
  DPOINT m_dptPercent;
  POINT m_ptSize;
  LOGFONT m_lfFont;
  int m_nPointSize;
  int m_nHitArea;
  int m_nHitRow;
  int m_nJustify[kColumns];  // 0 left, 1 right
  CDWordArray m_crText[kColumns];
  CRStringArray m_saText[kColumns];
  int m_nColWidth[kColumns];
  int m_nLeftMargin;
  int m_nTopMargin;
  CSize m_sizeChar;
  CResultsWndOwner* m_pOwner;  // not owned
};
