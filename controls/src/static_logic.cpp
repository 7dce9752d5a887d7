#include "controls/static_logic.h"

void CStaticLogic::Attach(IControlWindow* window, BOOL parentIsDialog) {
  m_text.Attach(window);
  if (window && parentIsDialog && !m_text.Remembered().IsEmpty()) m_text.Show();
}

CDoubleStaticLogic::operator double() const {
  double value = 0.0;
  CDouble::ValidateAndGet(ShownText(), value, nullptr, -1, 0, 0);
  return value;
}

void CDateStaticLogic::SetWindowText(double dayNumber, int style, char separator) {
  CString text;
  if (CDate::FormatStyle(dayNumber, style, text, separator)) CStaticLogic::SetWindowText(text);
}
