// The column kinds: numbers, dates, check boxes, choice lists, push buttons, item pointers
// and free text.
#include <cstdlib>

#include "controls/col_attrib.h"
#include "controls/double.h"
#include "controls/integers.h"
#include "controls/zeb_grid.h"
#include "core/messages.h"
#include "core/no_value.h"

IMPLEMENT_DYNCREATE(CZGDblColAttrib, CZGColAttrib)
IMPLEMENT_DYNCREATE(CZGDateColAttrib, CZGColAttrib)
IMPLEMENT_DYNCREATE(CZGPBtnColAttrib, CZGColAttrib)
IMPLEMENT_DYNCREATE(CZGPtrColAttrib, CZGColAttrib)
IMPLEMENT_DYNCREATE(CZGStringColAttrib, CZGColAttrib)

namespace {
// Number and date messages: exclamation icon, titled with the column title.
void ShowCellMessage(const CString& text, const CString& title) { MessageBox(text, title, MB_ICONEXCLAMATION); }

// The limits' message, or empty when the value is within them.
CString LimitMessage(double value, double minimum, double maximum) {
  const bool hasMin = vorn::HasValue(minimum), hasMax = maximum != DBL_MAX;
  if (!((hasMin && value < minimum) || (hasMax && value > maximum))) return CString();
  CString message = hasMin && hasMax ? "Please enter a value between "
                    : hasMin         ? "Please enter a value greater than "
                                     : "Please enter a value less than ";
  if (hasMin) message += CDouble::Format(minimum, -1, 0, 0);
  if (hasMin && hasMax) message += " and ";
  if (hasMax) message += CDouble::Format(maximum, -1, 0, 0);
  message += "!";
  return message;
}
}  // namespace

// Numbers.
CZGDblColAttrib::CZGDblColAttrib() { m_style.SetHorizontalAlignment(GX_HALIGN_RIGHT); }

CZGDblColAttrib::CZGDblColAttrib(CZebGrid* grid, int column) : CZGColAttrib(grid, column) {
  m_style.SetHorizontalAlignment(GX_HALIGN_RIGHT);
}

CZGDblColAttrib& CZGDblColAttrib::operator=(const CZGDblColAttrib& other) {
  CZGColAttrib::operator=(other);
  m_nDecimalPlaces = other.m_nDecimalPlaces;
  m_dMinValue = other.m_dMinValue;
  m_dMaxValue = other.m_dMaxValue;
  m_bRound = other.m_bRound;
  return *this;
}

BOOL CZGDblColAttrib::SetContents(int row, double value) {
  return CZGColAttrib::SetContents(row, CDouble::Format(value, m_nDecimalPlaces, m_bRound, 0));
}

BOOL CZGDblColAttrib::SetContentsCTime(int row, COleDateTime& time) {
  // Month, day and year digits without separators.
  return CZGColAttrib::SetContents(row, time.Format("%m%d%Y"));
}

double CZGDblColAttrib::GetContents(int row) {
  double value = 0.0;
  GetAndValidateContents(row, value);
  return value;
}

BOOL CZGDblColAttrib::GetAndValidateContents(int row, double& value) {
  double parsed = 0.0;
  CString message;
  if (!CDouble::ValidateAndGet(CZGColAttrib::GetContents(row), parsed, &message, m_nDecimalPlaces, m_bRound, 1) &&
      message.IsEmpty())
    message = "Please enter a number!";
  if (message.IsEmpty()) message = LimitMessage(parsed, m_dMinValue, m_dMaxValue);
  if (!message.IsEmpty()) {
    MakeCurrent(row);
    if (m_bDisplayErrMsg) ShowCellMessage(message, Title());
    return FALSE;
  }
  value = parsed;
  return TRUE;
}

BOOL CZGDblColAttrib::ValidateContents(int row) {
  double value = 0.0;
  return GetAndValidateContents(row, value);
}

BOOL CZGDblColAttrib::ValidateColumn() {
  if (!CZGColAttrib::ValidateColumn()) return FALSE;
  const int rows = RowCount();
  for (int r = 1; r <= rows; ++r)
    if (!ValidateContents(r)) return FALSE;
  return TRUE;
}

// Dates.
CZGDateColAttrib::CZGDateColAttrib() { m_style.SetHorizontalAlignment(GX_HALIGN_RIGHT); }

CZGDateColAttrib::CZGDateColAttrib(CZebGrid* grid, int column) : CZGColAttrib(grid, column) {
  m_style.SetHorizontalAlignment(GX_HALIGN_RIGHT);
}

