#include "controls/xy_list.h"

#include "core/exceptions.h"
#include "core/no_value.h"

CXYListElement::CXYListElement(int yCount, double x)
    : m_nYCount(yCount > 0 ? yCount : 0), m_dX(x), m_pY(new double[size_t(m_nYCount > 0 ? m_nYCount : 1)]) {
  RemoveAllYValues();
}

CXYListElement::~CXYListElement() { delete[] m_pY; }

double CXYListElement::GetYValueAt(int i) const { return InRange(i) ? m_pY[i] : vorn::kNoValue; }

BOOL CXYListElement::ContainsData(int i) const { return InRange(i) && vorn::HasValue(m_pY[i]); }

BOOL CXYListElement::CompletelyFilled() const {
  for (int i = 0; i < m_nYCount; ++i)
    if (!ContainsData(i)) return FALSE;
  return TRUE;
}

void CXYListElement::NewYValue(int i, double y) {
  if (InRange(i)) m_pY[i] = y;
}

double CXYListElement::AddYValue(int i, double y) {
  if (!InRange(i)) return 0.0;
  m_pY[i] = !vorn::HasValue(m_pY[i]) ? y : m_pY[i] + y;
  return m_pY[i];
}

double CXYListElement::SubtractYValue(int i, double y) {
  if (!InRange(i)) return 0.0;
  // A value without data takes y itself, as adding does.
  m_pY[i] = !vorn::HasValue(m_pY[i]) ? y : m_pY[i] - y;
  return m_pY[i];
}

void CXYListElement::RemoveYValue(int i) {
  if (InRange(i)) m_pY[i] = vorn::kNoValue;
}

void CXYListElement::RemoveAllYValues() {
  for (int i = 0; i < m_nYCount; ++i) m_pY[i] = vorn::kNoValue;
}

void CXYListElement::operator=(const CXYListElement& other) {
  if (other.m_nYCount != m_nYCount) return;
  for (int i = 0; i < m_nYCount; ++i) m_pY[i] = other.m_pY[i];
  m_dX = other.m_dX;
}

CXYList::CXYList(int yCount, BOOL isDate) : CObList(10), m_nYCount(yCount), m_bIsDate(isDate) {
  if (isDate) m_strXName = "Date";
  m_arrYNames.SetSize(yCount > 0 ? yCount : 0);
}

CXYList::~CXYList() { Clean(); }

CString CXYList::GetYName(int i) const {
  if (i < 0 || i >= m_arrYNames.GetSize()) AfxThrowInvalidArgException();
  return m_arrYNames[i];
}

void CXYList::SetYName(const CString& name, int i) {
  if (i < 0 || i >= m_arrYNames.GetSize()) AfxThrowInvalidArgException();
  m_arrYNames[i] = name;
}

CXYListElement* CXYList::GetNext(POSITION& position) { return static_cast<CXYListElement*>(CObList::GetNext(position)); }

CXYListElement* CXYList::ElementAt(int index) {
  if (index < 0) return nullptr;
  POSITION position = GetHeadPosition();
  for (int i = 0; position; ++i) {
    CXYListElement* element = GetNext(position);
    if (i == index) return element;
  }
  return nullptr;
}

CXYListElement* CXYList::FindXValue(double x) {
  for (POSITION position = GetHeadPosition(); position;) {
    CXYListElement* element = GetNext(position);
    if (element->GetXValue() == x) return element;
  }
  return nullptr;
}

CXYListElement* CXYList::Modify(double x, double y, int index, int add) {
  for (POSITION position = GetHeadPosition(); position;) {
    const POSITION at = position;
    CXYListElement* element = GetNext(position);
    if (element->GetXValue() == x) {
      if (add == 0) element->NewYValue(index, y);
      else element->AddYValue(index, y);
      return element;
    }
    if (element->GetXValue() > x) {
      auto* created = new CXYListElement(m_nYCount, x);
      created->NewYValue(index, y);
      InsertBefore(at, created);
      return created;
    }
  }
  auto* created = new CXYListElement(m_nYCount, x);
  created->NewYValue(index, y);
  AddTail(created);
  return created;
}

void CXYList::Clean() {
  while (!IsEmpty()) delete static_cast<CXYListElement*>(RemoveHead());
}
