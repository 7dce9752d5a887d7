// The texts of tick labels and the decimals they are written with.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "controls/double.h"
#include "dates/date.h"
#include "graph/graph_object.h"

namespace {

// More decimals than this say nothing on an axis; CDouble writes "??" beyond 30.
constexpr int kMostDecimals = 20;

int Decade(double v) { return v > 0 && std::isfinite(v) ? static_cast<int>(std::floor(std::log10(v))) : 0; }

}  // namespace

int CGraphObject::TickLabelDecimals(int axis) const {
  const _AXIS& a = m_Axis[axis];
  const int n = a.TickLabel.NumDigits;
  if (n < 1 && a.TickLabel.Notation == NOTATION_SCIENTIFIC) {
    const double lowest = std::fabs(a.GPAxisMin);
    const int spanDecade = Decade(std::fabs(a.GPAxisMax - a.GPAxisMin));
    const int lead = lowest > 0 ? Decade(lowest) - spanDecade : -spanDecade;
    return std::min(std::max(0, lead), kMostDecimals) + 3;
  }
  if (n < 0 && a.Type != AXIS_DATE) {
    int decimals = 0;
    for (double step = std::fabs(a.TickMark.TickIncValue); step < 1 && decimals < kMostDecimals; step *= 10) {
      ++decimals;
    }
    return decimals;
  }
  return n;
}

int CGraphObject::TickLabelText(char* buffer, AXISTYPE type, NOTATION notation, double value, int digits) {
  if (type == AXIS_LOG || type == AXIS_LINEAR) {
    CDouble::Format(value, buffer, digits, TRUE, notation == NOTATION_SCIENTIFIC);
  } else if (type == AXIS_DATE) {
    char text[kTickLabelBufferSize] = "?????";
    if (value < 0) value = 0;
    // A month boundary is labelled with the last day of the month before.
    if (m_DateLabelAsEOM && CDate::GetDay(value) == 1) value -= 1;
    if (value != DBL_MAX) {
      switch (notation) {
        case NOTATION_MDY: CDate::FmtMMsDDsYYYY(value, text, '/'); break;
        case NOTATION_MY: CDate::FmtMMsYYYY(value, text, '/'); break;
        case NOTATION_YEAR: std::snprintf(text, sizeof text, "%4d", CDate::GetYear(value)); break;
        case NOTATION_YEARFRACTION: CDate::FmtYYYYFFFF(value, text, '.'); break;
        default: break;
      }
    }
    std::snprintf(buffer, kTickLabelBufferSize, "%s", text);
  }
  return static_cast<int>(std::strlen(buffer));
}