BOOL CZGDateColAttrib::WriteText(int row) {
  if (!m_pGrid || m_nColNum < 0) return FALSE;
  return m_pGrid->SetValueRange(CGXRange(ROWCOL(row), ROWCOL(m_nColNum)), m_strText, gxOverride, GX_INVALIDATE);
}

BOOL CZGDateColAttrib::SetContents(int row, CDate& date) {
  const char separator = static_cast<char>(m_cSeparator);
  switch (m_eDateStyle) {
    case CDate::MMsDDsYYYY: date.FmtMMsDDsYYYY(m_strText, separator); break;
    case CDate::MMsDDsYY: date.FmtMMsDDsYY(m_strText, separator); break;
    case CDate::MMsYYYY: date.FmtMMsYYYY(m_strText, separator); break;
    case CDate::MMsYY: date.FmtMMsYY(m_strText, separator); break;
    default: return FALSE;
  }
  return WriteText(row);
}

BOOL CZGDateColAttrib::SetContents(int row, double julian) {
  m_date = CDate(julian);
  return SetContents(row, m_date);
}

BOOL CZGDateColAttrib::SetContents(int row, CString& text) {
  m_strText = text;
  return WriteText(row);
}

BOOL CZGDateColAttrib::SetContents(int row, COleDateTime& time) {
  static const char* const kPatterns[] = {"%m\\%d\\%Y", "%m\\%d\\%y", "%m\\%Y", "%m\\%y"};
  if (m_eDateStyle < 0 || m_eDateStyle > 3) return FALSE;
  m_strText = time.Format(kPatterns[m_eDateStyle]);
  return WriteText(row);
}

BOOL CZGDateColAttrib::GetAndValidateContents(int row, CDate& date) {
  m_strText = CZGColAttrib::GetContents(row);
  m_strText.Trim();
  if (m_strText.IsEmpty() && m_bAllowZeroLenCells) return TRUE;
  CString message;
  if (m_date.ValidateAndSet(m_strText, &message)) {
    date = m_date;
    return TRUE;
  }
  if (m_bDisplayErrMsg) {
    MakeCurrent(row);
    ShowCellMessage(message, Title());
  }
  return FALSE;
}

BOOL CZGDateColAttrib::GetAndValidateContents(int row, double* julian) {
  const BOOL ok = GetAndValidateContents(row, m_date);
  *julian = ok ? m_date.JulianValue() : 0.0;
  return ok;
}

CDate CZGDateColAttrib::GetContents(int row) {
  CDate date(0);
  GetContents(row, date);
  return date;
}

BOOL CZGDateColAttrib::ValidateContents(int row) { return GetAndValidateContents(row, m_date); }

BOOL CZGDateColAttrib::ValidateColumn() {
  const int rows = RowCount();
  for (int r = 1; r <= rows; ++r)
    if (!GetAndValidateContents(r, m_date)) return FALSE;
  return CZGColAttrib::ValidateColumn();
}

// Check boxes.
const char* const CZGBoolColAttrib::lpszTRUE = "TRUE";
const char* const CZGBoolColAttrib::lpszFALSE = "FALSE";

CZGBoolColAttrib::CZGBoolColAttrib(CZebGrid* grid, int column) : CZGColAttrib(grid, column) { SetStyle(); }

void CZGBoolColAttrib::SetStyle() {
  m_style.SetControl(GX_IDS_CTRL_CHECKBOX3D)
      .SetInterior(RGB(192, 192, 192))
      .SetDraw3dFrame(1)
      .SetHorizontalAlignment(GX_HALIGN_CENTER);
  if (!m_pGrid) return;
  CGXGridParam* param = m_pGrid->GetParam();
  param->GetStylesMap().AddUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED);
  param->GetStylesMap().AddUserAttribute(GX_IDS_UA_CHECKBOX_UNCHECKED);
  param->GetStandardStyle()
      .SetUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED, lpszTRUE)
      .SetUserAttribute(GX_IDS_UA_CHECKBOX_UNCHECKED, lpszFALSE);
}

BOOL CZGBoolColAttrib::SetContents(int row, BOOL value) {
  if (row == 0) return FALSE;
  return CZGColAttrib::SetContents(row, value ? lpszTRUE : lpszFALSE);
}

BOOL CZGBoolColAttrib::GetContents(int row) const { return CZGColAttrib::GetContents(row) == lpszTRUE; }

