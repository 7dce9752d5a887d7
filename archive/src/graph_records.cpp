// The graph's setting records. Each record's lines are listed once, for both directions;
// a reader works on a copy of the caller's object and hands it over when every line is in.
#include "archive/graph_records.h"

#include <cstring>

#include "archive/archive_ex.h"
#include "controls/double.h"
#include "record_lines.h"

using vorn::archive::RecordLines;

namespace {

constexpr LONG kLargestNewFormHeight = 12;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The font: every field read into a zeroed record; old heights above 12 were doubled.
bool FontLines(CArchiveEx& archive, RecordLines& lines, LOGFONT& f) {
  lines.Value(f.lfHeight, "Height");
  if (lines.Ok() && archive.IsLoading() && vorn::archive::WrittenInOldGraphForm(archive) &&
      f.lfHeight > kLargestNewFormHeight) {
    f.lfHeight /= 2;
  }
  lines.Value(f.lfWidth, "Width")
      .Value(f.lfEscapement, "Escapement")
      .Value(f.lfOrientation, "Orientation")
      .Value(f.lfWeight, "Weight")
      .Value(f.lfItalic, "Italic")
      .Value(f.lfUnderline, "Underline")
      .Value(f.lfStrikeOut, "Strike Out")
      .Value(f.lfCharSet, "Char Set")
      .Value(f.lfOutPrecision, "Precision")
      .Value(f.lfClipPrecision, "Clip Precision")
      .Value(f.lfQuality, "Quality")
      .Value(f.lfPitchAndFamily, "Pitch And Family");
  CString face = archive.IsStoring() ? CString(f.lfFaceName) : CString();
  lines.Value(face, "Face Name");
  if (lines.Ok() && archive.IsLoading()) {
    // The face and its terminating zero must fit the record's 32 characters.
    lines.Then(face.GetLength() < LF_FACESIZE);
    if (lines.Ok()) std::memcpy(f.lfFaceName, face.GetString(), static_cast<size_t>(face.GetLength()) + 1);
  }
  return lines.Ok();
}

bool TrackerLines(CArchiveEx&, RecordLines& lines, CRectTracker& t) {
  RECT rect = t.m_rect;
  CSize minimum = t.m_sizeMin;
  lines.Value(t.m_nStyle, "Style").Value(rect, "Position").Value(minimum, "Min Size").Value(t.m_nHandleSize,
                                                                                            "Handle Size");
  t.m_rect = rect;
  t.m_sizeMin = minimum;
  return lines.Ok();
}

bool TextLines(CArchiveEx& archive, RecordLines& lines, _TEXT& t) {
  lines.Value(t.Show, "Text Show")
      .Color(t.Color, "Text Color")
      .Value(t.LocTop, "Text Location Top")
      .Value(t.LocLeft, "Text Location Left")
      .Value(t.ObjBnd, "Text Obj Bnd")
      .Then(lines.Ok() && (archive.IsStoring() ? WriteRecord(archive, t.Font) : ReadRecord(archive, t.Font)))
      .Value(t.Wording, "Text Wording");
  return lines.Ok();
}

bool LegendLines(CArchiveEx& archive, RecordLines& lines, CLegend& l) {
  lines.Then(archive.IsStoring() ? WriteRecord(archive, static_cast<CRectTracker&>(l))
                                 : ReadRecord(archive, static_cast<CRectTracker&>(l)))
      .Value(l.m_bShow, "Legend Shown")
      .Value(l.m_bFloat, "Legend Float")
      .Value(l.m_nPosition, "Legend Position");
  // A place read from a file is the one its user gave the box: the layout keeps it.
  if (archive.IsLoading()) l.m_bAutoPlace = 0;
  lines.Then(!lines.Ok() || InRange(l.m_nPosition, 0, 2));
  lines.Value(l.m_nDisplay, "Legend Display");
  lines.Then(!lines.Ok() || InRange(l.m_nDisplay, 0, 2));
  lines.Value(l.m_dptPercent.x, "Location Percent X")
      .Value(l.m_dptPercent.y, "Location Percent Y")
      .Value(l.m_ptSize.x, "Legend Size X")
      .Value(l.m_ptSize.y, "Legend Size Y")
      .Color(l.m_crColor, "Legend Color")
      .Value(l.m_nFontHeight, "Legend Font Height")
      .Then(lines.Ok() &&
            (archive.IsStoring() ? WriteRecord(archive, l.m_lfFont) : ReadRecord(archive, l.m_lfFont)));
  return lines.Ok();
}

bool ResultsLines(CArchiveEx& archive, RecordLines& lines, CResultsWnd& r) {
  lines.Then(archive.IsStoring() ? WriteRecord(archive, static_cast<CRectTracker&>(r))
                                 : ReadRecord(archive, static_cast<CRectTracker&>(r)))
      .Value(r.m_bShow, "lpszResultsShown")
      .Value(r.m_nPosition, "lpszResultsPosition");
  if (archive.IsLoading()) r.m_bAutoPlace = 0;
  if (archive.IsStoring()) {
    // Fixed text that reads back to the same fractions: never an exponent form.
    CString percent = CDouble::FormatExact(r.m_dptPercent.x) + " " + CDouble::FormatExact(r.m_dptPercent.y);
    lines.Value(percent, "lpszResultsPercent");
  } else {
    lines.Value(r.m_dptPercent, "lpszResultsPercent");
    if (r.m_dptPercent.x <= 0.1) r.m_dptPercent.x = 0.1;
    if (r.m_dptPercent.y <= 0.1) r.m_dptPercent.y = 0.1;
  }
  CSize charSize = r.m_sizeChar;
  lines.Value(r.m_ptSize, "lpszResultsSize")
      .Then(lines.Ok() &&
            (archive.IsStoring() ? WriteRecord(archive, r.m_lfFont) : ReadRecord(archive, r.m_lfFont)))
      .Value(r.m_nPointSize, "lpszResultsHeight")
      .Value(r.m_nLeftMargin, "lpszResultsLeftMargin")
      .Value(r.m_nTopMargin, "lpszResultsTopMargin")
      .Value(charSize, "lpszResultsCharSize");
  r.m_sizeChar = charSize;
  return lines.Ok();
}

// The name line of each axis block; readers take any text there.
constexpr const char* kAxisNames[kAxisCount] = {"X Axis", "Y Axis", "Y Alt Axis", "X Alt Axis"};
// Files of archive version 1.02 and before have no block for the alternate X axis.
constexpr double kLastThreeAxisArchive = 1.02;

bool GeometryLines(CArchiveEx& archive, RecordLines& lines, _GEOMETRY& g) {
  lines.Value(g.LPStartX, "LP Start X")
      .Value(g.LPStartY, "LP Start Y")
      .Value(g.LPEndX, "LP End X")
      .Value(g.LPEndY, "LP End Y")
      .Value(g.LPDeltaX, "LP Delta X")
      .Value(g.LPDeltaY, "LP Delta Y")
      .Value(g.LPPlotLoc, "LP Plot Loc")
      .Value(g.LPGraphLoc, "LP Graph Loc");
  const int blocks = archive.IsLoading() && archive.GetArchiveVersion() <= kLastThreeAxisArchive ? 3 : kAxisCount;
  for (int a = 0; a < blocks; ++a) {
    CString name = kAxisNames[a];
    if (lines.Ok()) lines.Then(archive.IsStoring() ? archive.Write(name, nullptr) : archive.Read(name, nullptr));
    lines.Value(g.GPPosMin[a], "GP Pos Min")
        .Value(g.GPMin[a], "GP Min")
        .Value(g.GPMax[a], "GP Max")
        .Value(g.GPMinS[a], "GP Mins")
        .Value(g.GPMaxS[a], "GP Maxs")
        .Value(g.GPDelta[a], "GP Delta")
        .Value(g.GPDeltaS[a], "GP Deltas");
  }
  lines.Value(g.XFactor, "X Factor")
      .Value(g.YFactor, "Y Factor")
      .Value(g.XAdjScreen, "X Adj Screen")
      .Value(g.YAdjScreen, "Y Adj Screen")
      .Value(g.XScreen, "X Screen")
      .Value(g.YScreen, "Y Screen")
      .Value(g.YCaption, "Y Caption")
      .Value(g.YMenuBar, "Y Menu Bar")
      .Value(g.XScalingFactor, "X Scaling Factor")
      .Value(g.YScalingFactor, "Y Scaling Factor");
  return lines.Ok();
}

bool TickMarkLines(CArchiveEx&, RecordLines& lines, TICKMARK& t) {
  lines.Value(t.MinorTicks, "Minor Ticks")
      .Value(t.MajorTicks, "Major Ticks")
      .Value(t.TotalTicks, "Total Ticks")
      .Value(t.TickIncValue, "Tick Increment Value")
      .Value(t.MinorInside, "Minor Inside")
      .Value(t.MinorOutside, "Minor Outside")
      .Value(t.MinorGrid, "Minor Grid")
      .Value(t.MinorGridLineType, "Minor Grid Line Type")
      .Value(t.MajorInside, "Major Inside")
      .Value(t.MajorOutside, "Major Outside")
      .Value(t.MajorGrid, "Major Grid")
      .Value(t.MajorGridLineType, "Major Grid Line Type");
  return lines.Ok();
}

template <class Enum>
RecordLines& EnumValue(RecordLines& lines, Enum& value, const char* key) {
  int number = static_cast<int>(value);
  lines.Value(number, key);
  value = static_cast<Enum>(number);
  return lines;
}

bool TickLabelLines(CArchiveEx& archive, RecordLines& lines, _TICKLABEL& t) {
  lines.Then(archive.IsStoring() ? WriteRecord(archive, t.Font) : ReadRecord(archive, t.Font))
      .Value(t.NumDigits, "Num Digits")
      .Color(t.Color, "Color");
  EnumValue(lines, t.Notation, "Notation");
  return lines.Ok();
}

bool AxisLines(CArchiveEx& archive, RecordLines& lines, _AXIS& a) {
  lines.Value(a.Active, "Active")
      .Then(lines.Ok() && (archive.IsStoring() ? WriteRecord(archive, a.Title) : ReadRecord(archive, a.Title)))
      .Value(a.Location, "Location");
  EnumValue(lines, a.Type, "Type").Value(a.Pos, "Pos");
  EnumValue(lines, a.Scaling, "Scaling")
      .Value(a.Direction, "Direction")
      .Then(lines.Ok() &&
            (archive.IsStoring() ? WriteRecord(archive, a.TickLabel) : ReadRecord(archive, a.TickLabel)))
      .Then(lines.Ok() &&
            (archive.IsStoring() ? WriteRecord(archive, a.TickMark) : ReadRecord(archive, a.TickMark)))
      .Color(a.Color, "Color")
      .Value(a.GPLogOrder, "GP Log Order")
      .Value(a.GPAxisMin, "GP Axis Min")
      .Value(a.GPAxisMax, "GP Axis Max")
      .Value(a.GPIncrement, "GP Increment");
  return lines.Ok();
}

bool WindowLines(CArchiveEx& archive, RecordLines& lines, _WINDOW& w) {
  lines.Value(w.Modify, "Modify")
      .Value(w.CurveCalc, "Curve calc")
      .Value(w.CalcGeometryFlag, "Calc Geometry")
      .Value(w.EncloseGraph, "Enclose graph")
      .Value(w.State, "State")
      .Value(w.GraphType, "Graph type");
  lines.Then(!lines.Ok() || InRange(w.GraphType, 0, 3));
  lines.Value(w.OriginLocation, "Orgin location");
  lines.Then(!lines.Ok() || InRange(w.OriginLocation, 0, 1));
  for (_TEXT& title : w.Title) {
    lines.Then(lines.Ok() && (archive.IsStoring() ? WriteRecord(archive, title) : ReadRecord(archive, title)));
  }
  // Every loop over the title lines runs to the count: more than the record holds is damage.
  lines.Value(w.TitleCount, "Title Count");
  lines.Then(!lines.Ok() || InRange(w.TitleCount, 0, kTitleLines));
  lines.Then(lines.Ok() && (archive.IsStoring() ? WriteRecord(archive, w.Legend) : ReadRecord(archive, w.Legend)))
      .Color(w.BackgroundColor, "Background Color");
  return lines.Ok();
}

template <class T>
using LinesOf = bool (*)(CArchiveEx&, RecordLines&, T&);

// Writes the caller's object as it is.
template <class T>
int WriteWith(CArchiveEx& archive, T& object, LinesOf<T> lines) {
  RecordLines record(archive);
  lines(archive, record, object);
  return record.Result();
}

// Reads into a working copy, handed over with the object's own assignment when complete: the
// legend and the results box so keep their tracker state (their tracker lines are read and
// checked, then dropped).
template <class T>
int ReadWith(CArchiveEx& archive, T& object, T working, LinesOf<T> lines) {
  RecordLines record(archive);
  lines(archive, record, working);
  if (record.Ok()) object = working;
  return record.Result();
}

}  // namespace

