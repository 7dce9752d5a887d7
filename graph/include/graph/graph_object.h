#pragma once
// One x-y plot: four axes, three title lines, curves, symbol groups, annotations, a legend and
// a results box, with the scaling and conversions between graph and logical units. Layout,
// painting, hit testing and the dialogs are added by the drawing and window code.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "dataobjects/curve_array.h"
#include "dataobjects/symbol_obj.h"
#include "graph/box_placement.h"
#include "graph/graph_annotation.h"
#include "graph/graph_types.h"
#include "graph/legend.h"
#include "graph/results_wnd.h"

class CDC;
class CFont;
class CRgn;
class CWnd;

class CGraphObject : public CObject, public CResultsWndOwner {
 public:
  CGraphObject();
  // Deletes the curves and the symbol groups it holds (the annotation arrays delete theirs).
  ~CGraphObject() override;
  CGraphObject(const CGraphObject&) = delete;
  // Takes the other graph's settings, copies of its curves and of its annotations (appended
  // to those this graph has). No guard against assigning a graph to itself.
  CGraphObject& operator=(const CGraphObject& other);
  // A new graph, owned by the caller, assigned from this one.
  CGraphObject* CopyGraph() const;

  // Restores every setting to its default; curves, symbol groups and annotations stay.
  void Init_Graph();

  // The text to show for a stored title text; derived graphs expand their control codes.
  virtual void ExpandText(CString* in, CString* out);

  // CResultsWndOwner
  void GetFactor(DPOINT* factor) override;
  void GetDrawRect(RECT* rect) override;

  // ---- Coordinate transforms and axis scaling
  // A graph value to a logical coordinate along an axis (x for 0 and 3, y for 1 and 2),
  // always within -32767..32766; off-scale values land one axis span beyond its ends.
  int GraphtoLogical(int axis, double value);
  double LogicaltoGraph(int axis, int coordinate);
  // Gathers the data limits of every axis from the curves, symbol groups and plot
  // annotations, and decides which axes are active.
  void ReScaleLimits();
  // Drawn limits and ticks of one axis from its data limits; returns the order of magnitude.
  static int CalcAxis(AXISTYPE type, double dataMin, double dataMax, AXISSCALE scaling, double fallback,
                      double* drawnMin, double* drawnMax, double* axisMin, double* axisMax, TICKMARK* ticks);
  // Runs CalcAxis for the axes, as the first step of every layout: the X axes always, the Y
  // axes when active; then the drawn and data spans of all four.
  void CalcAxes();
  // Sets the geometry's scale factors to factor (1.0 on a screen, pixels per inch / 72 on a
  // printer), resets the module print scale and scales the font's height for the device.
  static void SetFontFactors(LOGFONT* font, _GEOMETRY* geometry, double factor);

  // ---- Curve conversion and clipping
  // Converts and clips a curve; returns the number of logical points. Callers give room for
  // twice as many points and records as the curve has points.
  int GPstoLPs(int yAxis, CCurveObj* curve, POINT* points, SYMBOLS* records, int* recordCount, int* broken,
               int gapAxis);
  // The same into vectors that grow as needed.
  int GPstoLPs(int yAxis, const CCurveObj* curve, std::vector<POINT>& points, std::vector<SYMBOLS>& records,
               int* broken, int gapAxis);
  // Single points: TRUE when the result lies strictly inside the plot box.
  BOOL GPtoLP(int yAxis, const DPOINT* in, DPOINT* out, int xAxis = 0);
  BOOL GPtoLP(int yAxis, const DPOINT* in, POINT* out, int xAxis = 0);
  BOOL LPtoGP(int yAxis, const POINT* in, DPOINT* out, int xAxis = 0);

