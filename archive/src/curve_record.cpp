// The curve record: the curve's attributes as key lines, then its points twelve to a line.
#include "archive/curve_record.h"

#include <algorithm>
#include <memory>

#include "archive/archive_ex.h"
#include "controls/double.h"
#include "controls/integers.h"
#include "dataobjects/curve_obj.h"
#include "record_lines.h"

using vorn::archive::RecordLines;

namespace {

constexpr int kEntriesPerLine = 12;
constexpr const char* kNoSecondaryKey = "N/A";
constexpr const char* kKeySeparator = "::";

// A value type letter as a one-character text; anything but a printable letter is written
// as a plain number's 'N', so that no control character reaches the file.
CString TypeLetter(char type) { return CString(type > ' ' && type < 127 ? type : 'N'); }

enum class Block { x, y, flags };

CString EntryText(const CURVEPOINT& p, Block block) {
  switch (block) {
    case Block::x: return CDouble::FormatExact(p.x);
    case Block::y: return CDouble::FormatExact(p.y);
    // Every flag as its decimal number: a deselected point must not put a NUL in the line.
    default: return CByte::Format(static_cast<BYTE>(p.flag));
  }
}

void WritePoints(CArchiveEx& archive, const CCurveObj& curve, Block block) {
  const int n = curve.GetNumPoints();
  for (int first = 0; first < n; first += kEntriesPerLine) {
    CString line;
    for (int i = first; i < std::min(n, first + kEntriesPerLine); ++i) {
      CURVEPOINT p;
      curve.GetCurvePoint(i, &p);
      line += EntryText(p, block);
      line += ", ";
    }
    archive.Write(line, nullptr);
  }
}

bool StoreEntry(const CString& entry, CURVEPOINT& p, Block block) {
  if (block == Block::flags) {
    BYTE flag = 0;
    if (!CByte::ValidateAndGet(entry, flag, nullptr)) return false;
    p.flag = static_cast<char>(flag);
    return true;
  }
  return CDouble::ParseExact(entry, block == Block::x ? p.x : p.y, nullptr) != FALSE;
}

// Reads one block into the working curve. An entry runs to the next comma or the end of the
// line; a line whose rest is blank has no more entries.
bool ReadPoints(CArchiveEx& archive, CCurveObj& curve, Block block) {
  const int n = curve.GetNumPoints();
  for (int first = 0; first < n; first += kEntriesPerLine) {
    CString line;
    if (!archive.Read(line, nullptr)) return false;
    const std::string& text = line.str();
    std::size_t position = 0;
    for (int i = first; i < std::min(n, first + kEntriesPerLine); ++i) {
      if (text.find_first_not_of(' ', position) == std::string::npos) return false;
      const std::size_t comma = text.find(',', position);
      const std::size_t end = comma == std::string::npos ? text.size() : comma;
      CURVEPOINT p;
      curve.GetCurvePoint(i, &p);
      if (!StoreEntry(CString(text.substr(position, end - position)), p, block)) return false;
      curve.SetCurvePoint(i, p);
      position = end == text.size() ? end : end + 1;
    }
  }
  return true;
}

// A count of points that the rest of the file cannot hold is damage (every point takes at
// least a comma and a space in each of its three blocks).
bool PlausiblePointCount(const CArchiveEx& archive, int n) {
  if (n < 0) return false;
  const long long bytesLeft = archive.LinesLeftBound();
  return bytesLeft < 0 || n <= bytesLeft / 6;
}

// Lines 5 to 25: the flags, the line and the symbol. Both directions; the old symbol sizes
// of the family's earlier programs are brought to today's on reading.
void AttributeLines(CArchiveEx& archive, RecordLines& lines, CCurveObj& c) {
  int draw = c.GetDraw(), selectable = c.GetSelectable(), movable = c.GetMovable(), readOnly = c.GetReadOnly();
  int editName = c.GetEditName(), hide = c.GetHideFromLegend(), xOr = c.GetXOr(), invert = c.GetNot();
  int yAxis = c.GetYAxis(), lineOn = c.GetLineOn(), lineStyle = c.GetLineStyle(), lineType = c.GetLineType();
  int lineWidth = c.GetLineWidth(), symbolOn = c.GetSymbolOn(), factor = c.GetSymbolFactor();
  int intervals = c.GetSymbolIntervals();
  COLORREF lineColor = c.GetLineColor(), symbolColor = c.GetSymbolColor();
  COLORREF deselect = c.GetSymbolDeselectColor();
  UINT symbolType = static_cast<UINT>(c.GetSymbolType());
  int readSymbolType = c.GetSymbolType();
  lines.Value(draw, "Draw")
      .Value(selectable, "Selectable")
      .Value(movable, "Movable")
      .Value(readOnly, "Read Only")
      .Value(editName, "Edit Name")
      .Value(hide, "Hide From Legend")
      .Value(xOr, "X Or")
      .Value(invert, "Not")
      .Value(yAxis, "Y Axis")
      .Value(lineOn, "Line On")
      .Value(lineStyle, "Line Style")
      .Value(lineType, "Line Type")
      .Value(lineWidth, "Line Width")
      .Color(lineColor, "Line Color")
      .Value(symbolOn, "Symbol On");
  if (archive.IsStoring()) {
    lines.Value(symbolType, "Symbol Type");
  } else {
    lines.Value(readSymbolType, "Symbol Type");
  }
  lines.Color(symbolColor, "Symbol Color").Value(factor, "Symbol Factor");
  if (archive.IsLoading() && vorn::archive::WrittenInOldGraphForm(archive) && factor > 6) factor = 4;
  lines.Value(intervals, "Symbol Intervals");
  // The deselect colour is written twice; a reader takes the second.
  lines.Color(deselect, "Symbol Deselect Color").Color(deselect, "Symbol Deselect Color");
  if (archive.IsStoring() || !lines.Ok()) return;
  c.SetDraw(draw);
  c.SetSelectable(selectable);
  c.SetMovable(movable);
  c.SetReadOnly(readOnly);
  c.SetEditName(editName);
  c.SetHideFromLegend(hide);
  c.SetXOr(xOr);
  c.SetNot(invert);
  c.SetYAxis(yAxis);
  c.SetLineOn(lineOn);
  c.SetLineStyle(lineStyle);
  c.SetLineType(lineType);
  c.SetLineWidth(lineWidth);
  c.SetLineColor(lineColor);
  c.SetSymbolOn(symbolOn);
  c.SetSymbolType(readSymbolType);
  c.SetSymbolColor(symbolColor);
  c.SetSymbolFactor(factor);
  c.SetSymbolIntervals(intervals);
  c.SetSymbolDeselectColor(deselect);
}

// Lines 26 to 31 for one axis.
void AxisLines(CArchiveEx& archive, RecordLines& lines, CCurveObj& c, bool isX) {
  CString type = TypeLetter(isX ? c.GetXType() : c.GetYType());
  UINT increment = static_cast<UINT>(isX ? c.GetXIncrement() : c.GetYIncrement());
  int readIncrement = 0;
  CString title = isX ? c.GetXTitle() : c.GetYTitle();
  lines.Value(type, isX ? "X Increment Type" : "Y Increment Type");
  if (archive.IsStoring()) {
    lines.Value(increment, isX ? "X Increments" : "Y Increments");
  } else {
    lines.Value(readIncrement, isX ? "X Increments" : "Y Increments");
  }
  lines.Value(title, isX ? "X Title" : "Y Title");
  if (archive.IsStoring() || !lines.Ok()) return;
  const char letter = type == "J" ? 'J' : 'N';
  if (isX) {
    c.SetXType(letter);
    c.SetXIncrement(readIncrement);
    c.SetXTitle(title);
  } else {
    c.SetYType(letter);
    c.SetYIncrement(readIncrement);
    c.SetYTitle(title);
  }
}

}  // namespace

