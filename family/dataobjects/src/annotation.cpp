// Annotations and their texts.
#include "dataobjects/annotation.h"

#include <cstring>

#include "value_range.h"

IMPLEMENT_DYNCREATE(CText, CObject)
IMPLEMENT_DYNCREATE(CAnnotation, CObArray)

namespace {

ANNOTATIONATTRIB DefaultAttributes() {
  ANNOTATIONATTRIB a{};
  a.lfFont.lfHeight = 14;
  a.lfFont.lfWeight = 400;
  a.lfFont.lfOutPrecision = 3;
  a.lfFont.lfClipPrecision = 2;
  a.lfFont.lfQuality = 1;
  std::strcpy(a.lfFont.lfFaceName, "Arial");
  a.nScaledFontHeight = 14;
  a.nSize = 2;
  a.nScaledSize = 2;
  a.crText = 0;
  a.crBackground = 0xFFFFFF;
  return a;
}

}  // namespace

CAnnotation::CAnnotation() : m_Attrib(DefaultAttributes()) {}

CAnnotation::CAnnotation(const CAnnotation& other) : CObArray() { *this = other; }

CAnnotation& CAnnotation::operator=(const CAnnotation& other) {
  if (this == &other) return *this;
  CopyIdentity(other);
  m_bShowText = other.m_bShowText;
  m_bBorder = other.m_bBorder;
  m_dptMin = other.m_dptMin;
  m_dptMax = other.m_dptMax;
  m_dptPosMin = other.m_dptPosMin;
  m_Attrib = other.m_Attrib;
  CopyTexts(other);
  return *this;
}

CAnnotation::~CAnnotation() { Clean(); }

void CAnnotation::CopyTexts(const CAnnotation& other) {
  Clean();
  for (int i = 0; i < other.GetSize(); ++i) {
    const CText* text = other.GetAt(i);
    Add(text ? new CText(*text) : nullptr);
  }
}

void CAnnotation::Clean() {
  for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

void CAnnotation::RecalcLimits() {
  helvar::ValueRange x, y;
  for (int i = 0; i < GetSize(); ++i) {
    if (const CText* text = GetAt(i)) {
      x.Take(text->GetPosition().x);
      y.Take(text->GetPosition().y);
    }
  }
  x.Store(&m_dptMin.x, &m_dptMax.x, &m_dptPosMin.x);
  y.Store(&m_dptMin.y, &m_dptMax.y, &m_dptPosMin.y);
}
