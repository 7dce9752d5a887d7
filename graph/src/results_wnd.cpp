// The results box's settings and cells.
#include "graph/results_wnd.h"

#include "default_fonts.h"

CRStringArray& CRStringArray::operator=(const CRStringArray& other) {
  if (this == &other) return *this;
  RemoveAll();
  for (int i = 0; i < other.GetSize(); ++i) Add(other.GetAt(i));
  return *this;
}

CResultsWnd::CResultsWnd()
    : m_bShow(0),
      m_nPosition(0),
      m_dptPercent{0.85, 0.2},
      m_ptSize{0, 0},
      m_lfFont(torvix::TimesFont(12, 700, 3)),
      m_nPointSize(0),
      m_nHitArea(0),
      m_nHitRow(-1),
      m_nJustify{0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      m_nColWidth{},
      m_nLeftMargin(0),
      m_nTopMargin(0),
      m_pOwner(nullptr),
      m_bAutoPlace(0) {
  m_nStyle = 0;
  m_nHandleSize = 0;
}

CResultsWnd& CResultsWnd::operator=(const CResultsWnd& other) {
  if (this == &other) return *this;
  m_bShow = other.m_bShow;
  m_nPosition = other.m_nPosition;
  m_dptPercent = other.m_dptPercent;
  m_ptSize = other.m_ptSize;
  m_lfFont = other.m_lfFont;
  m_nPointSize = other.m_nPointSize;
  m_nHitArea = other.m_nHitArea;
  m_nHitRow = other.m_nHitRow;
  for (int c = 0; c < kColumns; ++c) {
    m_nJustify[c] = other.m_nJustify[c];
    m_crText[c].Copy(other.m_crText[c]);
    m_saText[c] = other.m_saText[c];
    m_nColWidth[c] = other.m_nColWidth[c];
  }
  m_nLeftMargin = other.m_nLeftMargin;
  m_nTopMargin = other.m_nTopMargin;
  m_sizeChar = other.m_sizeChar;
  m_pOwner = other.m_pOwner;
  m_bAutoPlace = other.m_bAutoPlace;
  return *this;
}

void CResultsWnd::Empty() {
  for (int c = 0; c < kColumns; ++c) {
    m_saText[c].RemoveAll();
    m_crText[c].RemoveAll();
  }
}

void CResultsWnd::SetString(int column, int row, const CString& text, COLORREF color) {
  vorn::collections::RequireIndex(column, kColumns);
  vorn::collections::Require(row >= 0);
  m_saText[column].SetAtGrow(row, text);
  m_crText[column].SetAtGrow(row, color);
}