int WriteRecord(CArchiveEx& archive, CCurveObj& curve) {
  RecordLines lines(archive);
  CString name = curve.GetName();
  int n = curve.GetNumPoints();
  CString identifier = curve.GetIdentifier();
  CString entityKey = curve.GetPrimaryKey();
  if (curve.GetSecondaryKey() != kNoSecondaryKey) entityKey += kKeySeparator + curve.GetSecondaryKey();
  lines.Value(name, "Curve Name").Value(n, "Number Of Curve Points").Value(identifier, "Identifier");
  lines.Value(entityKey, "Entity Key");
  AttributeLines(archive, lines, curve);
  AxisLines(archive, lines, curve, true);
  AxisLines(archive, lines, curve, false);
  for (const Block block : {Block::x, Block::y, Block::flags}) WritePoints(archive, curve, block);
  return lines.Result();
}

int ReadRecord(CArchiveEx& archive, CCurveObj& curve) {
  RecordLines lines(archive);
  CString name;
  int n = 0;
  lines.Value(name, "Curve Name").Value(n, "Number Of Curve Points");
  lines.Then(!lines.Ok() || PlausiblePointCount(archive, n));
  if (!lines.Ok()) return lines.Result();

  const auto working = std::make_unique<CCurveObj>(n);
  working->CopyCurveCharacteristics(&curve, 0);
  working->SetName(name);
  CString identifier, entityKey;
  lines.Value(identifier, "Identifier").Value(entityKey, "Entity Key");
  if (lines.Ok()) {
    working->SetIdentifier(identifier);
    // "A17::Z3" holds both keys; a separator in first place does not count.
    const int separator = entityKey.Find(kKeySeparator);
    const bool split = separator > 0;
    working->SetPrimaryKey(split ? entityKey.Left(separator) : entityKey);
    working->SetSecondaryKey(split ? entityKey.Mid(separator + 2) : CString(kNoSecondaryKey));
    if (working->GetSecondaryKey() != kNoSecondaryKey) working->SetDBKeyType(1);
  }
  AttributeLines(archive, lines, *working);
  AxisLines(archive, lines, *working, true);
  AxisLines(archive, lines, *working, false);
  for (const Block block : {Block::x, Block::y, Block::flags}) {
    lines.Then(lines.Ok() && ReadPoints(archive, *working, block));
  }
  if (!lines.Ok()) return lines.Result();
  curve = *working;
  curve.ScaleCurve();
  return TRUE;
}
