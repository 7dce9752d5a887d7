#pragma once
// The records and enumerations of a graph: axes, texts, layout and window settings, and the
// records of a converted curve.
#include "core/cstring.h"
#include "core/geometry.h"
#include "core/logfont.h"
#include "graph/legend.h"

enum AXISTYPE { AXIS_LOG = 0, AXIS_LINEAR = 1, AXIS_DATE = 2 };
enum AXISSCALE { SCALE_AUTOMATIC = 0, SCALE_RANGE = 1, SCALE_USER = 2 };
enum NOTATION {
  NOTATION_DECIMAL = 0,
  NOTATION_SCIENTIFIC = 1,
  NOTATION_MDY = 2,
  NOTATION_MY = 3,
  NOTATION_YEAR = 4,
  NOTATION_YEARFRACTION = 5,
};
enum ADJ_BTN { ADJ_MIN_DOWN = 0, ADJ_MIN_UP = 1, ADJ_MAX_DOWN = 2, ADJ_MAX_UP = 3 };

// The part of a graph under a point.
enum GRAPHREGION {
  REGION_NONE = 0,
  REGION_TITLE = 1,
  REGION_LEGEND = 2,
  REGION_PLOT = 3,
  REGION_XTITLE = 4,
  REGION_YTITLE = 5,
  REGION_Y2TITLE = 6,
  REGION_XAXIS = 7,
  REGION_YAXIS = 8,
  REGION_Y2AXIS = 9,
  REGION_RESULTS = 10,
  REGION_XBTN0 = 11,
  REGION_XBTN1 = 12,
  REGION_XBTN2 = 13,
  REGION_XBTN3 = 14,
  REGION_YBTN0 = 15,
  REGION_YBTN1 = 16,
  REGION_YBTN2 = 17,
  REGION_YBTN3 = 18,
  REGION_Y2BTN0 = 19,
  REGION_Y2BTN1 = 20,
  REGION_Y2BTN2 = 21,
  REGION_Y2BTN3 = 22,
  REGION_X2TITLE = 23,
  REGION_X2AXIS = 24,
};

// Axis numbers.
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr int kAxisY2 = 2;
constexpr int kAxisX2 = 3;
constexpr int kAxisCount = 4;
constexpr int kTitleLines = 3;

// A title line or an axis title.
struct _TEXT {
  BOOL Show;
  COLORREF Color;
  int LocTop;
  int LocLeft;
  RECT ObjBnd;
  LOGFONT Font;
  CString Wording;
};

struct _TICKLABEL {
  LOGFONT Font;
  int NumDigits;  // -1 chooses the decimals from the tick step
  COLORREF Color;
  NOTATION Notation;
};

struct TICKMARK {
  int MinorTicks;    // minor steps per major tick
  int MajorTicks;    // kept for callers; the scaling does not use it
  int TotalTicks;    // minor steps from the axis minimum to its maximum
  double TickIncValue;  // the minor step; a length in days on a date axis
  int MinorInside;
  int MinorOutside;
  int MinorGrid;
  int MinorGridLineType;
  int MajorInside;
  int MajorOutside;
  int MajorGrid;
  int MajorGridLineType;
};

struct _AXIS {
  BOOL Active;
  _TEXT Title;
  RECT Location;
  AXISTYPE Type;
  int Pos;        // 0 bottom, 1 top, 2 left, 3 right
  AXISSCALE Scaling;
  int Direction;  // 0 values grow from the start of the axis, else from its end
  _TICKLABEL TickLabel;
  TICKMARK TickMark;
  COLORREF Color;
  int GPLogOrder;
  double GPAxisMin;
  double GPAxisMax;
  double GPIncrement;  // above 0: a line breaks where consecutive x differ by more
  BOOL ShowMaxAdjBtns;
  BOOL ShowMinAdjBtns;
  double AdjFraction;
  RECT AdjBtnRect[4];
};

// Layout: LP fields in logical units, GP fields in graph units, arrays by axis number.
struct _GEOMETRY {
  int LPStartX;  // left edge of the plot box
  int LPStartY;  // bottom edge
  int LPEndX;    // right edge
  int LPEndY;    // top edge
  int LPDeltaX;
  int LPDeltaY;
  RECT LPPlotLoc;
  RECT LPGraphLoc;
  double GPPosMin[kAxisCount];
  double GPMin[kAxisCount];
  double GPMax[kAxisCount];
  double GPMinS[kAxisCount];  // drawn limits
  double GPMaxS[kAxisCount];
  double GPDelta[kAxisCount];
  double GPDeltaS[kAxisCount];
  double XFactor;
  double YFactor;
  int XAdjScreen;
  int YAdjScreen;
  int XScreen;
  int YScreen;
  int YCaption;
  int YMenuBar;
  int XScalingFactor;
  int YScalingFactor;
};

struct _WINDOW {
  int Modify;
  int CurveCalc;
  int CalcGeometryFlag;
  int EncloseGraph;
  int State;
  int GraphType;       // 0 to 3
  int OriginLocation;  // 0 or 1
  _TEXT Title[kTitleLines];
  int TitleCount;
  CLegend Legend;
  COLORREF BackgroundColor;
};

// One record of a converted curve.
enum SYMBOLCODE { SYMCODE_DESELECTED = 0, SYMCODE_SELECTED = 1, SYMCODE_BREAK = 2, SYMCODE_SKIPPED = 3 };
struct SYMBOLS {
  int x;
  int y;
  int Code;
};