  // The steps of GPstoLPs.
  void Set_MinMax(int yAxis, double* gxMin, double* gyMin, double* gxMax, double* gyMax, double* x1, double* x2,
                  double* y1, double* y2, double* xMinS, double* xMaxS, double* yMinS, double* yMaxS, int xAxis);
  void Convt_MinMax(int yAxis, double gxMin, double gyMin, double gxMax, double gyMax, double x1, double x2,
                    double y1, double y2, double sx, double sy, double* xMin, double* xMax, double* yMin,
                    double* yMax, int xAxis);
  void ConvertPnt(int yAxis, const CURVEPOINT* p, double sx, double sy, double gxMin, double gyMin, double unused1,
                  double unused2, double unused3, double unused4, double* lx, double* ly, int xAxis);
  int Check_X(const CURVEPOINT* p, double min, double max, int xAxis);
  int Check_Y(int yAxis, const CURVEPOINT* p, double min, double max);
  static int Check_Pnt(int xCode, int yCode);
  static BOOL Possible_Cross(int xCode1, int yCode1, int xCode2, int yCode2);
  static BOOL Cross_grph(SYMBOLS* unusedRecords, int* unusedCount, POINT* unusedPoints, int* unusedPointCount,
                         double lx1, double ly1, int xCode1, int yCode1, int class1, double lx2, double ly2,
                         int xCode2, int yCode2, int class2, double x1, double y1, double x2, double y2, int* count,
                         double* ox1, double* oy1, double* ox2, double* oy2);
  static void LP_Interpolate(int mode, double v, double x1, double y1, double x2, double y2, double* out);
  void StorePnts(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, POINT* points, int* pointCount, double lx,
                 double ly);
  void StoreAllPnts(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, POINT* points, int* pointCount,
                    double lx, double ly);
  static BOOL NoData_Chk(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, int* broken);

  // ---- Layout (for one device context, which it only measures; always returns 0)
  int CalcGeometry(CDC* dc);
  // Sets the geometry's factors for the device (printers: its pixels per inch / 72), resets
  // the module print scale and scales the font's height for the device.
  static void SetSomeLogFontParams(LOGFONT* font, _GEOMETRY* geometry, CDC* dc);
  static int GetDCResolution(CDC* dc);

  // ---- Painting (never lays out: the caller runs CalcGeometry for the device first)
  void DefaultGraphOnPaint(CDC* dc);
  // Brackets a paint: clip regions, saved state and, with erase, the background.
  void PreGraphDraw(CDC* dc, BOOL erase);
  void PostGraphDraw(CDC* dc);
  void DrawAdjustmentButton(CDC* dc, int axis, ADJ_BTN button, BOOL pressed);
  // Places the graph into a rectangle; the factors become its ratio to the full screen.
  void SetObjectRect(const RECT& rect);
  void ScaleGraphObject(const RECT& rect);
  void ScaleObjectRect(const RECT& rect, CDC* dc);
  // Font heights from point sizes for a device.
  void SetGraphTitlePtSize(CDC* dc, int points, int line);
  void SetAxisTitlePtSize(CDC* dc, int points, int axis);
  void SetAxisLabelPtSize(CDC* dc, int points, int axis);
  // The clip regions of the paint under way (nullptr outside a paint), in device units.
  CRgn* GetGraphRegion() const { return m_GraphRgn.get(); }
  CRgn* GetDrawRegion() const { return m_DrawRgn.get(); }

  // ---- Axes
  static constexpr int kTickLabelBufferSize = 256;
  void DrawLine(CDC* dc, int x1, int y1, int x2, int y2);
  // Axis 0 or 3; any other axis draws nothing.
  void DrawXAxis(CDC* dc, int axis);
  void DrawYAxis(CDC* dc, int axis);
  // The label of one tick value in buffer (kTickLabelBufferSize characters); returns its length.
  int TickLabelText(char* buffer, AXISTYPE type, NOTATION notation, double value, int digits);
  // Decimals of an axis's tick labels, from its digits, notation, type and limits.
  int TickLabelDecimals(int axis) const;
  // Creates a font from a scaled copy, selects it and returns the font selected before; the
  // caller selects that back and deletes the new one (the font selected when it does).
  static CFont* FontSelect(CDC* dc, const LOGFONT* font, double xFactor, double yFactor, int* lineHeight,
                           int* charWidth);

