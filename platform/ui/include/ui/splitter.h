#pragma once
// A static splitter of one row and two columns (or two rows and one column): the frame makes it
// as its pane window and creates its two views in it; RecalcLayout shows them side by side
// (the first as wide as its column's ideal width), ShowSinglePane one alone.
#include "ui/docview.h"

struct CCreateContext;

class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)

 public:
  CSplitterWnd() = default;

  // FALSE for any shape but 1 by 2 and 2 by 1.
  BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                    UINT nID = AFX_IDW_PANE_FIRST);
  // A view of the class as the pane (row, col); sizeInit is its column's (row's) ideal size.
  virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);
  CWnd* GetPane(int row, int col) const;
  int IdFromRowCol(int row, int col) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col; }
  int GetRowCount() const { return m_nRows; }
  int GetColumnCount() const { return m_nCols; }
  // Focuses the pane and makes its view the frame's active view.
  void SetActivePane(int row, int col, CWnd* pWnd = nullptr);
  CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
  void SetColumnInfo(int col, int cxIdeal, int cxMin);
  void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
  // Both panes side by side, at the first column's ideal width.
  virtual void RecalcLayout();
  // One pane fills the splitter; RecalcLayout splits again.
  void ShowSinglePane(int row, int col);
  BOOL IsSplit() const;

 private:
  int m_nRows = 0;
  int m_nCols = 0;
  int m_ideal[2] = {0, 0};
  int m_minimum[2] = {0, 0};
};
