// The increment kinds of a curve's axes and their texts.
#include <iterator>

#include "dataobjects/curve_obj.h"

namespace {

// Indexed by INCREMENTS.
constexpr const char* kIncrementTexts[] = {"N/A", "DAY", "WEEK", "MONTH", "QUARTER", "YEAR"};
constexpr int kIncrementCount = static_cast<int>(std::size(kIncrementTexts));

void SetKind(int kind, int* storedKind, CString* storedText) {
  *storedKind = kind;
  *storedText = kind >= 0 && kind < kIncrementCount ? kIncrementTexts[kind] : "N/A";
}

BOOL SetText(const CString& text, int* storedKind, CString* storedText) {
  for (int kind = 0; kind < kIncrementCount; ++kind) {
    if (text == kIncrementTexts[kind]) {
      SetKind(kind, storedKind, storedText);
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

void CCurveObj::SetXIncrement(int kind) { SetKind(kind, &m_nXIncrement, &m_csXIncrementText); }
void CCurveObj::SetYIncrement(int kind) { SetKind(kind, &m_nYIncrement, &m_csYIncrementText); }
BOOL CCurveObj::SetXIncrementText(const CString& text) { return SetText(text, &m_nXIncrement, &m_csXIncrementText); }
BOOL CCurveObj::SetYIncrementText(const CString& text) { return SetText(text, &m_nYIncrement, &m_csYIncrementText); }