  // ---- Curves and symbols
  void DrawCurves(CDC* dc);
  // One curve's symbols at its records (every interval-th one), as shapes.
  void DrawSymbols(CDC* dc, SYMBOLTYPE type, int factor, int interval, COLORREF color, COLORREF deselColor,
                   COLORREF bkColor, const SYMBOLS* records, int count, double xFactor, double yFactor);
  // The same call as the bitmap-copying form of the screen had; drawn as shapes too.
  void BltSymbols(CDC* dc, SYMBOLTYPE type, int factor, COLORREF color, COLORREF deselColor, int interval,
                  const SYMBOLS* records, int count, double xFactor, double yFactor, COLORREF bkColor,
                  BOOL xorMode);
  // The symbols of every drawable symbol group.
  void DrawSymbols(CDC* dc);
  // The plot box (or with whole the draw rectangle) less a visible legend, into an empty region.
  void CreateDrawRegionCurves(CDC* dc, CRgn* region, BOOL whole);

  // ---- Titles
  // Draws a title line or an axis title in its own colour (colour is not used).
  void AnnotateTitle(CDC* dc, _TEXT* text, DWORD colour);

  // ---- Curves and titles
  // A new curve of n points on the given y axis, appended to the curves; the graph owns it.
  CCurveObj* CreateCurve(int n, const DPOINT* points, int yAxis);
  CCurveObj* CreateCurve(int n, const CURVEPOINT* points, int yAxis);
  void ScaleCurve(int index) { m_Curves.GetAt(index)->ScaleCurve(); }
  // Gives every drawn, movable curve alternate points: its points in decades on log axes.
  void CreateAltCurves();
  void SetGraphTitle(int line, const char* text) { m_Window.Title[line].Wording = text; }
  const char* GetGraphTitle(int line, char* /*buffer*/) const { return m_Window.Title[line].Wording; }
  void SetGraphTitleAttributes(int line, _TEXT text) { m_Window.Title[line] = text; }
  _TEXT GetGraphTitleAttributes(int line) const { return m_Window.Title[line]; }
  void SetAxisTitle(int axis, const char* text) { m_Axis[axis].Title.Wording = text; }
  const char* GetAxisTitle(int axis) const { return m_Axis[axis].Title.Wording; }
  // Sets the "Show Text" flag of every annotation of both arrays.
  void ShowAnnotations(BOOL show);

  // ---- Attribute dialogs: modal, on copies of the settings, so the graph changes only when
  // the dialog ends with OK. Each returns the dialog's result (IDOK, IDCANCEL, -1 when it
  // cannot be made). The legend and results dialogs lay the graph out again for parent.
  int DisplayTitleDialog();
  int DisplayAxisDialog(int axis);
  int DisplayAxisTitleDialog(int axis);
  // 1 when a colour was chosen (it goes to every annotation too), else 0.
  int BackgroundColorDlg(CWnd* parent);
  int LegendDlg(CWnd* parent);
  int ResultsDlg(CWnd* parent);

  // ---- Window forms: the layout for a client context of the window
  // Lays out for wnd and repaints it at once.
  void UpdateGraphWindow(CWnd* wnd);
  void ScaleObjectRect(const RECT& rect, CWnd* wnd);
  void FullWndGraphOnSize(CWnd* wnd, int cx, int cy);
  void FullWndGraphOnSize(CWnd* wnd, UINT type, int cx, int cy);
  void FullWndCreateGraph(CWnd* wnd);
  // The user drags the box from point (over a picture of wnd); its new anchor is stored and
  // both places are repainted. A drag that ends where it began changes nothing.
  void TrackLegend(CWnd* wnd, CPoint point);
  void TrackResultsWnd(CWnd* wnd, CPoint point);

