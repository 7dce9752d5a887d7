// The values of the title, axis-title, legend, results and font dialogs and their write-back.
#include "graph/text_dialog_fields.h"

#include "gdi/gditypes.h"

namespace torvix {

LOGFONT FontForChooser(const LOGFONT& font) {
  LOGFONT copy = font;
  copy.lfHeight = -font.lfHeight;
  copy.lfWidth = 0;
  return copy;
}

LOGFONT FontFromChooser(const LOGFONT& original, const LOGFONT& chosen) {
  LOGFONT result = chosen;
  result.lfHeight = -chosen.lfHeight;
  result.lfEscapement = original.lfEscapement;
  result.lfOrientation = original.lfOrientation;
  return result;
}

int OrientationIndex(const LOGFONT& font) { return font.lfOrientation > 0 ? 1 : 0; }

void SetOrientation(LOGFONT& font, int index) {
  const LONG tenths = index != 0 ? 900 : 0;
  font.lfEscapement = tenths;
  font.lfOrientation = tenths;
}

CString AxisTitleCaption(int axis) {
  static const char* const kCaptions[kAxisCount] = {"X Axis Label", "Y Axis Label", "Y Alternate Axis Label",
                                                    "X Alternate Axis Label"};
  return axis >= 0 && axis < kAxisCount ? CString(kCaptions[axis]) : CString("Axis Title");
}

AxisTitleFields LoadAxisTitleFields(const _TEXT& title) {
  return AxisTitleFields{title.Wording, OrientationIndex(title.Font), title.Show ? 0 : 1};
}

void SaveAxisTitleFields(const AxisTitleFields& fields, const _TEXT& copy, _TEXT& target) {
  target.Font = copy.Font;
  target.Color = copy.Color;
  SetOrientation(target.Font, fields.orientation);
  target.Wording = fields.text;
  target.Show = fields.hide ? FALSE : TRUE;
}

TitleLineFields LoadTitleLineFields(const _TEXT& line) { return TitleLineFields{line.Wording, line.Show ? 0 : 1}; }

void SaveTitleLineFields(const TitleLineFields& fields, const _TEXT& copy, _TEXT& target) {
  target.Font = copy.Font;
  target.Color = copy.Color;
  target.Wording = fields.text;
  target.Show = fields.hide ? FALSE : TRUE;
}

LegendFields LoadLegendFields(const CLegend& legend) {
  LegendFields f;
  f.floating = legend.m_bFloat != 0;
  f.hide = legend.m_bShow ? 0 : 1;
  f.showAnnotations = legend.m_bShowAnnotations != 0;
  f.display = legend.m_nDisplay >= 0 && legend.m_nDisplay <= 2 ? legend.m_nDisplay : 0;
  f.font = legend.m_lfFont;
  f.colour = legend.m_crColor;
  return f;
}

void SaveLegendFields(const LegendFields& fields, CLegend& target) {
  target.m_lfFont = fields.font;
  target.m_bFloat = fields.floating != 0;
  target.m_bShow = fields.hide ? FALSE : TRUE;
  target.m_bShowAnnotations = fields.showAnnotations != 0;
  target.m_nDisplay = fields.display;
  target.m_crColor = fields.colour;
}

ResultsFields LoadResultsFields(const CResultsWnd& results) {
  ResultsFields f;
  f.hide = results.m_bShow ? 0 : 1;
  f.font = results.m_lfFont;
  return f;
}

void SaveResultsFields(const ResultsFields& fields, int pixelsPerInch, CResultsWnd& target) {
  target.m_lfFont = fields.font;
  target.m_bShow = fields.hide ? FALSE : TRUE;
  if (pixelsPerInch > 0) target.m_nPointSize = MulDiv(fields.font.lfHeight, 72, pixelsPerInch);
}

}  // namespace torvix
