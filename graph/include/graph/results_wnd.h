#pragma once
// The results box: ten columns of coloured texts placed on a graph, measured and drawn for a
// device.
#include <cstddef>

#include "core/collections.h"
#include "core/geometry.h"
#include "core/logfont.h"
#include "core/object.h"
#include "graph/rect_tracker.h"

class CDC;
class CWnd;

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

  // Nothing is measured or drawn while column 0 is empty or the box is hidden.
  BOOL HasText() const { return m_saText[0].GetSize() > 0; }
  // Font metrics, column widths, the box's size and its place for the device.
  void Init(CDC* dc);
  void Update(CDC* dc);
  // Replaces a column's texts, with one black colour appended per text, then sizes and draws
  // the box on dc (when not null).
  void SetStrings(CDC* dc, int column, const CRStringArray& texts);
  // The same, sized with a client context of the window; the window then repaints the box at
  // its old and its new place (what is drawn on a client context is not shown).
  void SetStrings(CWnd* wnd, int column, const CRStringArray& texts);
  // No device and no window: the texts alone. Keeps SetStrings(nullptr, ...) unambiguous.
  void SetStrings(std::nullptr_t, int column, const CRStringArray& texts) {
    SetStrings(static_cast<CDC*>(nullptr), column, texts);
  }
  // Sets one cell's text (the colour stays) and redraws that cell.
  void SetAndDrawString(CDC* dc, int column, int row, const CString& text);
  void SetTextColor(int column, int row, COLORREF color);
  // A cell without a colour of its own is black.
  COLORREF GetTextColor(int column, int row) const;
  void SetColJustification(int column, int code) { m_nJustify[column] = code; }
  // The font's height from m_nPointSize on the device.
  void CalcFontSize(CDC* dc);
  // The widest text with the font selected in dc.
  int GetLongestString(CDC* dc, const CRStringArray& texts) const;
  int GetColStart(int column) const;
  int GetRowStart(int row) const;
  POINT CalcTextLoc(int column, int row) const;
  void DrawResultsWnd(CDC* dc);
  // Redraws one cell; the whole box when its text no longer fits its column.
  void DrawTextA(CDC* dc, int column, int row);
  // TRUE when the point lies in the box: area 1 in its top half line, 3 elsewhere in it. dc
  // is a context of the window, used to measure the font.
  BOOL HitTest(CDC* dc, POINT point);
  BOOL HitTest(CWnd* wnd, POINT point);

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
  // Placed by the layout where it hides nothing of the plot, until the user drags it
  // (CGraphObject::PlaceBoxesClear).
  int m_bAutoPlace;
};