  // ---- Boxes kept clear of the plot
  // A line a view draws over the plot by itself (a fitted line, a marker), in graph units of
  // the X axis and yAxis: the segment between the two points, or with whole the line through
  // them, as far as the axes' limits.
  struct KeptClearLine {
    DPOINT from;
    DPOINT to;
    int yAxis;
    bool whole;
  };
  void SetKeptClearLines(std::vector<KeptClearLine> lines) { m_KeptClearLines = std::move(lines); }
  // Turns on (or off) the placing of the legend and the results box at every layout: each goes
  // to the first place over the plot box where it hides no point, label or line (box_placement.h).
  // A drag turns it off for the box dragged, which then stays where the user put it.
  void SetBoxesAutoPlaced(BOOL on);
  // What the last layout draws in the plot box: the drawn curves' symbols, lines and filled
  // areas, the symbol groups, the texts of both annotation arrays and the kept-clear lines.
  void CollectPlotMarks(torvix::PlotMarks* marks);
  // The last step of the layout: the boxes with automatic placement are put clear of the plot's
  // marks, the legend first (clear of a results box the user placed), then the results box
  // (clear of the legend too).
  void PlaceBoxesClear(CDC* dc);
  // The legend and the results box drawn again over what a view drew over the plot itself.
  void DrawBoxesAgain(CDC* dc);

  // ---- Hit testing (points in logical units of the last layout)
  GRAPHREGION GetHitRegion(CPoint point) const;
  // The dialog of the region (of point when region is null); 0 for regions without one.
  int ProcessDefaultHitRegion(CPoint point, GRAPHREGION* region);
  // Widens or narrows an axis by its button; TRUE when region is a button. The caller
  // recomputes the axes and repaints.
  BOOL ProcessAdjustButton(GRAPHREGION region);
  // The index of the first drawn curve whose line passes within 5 units of point, or -1.
  int ChkCurves(CPoint point);
  // TRUE when (px, py) lies on the segment as it is rasterised, within tolerance across it;
  // the start point itself is not on it.
  static BOOL ChkLine(int x1, int y1, int x2, int y2, int px, int py, int tolerance);
  // Opens the dialog of the curve under point and rescales after OK; its index or -1.
  int ProcessCurveHit(CPoint point);
  // Moves every drawn, movable curve by the graph distance from *previous to point, each by
  // its own axes (decades on log axes), and draws it at its new place on dc: a frame of a
  // picture of the window taken without the movable curves (CCurveDrag). *previous stays.
  void MoveCurves(CDC* dc, CPoint point, CPoint* previous);