// Choice lists: the cell holds the zero-based index of the choice.
CZGComboBoxColAttrib::CZGComboBoxColAttrib(CZebGrid* grid, CStringArray& choices, int column)
    : CZGColAttrib(grid, column) {
  SetStyle(choices);
}

void CZGComboBoxColAttrib::SetStyle(CStringArray& choices) {
  CString list;
  for (int i = 0; i < choices.GetSize(); ++i) {
    if (i > 0) list += "\n";
    list += choices[i];
  }
  m_style.SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetInterior(RGB(255, 255, 255)).SetDraw3dFrame(1).SetChoiceList(list);
}

int CZGComboBoxColAttrib::SetCurSel(int row, int index) {
  if (!m_pGrid) return index;
  CGXStyle style;
  m_pGrid->GetStyleRowCol(ROWCOL(row), ROWCOL(m_nColNum), style, gxCopy);
  CString value;
  value.Format("%u", static_cast<unsigned>(index));
  style.SetValue(value);
  m_pGrid->SetStyleRange(CGXRange(ROWCOL(row), ROWCOL(m_nColNum)), style, gxOverride, GX_INVALIDATE);
  return index;
}

int CZGComboBoxColAttrib::GetCurSel(int row) const {
  const CString text = CZGColAttrib::GetContents(row);
  return text.IsEmpty() ? -1 : std::atoi(text);
}

const char* CZGComboBoxColAttrib::GetCurSel(int row, CString& text) const {
  // The text of the chosen item, read from the choice list.
  text.Empty();
  const int index = GetCurSel(row);
  int start = 0;
  const CString& list = m_style.GetChoiceList();
  for (int i = 0; index >= 0 && start <= list.GetLength(); ++i) {
    int end = list.Find('\n', start);
    if (end < 0) end = list.GetLength();
    if (i == index) {
      text = list.Mid(start, end - start);
      break;
    }
    start = end + 1;
  }
  return text;
}

// Push buttons.
CZGPBtnColAttrib::CZGPBtnColAttrib() { SetStyle(); }
CZGPBtnColAttrib::CZGPBtnColAttrib(CZebGrid* grid, int column) : CZGColAttrib(grid, column) { SetStyle(); }

void CZGPBtnColAttrib::SetStyle() {
  m_style.SetControl(GX_IDS_CTRL_PUSHBTN)
      .SetInterior(RGB(192, 192, 192))
      .SetDraw3dFrame(1)
      .SetHorizontalAlignment(GX_HALIGN_CENTER);
}

// Item pointers: a hidden column of unsigned decimal numbers.
CZGPtrColAttrib::CZGPtrColAttrib() { m_style.SetHorizontalAlignment(GX_HALIGN_RIGHT); }
CZGPtrColAttrib::CZGPtrColAttrib(CZebGrid* grid, int column) : CZGColAttrib(grid, column) {
  m_style.SetHorizontalAlignment(GX_HALIGN_RIGHT);
}

BOOL CZGPtrColAttrib::SetContents(int row, void* item) {
  return CZGColAttrib::SetContents(row, CString(std::to_string(reinterpret_cast<uintptr_t>(item))));
}

BOOL CZGPtrColAttrib::GetAndValidateContents(int row, void*& item) {
  // Pointers are wider than the 32-bit unsigned type of the number fields.
  const CString text = CZGColAttrib::GetContents(row);
  char* end = nullptr;
  if (text.IsEmpty() || text[0] == '-') return FALSE;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == nullptr || *end != '\0') return FALSE;
  item = reinterpret_cast<void*>(static_cast<uintptr_t>(value));
  return TRUE;
}

void* CZGPtrColAttrib::GetContents(int row) {
  void* item = nullptr;
  GetAndValidateContents(row, item);
  return item;
}

BOOL CZGPtrColAttrib::ValidateContents(int) { return TRUE; }
BOOL CZGPtrColAttrib::ValidateColumn() { return TRUE; }

BOOL CZGPtrColAttrib::SetStyle(CGXRange&) {
  if (!m_pGrid || m_nColNum < 1) return FALSE;
  return m_pGrid->HideCols(ROWCOL(m_nColNum), ROWCOL(m_nColNum), TRUE, GX_INVALIDATE);
}

// Free text.
CZGStringColAttrib::CZGStringColAttrib() = default;
CZGStringColAttrib::CZGStringColAttrib(CZebGrid* grid, int column) : CZGColAttrib(grid, column) {}
BOOL CZGStringColAttrib::ValidateContents(int) { return TRUE; }
BOOL CZGStringColAttrib::ValidateColumn() { return TRUE; }
