// The table's section "2-Dim Array": its keys, a line of column headers and one line per row,
// every field followed by "|". Numbers are saved with every digit they need; no value and the
// two infinities are "??", "+INF" and "-INF", so no field is ever empty.
#include "archive/archive_ex.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "fluidprops/two_dim_array.h"

namespace {

constexpr const char* kName = "Name";
constexpr const char* kRowHdr = "Row Hdr";
constexpr const char* kColHdr = "Col Hdr";
constexpr const char* kData = "Data";
constexpr const char* kRowOrder = "Row Order";
constexpr const char* kColOrder = "Col Order";
constexpr const char* kRowHdrInc = "Row Hdr Inc";
constexpr const char* kColHdrInc = "Col Hdr Inc";
constexpr const char* kNumRowHdrInc = "Num Row Hdr Inc";
constexpr const char* kNumColHdrInc = "Num Col Hdr Inc";
constexpr const char* kInterpolRowEnd = "Interpol Row End";
constexpr const char* kInterpolColEnd = "Interpol Col End";
constexpr const char* kColCount = "Col Count";
constexpr const char* kRowCount = "Row Count";
constexpr const char* kFieldEnd = "|";

void AppendField(CString& line, double value) {
  line += CDouble::FormatExact(value);
  line += kFieldEnd;
}

int ReadFlag(CArchiveEx& archive, bool& flag, const char* key) {
  int value = 0;
  if (!archive.Read(value, key)) return FALSE;
  flag = value != 0;
  return TRUE;
}

int ReadKind(CArchiveEx& archive, HDR_INCR& kind, const char* key) {
  int value = 0;
  if (!archive.Read(value, key)) return FALSE;
  if (value < HDR_NUMERIC || value > HDR_DAY) return archive.HandleError(key);
  kind = static_cast<HDR_INCR>(value);
  return TRUE;
}

// A count of lines or fields to come is refused when it is negative or more than the bytes the
// file still holds, so a damaged count can neither allocate without limit nor read into what
// follows.
int CheckCount(CArchiveEx& archive, int count, const char* key) {
  const long long bytesLeft = archive.LinesLeftBound();
  if (count < 0 || (bytesLeft >= 0 && count > bytesLeft)) return archive.HandleError(key);
  return TRUE;
}

// Reads the next unkeyed line and splits it into at least `needed` fields.
int ReadFields(CArchiveEx& archive, CStringArray& fields, long long needed) {
  CString line;
  if (!archive.Read(line, nullptr)) return FALSE;
  // The splitter leaves earlier elements beyond what it stores.
  fields.RemoveAll();
  const int found = line.IsEmpty() ? 0 : CStringEx::Tokenize(line, fields, kFieldEnd);
  if (found < needed) return archive.HandleError(CTwoDimArray::lpszSECTION);
  return TRUE;
}

// Appends the numbers of fields first to first + count - 1.
int ParseFields(CArchiveEx& archive, const CStringArray& fields, int first, int count, CTwoDimValues& out) {
  for (int i = first; i < first + count; ++i) {
    double value = 0.0;
    if (!CDouble::ParseExact(fields[i], value)) return archive.HandleError(CTwoDimArray::lpszSECTION);
    out.Add(value);
  }
  return TRUE;
}

}  // namespace

void CTwoDimArray::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    Write(archive);
  } else {
    Read(archive);
  }
}

void CTwoDimArray::Write(CArchiveEx& archive) const {
  archive.Write(CString(), nullptr);
  archive.WriteSectionHeader(lpszSECTION);
  archive.Write(Name, kName);
  archive.Write(RowHdrTxt, kRowHdr);
  archive.Write(ColHdrTxt, kColHdr);
  archive.Write(DataTxt, kData);
  archive.Write(RowHdrAscending ? 1 : 0, kRowOrder);
  archive.Write(ColHdrAscending ? 1 : 0, kColOrder);
  archive.Write(static_cast<int>(RowHdrIncrements), kRowHdrInc);
  archive.Write(static_cast<int>(ColHdrIncrements), kColHdrInc);
  archive.Write(NumericRowHdrIncrements, kNumRowHdrInc);
  archive.Write(NumericColHdrIncrements, kNumColHdrInc);
  archive.Write(InterpolRowEnd ? 1 : 0, kInterpolRowEnd);
  archive.Write(InterpolColEnd ? 1 : 0, kInterpolColEnd);
  archive.Write(GetColCount(), kColCount);
  archive.Write(GetRowCount(), kRowCount);

  CString line;
  for (int c = 0; c < GetColCount(); ++c) AppendField(line, ColHdrs[c]);
  archive.Write(line, nullptr);
  for (int r = 0; r < GetRowCount(); ++r) {
    line.Empty();
    AppendField(line, RowHdrs[r]);
    for (int c = 0; c < GetColCount(); ++c) AppendField(line, GetValue(r, c));
    archive.Write(line, nullptr);
  }
}

BOOL CTwoDimArray::Read(CArchiveEx& archive) {
  // Read aside and taken over whole, so that a file cut short leaves this table as it was.
  CTwoDimArray loaded;
  CString openingLine;
  int columns = 0;
  int rows = 0;
  const bool keysRead =
      archive.Read(openingLine, nullptr) && archive.GoToSection(lpszSECTION) && archive.Read(loaded.Name, kName) &&
      archive.Read(loaded.RowHdrTxt, kRowHdr) && archive.Read(loaded.ColHdrTxt, kColHdr) &&
      archive.Read(loaded.DataTxt, kData) && ReadFlag(archive, loaded.RowHdrAscending, kRowOrder) &&
      ReadFlag(archive, loaded.ColHdrAscending, kColOrder) &&
      ReadKind(archive, loaded.RowHdrIncrements, kRowHdrInc) &&
      ReadKind(archive, loaded.ColHdrIncrements, kColHdrInc) &&
      archive.Read(loaded.NumericRowHdrIncrements, kNumRowHdrInc) &&
      archive.Read(loaded.NumericColHdrIncrements, kNumColHdrInc) &&
      ReadFlag(archive, loaded.InterpolRowEnd, kInterpolRowEnd) &&
      ReadFlag(archive, loaded.InterpolColEnd, kInterpolColEnd) && archive.Read(columns, kColCount) &&
      archive.Read(rows, kRowCount);
  if (!keysRead) return FALSE;
  if (!CheckCount(archive, columns, kColCount) || !CheckCount(archive, rows, kRowCount)) return FALSE;

  // The values grow line by line: the counts only say how many lines to expect.
  CStringArray fields;
  if (!ReadFields(archive, fields, columns) || !ParseFields(archive, fields, 0, columns, loaded.ColHdrs)) {
    return FALSE;
  }
  for (int r = 0; r < rows; ++r) {
    if (!ReadFields(archive, fields, columns + 1LL) || !ParseFields(archive, fields, 0, 1, loaded.RowHdrs) ||
        !ParseFields(archive, fields, 1, columns, loaded.Values)) {
      return FALSE;
    }
  }
  *this = loaded;
  return TRUE;
}