  // ---- Plain accessors (no index checks, no layout, no repaint)
  CResultsWnd* GetResultsWnd() { return &m_ResultsWnd; }
  void SetPrintingMode(BOOL mode) { m_PrintingMode = mode; }
  void SetDrawRect(RECT rect) { m_Geometry.LPGraphLoc = rect; }
  void SetPlotRect(RECT rect) { m_Geometry.LPPlotLoc = rect; }
  void GetPlotRect(RECT* rect) const { *rect = m_Geometry.LPPlotLoc; }
  void SetGPMinS(int a, double v) { m_Geometry.GPMinS[a] = v; }
  double GetGPMinS(int a) const { return m_Geometry.GPMinS[a]; }
  void SetGPMaxS(int a, double v) { m_Geometry.GPMaxS[a] = v; }
  double GetGPMaxS(int a) const { return m_Geometry.GPMaxS[a]; }
  void SetFactors(double x, double y) { m_Geometry.XFactor = x; m_Geometry.YFactor = y; }
  void GetFactors(double* x, double* y) const { *x = m_Geometry.XFactor; *y = m_Geometry.YFactor; }
  void SetAxisActive(int a, BOOL active) { m_Axis[a].Active = active; }
  BOOL GetAxisActive(int a) const { return m_Axis[a].Active; }
  void SetAxisType(int a, AXISTYPE type) { m_Axis[a].Type = type; }
  AXISTYPE GetAxisType(int a) const { return m_Axis[a].Type; }
  void SetAxisScaling(int a, AXISSCALE scaling) { m_Axis[a].Scaling = scaling; }
  AXISSCALE GetAxisScaling(int a) const { return m_Axis[a].Scaling; }
  void SetAxisMinimum(int a, double v) { m_Axis[a].GPAxisMin = v; }
  double GetAxisMinimum(int a) const { return m_Axis[a].GPAxisMin; }
  void SetAxisMaximum(int a, double v) { m_Axis[a].GPAxisMax = v; }
  double GetAxisMaximum(int a) const { return m_Axis[a].GPAxisMax; }
  void SetShowAxisMajorTickGrid(int a, BOOL show) { m_Axis[a].TickMark.MajorGrid = show; }
  void SetShowAxisMinorTickGrid(int a, BOOL show) { m_Axis[a].TickMark.MinorGrid = show; }
  void SetTickLabelNotation(int a, NOTATION n) { m_Axis[a].TickLabel.Notation = n; }
  NOTATION GetTickLabelNotation(int a) const { return m_Axis[a].TickLabel.Notation; }
  void SetTickIncValue(int a, double v) { m_Axis[a].TickMark.TickIncValue = v; }
  void SetMinorTicks(int a, int n) { m_Axis[a].TickMark.MinorTicks = n; }
  int GetMinorTicks(int a) const { return m_Axis[a].TickMark.MinorTicks; }
  void SetMajorTicks(int a, int n) { m_Axis[a].TickMark.MajorTicks = n; }
  int GetMajorTicks(int a) const { return m_Axis[a].TickMark.MajorTicks; }
  // Copies only the six inside/outside/grid flags.
  void SetTickAttributes(int a, TICKMARK ticks);
  TICKMARK GetTickAttributes(int a) const { return m_Axis[a].TickMark; }
  COLORREF GetAxisColor(int a) const { return m_Axis[a].Color; }
  void SetAxisColor(int a, COLORREF c) { m_Axis[a].Color = c; }
  COLORREF GetAxisTextColor(int a) const { return m_Axis[a].TickLabel.Color; }
  void SetAxisTextColor(int a, COLORREF c) { m_Axis[a].TickLabel.Color = c; }
  LOGFONT* GetAxisTextFont(int a) { return &m_Axis[a].TickLabel.Font; }
  void SetAxisTextFont(int a, const LOGFONT* font) { m_Axis[a].TickLabel.Font = *font; }
  COLORREF GetAxisTitleColor(int a) const { return m_Axis[a].Title.Color; }
  void SetAxisTitleColor(int a, COLORREF c) { m_Axis[a].Title.Color = c; }
  LOGFONT* GetAxisTitleFont(int a) { return &m_Axis[a].Title.Font; }
  void SetAxisTitleFont(int a, const LOGFONT* font) { m_Axis[a].Title.Font = *font; }
  COLORREF GetTitleColor(int line) const { return m_Window.Title[line].Color; }
  void SetTitleColor(int line, COLORREF c) { m_Window.Title[line].Color = c; }
  LOGFONT* GetTitleFont(int line) { return &m_Window.Title[line].Font; }
  void SetTitleFont(int line, const LOGFONT* font) { m_Window.Title[line].Font = *font; }
  COLORREF GetBkgnColor() const { return m_Window.BackgroundColor; }
  void SetBkgnColor(COLORREF c) { m_Window.BackgroundColor = c; }
  void SetDateLabelAsEOM(BOOL eom) { m_DateLabelAsEOM = eom; }