int WriteRecord(CArchiveEx& archive, LOGFONT& font) { return WriteWith(archive, font, FontLines); }
int ReadRecord(CArchiveEx& archive, LOGFONT& font) { return ReadWith(archive, font, LOGFONT{}, FontLines); }
int WriteRecord(CArchiveEx& archive, _TEXT& text) { return WriteWith(archive, text, TextLines); }
int ReadRecord(CArchiveEx& archive, _TEXT& text) { return ReadWith(archive, text, text, TextLines); }
int WriteRecord(CArchiveEx& archive, CRectTracker& t) { return WriteWith(archive, t, TrackerLines); }
int ReadRecord(CArchiveEx& archive, CRectTracker& t) { return ReadWith(archive, t, t, TrackerLines); }
int WriteRecord(CArchiveEx& archive, CLegend& legend) { return WriteWith(archive, legend, LegendLines); }
int ReadRecord(CArchiveEx& archive, CLegend& legend) { return ReadWith(archive, legend, legend, LegendLines); }
int WriteRecord(CArchiveEx& archive, CResultsWnd& results) { return WriteWith(archive, results, ResultsLines); }
int ReadRecord(CArchiveEx& archive, CResultsWnd& results) {
  return ReadWith(archive, results, results, ResultsLines);
}
int WriteRecord(CArchiveEx& archive, _GEOMETRY& g) { return WriteWith(archive, g, GeometryLines); }
int ReadRecord(CArchiveEx& archive, _GEOMETRY& g) { return ReadWith(archive, g, g, GeometryLines); }
int WriteRecord(CArchiveEx& archive, _AXIS& axis) { return WriteWith(archive, axis, AxisLines); }
int ReadRecord(CArchiveEx& archive, _AXIS& axis) { return ReadWith(archive, axis, axis, AxisLines); }
int WriteRecord(CArchiveEx& archive, _TICKLABEL& t) { return WriteWith(archive, t, TickLabelLines); }
int ReadRecord(CArchiveEx& archive, _TICKLABEL& t) { return ReadWith(archive, t, t, TickLabelLines); }
int WriteRecord(CArchiveEx& archive, TICKMARK& t) { return WriteWith(archive, t, TickMarkLines); }
int ReadRecord(CArchiveEx& archive, TICKMARK& t) { return ReadWith(archive, t, t, TickMarkLines); }
int WriteRecord(CArchiveEx& archive, _WINDOW& w) { return WriteWith(archive, w, WindowLines); }
int ReadRecord(CArchiveEx& archive, _WINDOW& w) { return ReadWith(archive, w, w, WindowLines); }
