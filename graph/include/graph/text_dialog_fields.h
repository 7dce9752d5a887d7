#pragma once
// What the title, axis-title, legend, results and font dialogs exchange, with no window: the
// values of their controls and the write-back into the graph's records.
#include "core/cstring.h"
#include "core/logfont.h"
#include "graph/graph_types.h"
#include "graph/legend.h"
#include "graph/results_wnd.h"

namespace torvix {

// Control ids.
enum TextDialogControl : UINT {
  IDC_AXIS_TITLE_TEXT = 1514,
  IDC_AXIS_TITLE_FONT = 1515,
  IDC_AXIS_TITLE_ORIENTATION = 1517,
  IDC_AXIS_TITLE_HIDE = 1518,
  IDC_AXIS_TITLE_CODES = 2000,
  IDC_TITLE_HIDE_1 = 1100,  // 1100 to 1102
  IDC_TITLE_TEXT_1 = 1110,  // 1110 to 1112
  IDC_TITLE_FONT_1 = 1130,  // 1130 to 1132
  IDC_LEGEND_HIDE = 1052,
  IDC_LEGEND_FLOAT = 1053,
  IDC_LEGEND_DISPLAY = 1054,
  IDC_LEGEND_FONT = 1055,
  IDC_LEGEND_ANNOTATIONS = 1061,
  IDC_RESULTS_HIDE = 1056,
  IDC_RESULTS_FONT = 1058,
};

// Title texts are at most this long.
inline constexpr int kMostTitleChars = 255;

// Font choice flags: screen fonts, and with effects underline, strike-out and a colour.
inline constexpr DWORD kFontScreenFonts = 0x00000001;
inline constexpr DWORD kFontEffects = 0x00000100;
inline constexpr DWORD kFontWithColour = kFontScreenFonts | kFontEffects;  // 257

// The font dialog edits a copy whose lfHeight is the character height (negated) and whose
// width is 0; what it gives back has its height negated again and keeps the original's
// escapement and orientation (the chooser does not set them).
LOGFONT FontForChooser(const LOGFONT& font);
LOGFONT FontFromChooser(const LOGFONT& original, const LOGFONT& chosen);

// 0 for a horizontal text, 1 for one turned by 90 degrees.
int OrientationIndex(const LOGFONT& font);
// Stores an orientation index as tenths of degrees into both escapement and orientation.
void SetOrientation(LOGFONT& font, int index);

// "X Axis Label" ... by axis number; "Axis Title" for any other number.
CString AxisTitleCaption(int axis);

struct AxisTitleFields {
  CString text;
  int orientation = 0;  // 1517: "0", "90"
  int hide = 0;         // 1518
};
AxisTitleFields LoadAxisTitleFields(const _TEXT& title);
// Font and colour from the dialog's copy, the orientation, the wording and the shown flag;
// the title's places stay.
void SaveAxisTitleFields(const AxisTitleFields& fields, const _TEXT& copy, _TEXT& target);

struct TitleLineFields {
  CString text;
  int hide = 0;
};
TitleLineFields LoadTitleLineFields(const _TEXT& line);
void SaveTitleLineFields(const TitleLineFields& fields, const _TEXT& copy, _TEXT& target);

struct LegendFields {
  int floating = 0;         // 1053
  int hide = 0;             // 1052
  int showAnnotations = 0;  // 1061
  int display = 0;          // 1054: 0 partial, 1 full description, 2 object name
  LOGFONT font{};
  COLORREF colour = 0;
};
LegendFields LoadLegendFields(const CLegend& legend);
void SaveLegendFields(const LegendFields& fields, CLegend& target);

struct ResultsFields {
  int hide = 0;  // 1056
  LOGFONT font{};
};
ResultsFields LoadResultsFields(const CResultsWnd& results);
// The font, the shown flag, and the point size of the font's height on a device of that many
// pixels per inch.
void SaveResultsFields(const ResultsFields& fields, int pixelsPerInch, CResultsWnd& target);

}  // namespace torvix