  void SetLegendShow(BOOL show) { m_Window.Legend.m_bShow = show; }
  BOOL ShowLegend() const { return m_Window.Legend.m_bShow; }
  BOOL IsLegendVisible() const { return ShowLegend(); }
  void SetLegendPos(RECT rect) { m_Window.Legend.m_rect = rect; }
  void GetLegendPos(RECT* rect) const { *rect = m_Window.Legend.m_rect; }
  void SetLegendPercent(DPOINT p) { m_Window.Legend.m_dptPercent = p; }
  void GetLegendPercent(DPOINT* p) const { *p = m_Window.Legend.m_dptPercent; }
  void SetLegendXY(DPOINT p) { m_Window.Legend.m_dptXY = p; }
  void GetLegendXY(DPOINT* p) const { *p = m_Window.Legend.m_dptXY; }
  void SetLegendSize(POINT p) { m_Window.Legend.m_ptSize = p; }
  void GetLegendSize(POINT* p) const { *p = m_Window.Legend.m_ptSize; }
  COLORREF GetLgndColor() const { return m_Window.Legend.m_crColor; }
  void SetLgndColor(COLORREF c) { m_Window.Legend.m_crColor = c; }
  LOGFONT* GetLgndFont() { return &m_Window.Legend.m_lfFont; }
  void SetLgndFont(const LOGFONT* font) { m_Window.Legend.m_lfFont = *font; }
  void SetLgndAttributes(CLegend legend) { m_Window.Legend = legend; }

  void ShowResultsWnd(BOOL show) { m_ResultsWnd.m_bShow = show; }
  BOOL IsResultsVisible() const { return m_ResultsWnd.m_bShow; }
  void SetResultsWndPos(RECT rect) { m_ResultsWnd.m_rect = rect; }
  void GetResultsWndPos(RECT* rect) const { *rect = m_ResultsWnd.m_rect; }
  void SetResultsWndSize(POINT p) { m_ResultsWnd.m_ptSize = p; }
  void GetResultsWndSize(POINT* p) const { *p = m_ResultsWnd.m_ptSize; }
  void SetResultPercent(DPOINT p) { m_ResultsWnd.m_dptPercent = p; }
  void GetResultPercent(DPOINT* p) const { *p = m_ResultsWnd.m_dptPercent; }
  LOGFONT* GetResultsFont() { return &m_ResultsWnd.m_lfFont; }
  void SetResultsFont(const LOGFONT* font) { m_ResultsWnd.m_lfFont = *font; }
  // A row outside the column's colours, or a column outside 0..9, raises CInvalidArgException.
  COLORREF GetResultsColor(int row, int column) const;
  void SetResultsColor(int row, int column, COLORREF color);

  CCurveObjectArray m_Curves;
  CSymbolGroupArray m_SymbolGroups;
  CAnnotationArray m_GraphAnnotations;
  CAnnotationArray m_PlotAnnotations;
  CResultsWnd m_ResultsWnd;
  BOOL m_PrintingMode;
  _WINDOW m_Window;
  _GEOMETRY m_Geometry;
  _AXIS m_Axis[kAxisCount];
  int m_SavedDC;
  // Clip regions of the paint under way: the plot box and the draw rectangle.
  std::shared_ptr<CRgn> m_GraphRgn;
  std::shared_ptr<CRgn> m_DrawRgn;
  BOOL m_HideControlCodes;
  BOOL m_TitleEditable[kTitleLines];
  BOOL m_LegendDisplayEnabled;
  BOOL m_DateLabelAsEOM;
  std::vector<KeptClearLine> m_KeptClearLines;

 private:
  // An axis value in conversion units: decades on a log axis, off-scale values one span
  // beyond the drawn ends.
  double ConversionValue(int axis, double value) const;
  // The logical coordinate of a value along an axis, unrounded, within the 16-bit range.
  double AxisToLogical(int axis, double value) const;
  // CollectPlotMarks, or the marks of the last layout when nothing they come from changed: a
  // window lays out once for its hit tests and again for its paint.
  const torvix::PlotMarks& CurrentPlotMarks();
  // What CollectPlotMarks reads, folded into one number.
  uint64_t PlotMarksKey();
  uint64_t m_MarksKey = 0;
  bool m_MarksKnown = false;
  torvix::PlotMarks m_Marks;
  void StorePoint(const CURVEPOINT* p, SYMBOLS* records, int* recordCount, POINT* points, int* pointCount,
                  double lx, double ly, bool everyPoint);
};

// The print scale shared by every graph of the module (1.0 unless the results box is drawn
// for a printer).
extern double g_dPrintScale;
