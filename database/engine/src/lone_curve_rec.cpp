#include "engine/lone_curve_rec.h"

#include <vector>

#include "dataobjects/curve_obj.h"
#include "dataobjects/date_text_obj.h"
#include "dates/date.h"
#include "engine/db_library.h"
#include "engine/sql_names.h"
#include "general/status_box.h"

IMPLEMENT_DYNAMIC(CLoneCurveRec, CBaseCurveData)

CLoneCurveRec::CLoneCurveRec(CDatabase* database, LPCTSTR connect) : CBaseCurveData(database, connect) {
  m_nFields = 1;
  m_nParams = 0;
  m_cCurveType = '?';
}

void CLoneCurveRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  // An interval's rows carry their zone: written with the row, and part of its key.
  if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code", m_strZoneCode);
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
  pFX->SetFieldType(CFieldExchange::outputColumn);
  if (XIsNumber()) {
    RFX_Double(pFX, m_strXColumn, m_dXValue);
  } else {
    RFX_DateTime(pFX, m_strXColumn, m_XDate);
  }
  if (YIsDate()) {
    RFX_DateTime(pFX, m_strYColumn, m_YDate);
  } else if (YIsText()) {
    RFX_Text(pFX, m_strYColumn, m_strYText, 255);
  } else {
    RFX_Double(pFX, m_strYColumn, m_dYValue);
  }
}

void CLoneCurveRec::GetRowKey(CStringArray& columns) const {
  columns.Add("completion_key");
  if (m_nIntervalFlag == 1) columns.Add("zone_code");
  columns.Add(m_strXColumn);
}

void CLoneCurveRec::SetYNull() {
  if (YIsDate()) {
    SetFieldNull(&m_YDate);
  } else if (YIsText()) {
    SetFieldNull(&m_strYText);
  } else {
    SetFieldNull(&m_dYValue);
  }
}

void CLoneCurveRec::SetYColumn(CString column) {
  RequireSQLName(column, "value column");
  m_strYColumn = column;
}

void CLoneCurveRec::SetXColumn(CString column) {
  RequireSQLName(column, "date column");
  m_strXColumn = column;
}

void CLoneCurveRec::DeleteCurves(IStatusBox* status) {
  for (long rows = 0; !IsEOF(); MoveNext()) {
    Edit();
    SetYNull();
    Update();
    if (status && ++rows % 10 == 0) {
      status->UpdateStatusLine(FormatString("Deleted %ld Points for ", rows) + m_strYColumn, 2);
    }
  }
}

void CLoneCurveRec::GetPointValues(CCurveName* name, double* x, double* y, CString& text) {
  const char t = name->GetType();
  if (t != '*') {
    short year = 0;
    USHORT month = 0, day = 0;
    m_XDate.GetDateTime(&year, &month, &day, nullptr, nullptr, nullptr, nullptr);
    if (t == 'I' || t == 'J' || t == 'P' || t == 'Q') day = 1;
    *x = MDYToJulian(month, day, year);
  } else {
    *x = m_dXValue;
  }
  if (t == 'D') {
    *y = m_YDate.GetDayNumber();
  } else if (t == 'T' || t == 'X') {
    text = m_strYText;
    *y = 0;
  } else {
    *y = m_dYValue;
  }
}

void CLoneCurveRec::CollectPoints(CCurveName* name, CURVEPOINT** list, int* count, char xType,
                                  const CString& xIncrement) {
  double x = -1, previousX = -1;
  for (; !IsEOF(); MoveNext()) {
    previousX = x;
    double y = 0;
    CString text;
    GetPointValues(name, &x, &y, text);
    AddPointWithFill(list, &x, &y, count, &previousX, xType, xIncrement);
  }
}

void CLoneCurveRec::ReadCurve(CDBKeyID* id, CCurveName* name, CCurveObj* curve, char xType, char yType,
                              const CString& xIncrement, const CString& yIncrement) {
  CURVEPOINT* list = nullptr;
  int count = 0;
  try {
    CollectPoints(name, &list, &count, xType, xIncrement);
    BuildCurve(curve, &list, &count, name->GetName(), id, xType, yType, xIncrement, yIncrement);
  } catch (CException*) {
    delete[] list;
    throw;
  }
}

BOOL CLoneCurveRec::ReadDateTextCurve(CDBKeyID* id, CCurveName* name, CDateTextObj* object, char xType,
                                      const CString& xIncrement) {
  int room = 50;
  auto* dates = new double[static_cast<std::size_t>(room)]();
  int count = 0;
  CStringArray texts;
  auto add = [&](double date, const CString& text) {
    if (count == room) {
      double* grown = ExpandDoubleVector(dates, &room, 50);
      if (!grown) AfxThrowMemoryException();
      dates = grown;
    }
    dates[count++] = date;
    texts.Add(text);
  };
  try {
    double x = -1, previousX = -1;
    for (; !IsEOF(); MoveNext()) {
      previousX = x;
      double y = 0;
      CString text;
      GetPointValues(name, &x, &y, text);
      if (xType == 'J' && (xIncrement == "MONTH" || xIncrement == "DAY")) {
        for (double fill = NextFillDate(x, previousX, xIncrement); fill != -1;
             fill = NextFillDate(x, previousX, xIncrement)) {
          add(fill, "??");
          previousX = fill;
        }
      }
      add(x, text);
    }
    SetupDateTextObj(object, dates, texts, name->GetName(), id, xType, xIncrement);
  } catch (CException*) {
    delete[] dates;
    throw;
  }
  delete[] dates;
  return count > 0;
}

int CLoneCurveRec::ReadCurves(CDBKeyIDArray& ids, CCurveName* name, CCurveObjectArray* curves, int* databaseNum,
                               int* processed, int* index, int, IStatusBox* status) {
  BOOL result = FALSE;
  CString format;
  const int total = ids.GetSize();
  if (status) LoadDllString(format, 62);
  int shown = -1;
  while (*index < ids.GetSize() && ids[*index]->GetDatabaseNum() == *databaseNum) {
    CDBKeyID* id = ids[*index];
    char xType = 'J', yType = 'N';
    CString xIncrement, yIncrement;
    name->GetSystemCurveXYIncType(xType, yType, xIncrement, yIncrement);
    CURVEPOINT* list = nullptr;
    int count = 0;
    CCurveObj* curve = nullptr;
    try {
      CollectPoints(name, &list, &count, xType, xIncrement);
      if (count > 0) {
        curve = new CCurveObj;
        BuildCurve(curve, &list, &count, name->GetName(), id, xType, yType, xIncrement, yIncrement);
        curve->SetCompletionKey(id->GetCompletionKey());
        curve->SetZoneCode(id->GetZoneCode());
        curve->SetDBKeyType(id->GetDBKeyType());
        curves->Add(curve);
        curve = nullptr;
        result = TRUE;
      }
    } catch (CException*) {
      delete[] list;
      delete curve;
      throw;
    }
    ids.RemoveAt(*index);
    ++*processed;
    if (*index < ids.GetSize() && ids[*index]->GetDatabaseNum() == *databaseNum) {
      const CDBKeyID* next = ids[*index];
      SetCompletionKeyParam(next->GetCompletionKey());
      if (next->GetDBKeyType() == 1) SetZoneCodeParam(next->GetZoneCode());
      Requery();
    }
    if (status) {
      if (*processed != shown) {
        CString line;
        line.Format(format, *processed, total);
        status->UpdateStatusLine(line, 2);
        shown = *processed;
      }
      if (status->IsCanceled(TRUE)) return kReadCancelled;
    }
  }
  return result;
}
