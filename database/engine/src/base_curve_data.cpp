#include "engine/base_curve_data.h"

#include <algorithm>
#include <cfloat>
#include <new>
#include <vector>

#include "dataobjects/curve_obj.h"
#include "dataobjects/date_text_obj.h"
#include "dates/date.h"
#include "engine/db_library.h"
#include "general/status_box.h"

IMPLEMENT_DYNAMIC(CBaseCurveData, CODBCRecordSet)

namespace {

CURVEPOINT* NewPoints(int count) {
  auto* points = new (std::nothrow) CURVEPOINT[static_cast<std::size_t>(std::max(count, 1))];
  if (!points) AfxThrowMemoryException();
  return points;
}

bool FillsDates(char xType, const CString& xIncrement) {
  return xType == 'J' && (xIncrement == "MONTH" || xIncrement == "DAY");
}

char AxisType(char given, char current) {
  if (given == '#' || given == 'J') return 'J';
  if (given == 'N') return 'N';
  return current;
}

}  // namespace

void CBaseCurveData::GetRowPoint(const CString&, int*, double*, double*, CString*) {}

CDateTime* CBaseCurveData::GetXDate() {
  m_Date.SetNull();
  return &m_Date;
}

void CBaseCurveData::AddPoint(double* x, double* y, CURVEPOINT** list, int* count) {
  if (!*list) {
    *list = NewPoints(kPointListBlock);
  } else if (*count > 0 && *count % kPointListBlock == 0) {
    CURVEPOINT* grown = NewPoints((*count / kPointListBlock + 1) * kPointListBlock);
    std::copy(*list, *list + *count, grown);
    delete[] *list;
    *list = grown;
  }
  (*list)[*count] = {1, *x, *y == AFX_RFX_DOUBLE_PSEUDO_NULL ? DBL_MIN : *y};
  ++*count;
}

double CBaseCurveData::NextFillDate(double x, double previousX, const CString& xIncrement) {
  if (previousX == -1) return -1;
  double candidate;
  if (xIncrement == "MONTH") {
    candidate = CDate::Increment(previousX, 'M', 1);
  } else if (xIncrement == "DAY") {
    candidate = CDate::Increment(previousX, 'D', 1);
  } else {
    return -1;
  }
  return candidate < x ? candidate : -1;
}

void CBaseCurveData::AddPointWithFill(CURVEPOINT** list, double* x, double* y, int* count, double* previousX,
                                      char xType, const CString& xIncrement) {
  if (!*list && *y != AFX_RFX_DOUBLE_PSEUDO_NULL) *list = NewPoints(kPointListBlock);
  if (!*list) return;
  if (FillsDates(xType, xIncrement)) {
    for (double fill = NextFillDate(*x, *previousX, xIncrement); fill != -1;
         fill = NextFillDate(*x, *previousX, xIncrement)) {
      double zero = 0;
      AddPoint(&fill, &zero, list, count);
      *previousX = fill;
    }
  }
  AddPoint(x, y, list, count);
}

void CBaseCurveData::BuildCurve(CCurveObj* curve, CURVEPOINT** list, int* count, const CString& name, CDBKeyID* id,
                                char xType, char yType, const CString& xIncrement, const CString& yIncrement) {
  CURVEPOINT* exact = NewPoints(*count);
  if (*list) std::copy(*list, *list + *count, exact);
  delete[] *list;
  *list = nullptr;
  curve->SetName(name);
  if (id) {
    curve->SetIdentifier(id->GetIdentifier());
    curve->SetCompletionKey(id->GetCompletionKey());
    curve->SetZoneCode(id->GetZoneCode());
    curve->SetDBKeyType(id->GetDBKeyType());
  }
  curve->SetXType(AxisType(xType, curve->GetXType()));
  curve->SetYType(AxisType(yType, curve->GetYType()));
  curve->SetXIncrementText(xIncrement);
  curve->SetYIncrementText(yIncrement);
  // The curve owns the points from here on.
  curve->SetCurvePtr(*count, exact);
  *count = 0;
}

void CBaseCurveData::SetupDateTextObj(CDateTextObj* object, double* dates, const CStringArray& texts,
                                      const CString& name, CDBKeyID* id, char xType, const CString& xIncrement) {
  object->SetName(name);
  if (id) {
    object->SetIdentifier(id->GetIdentifier());
    object->SetCompletionKey(id->GetCompletionKey());
    object->SetZoneCode(id->GetZoneCode());
    object->SetDBKeyType(id->GetDBKeyType());
  }
  object->SetXType(xType);
  object->SetXIncrementText(xIncrement);
  object->SetDateTextValues(texts.GetSize(), dates, texts);
}

int CBaseCurveData::ReadCurvesByName(CCurveNameArray& names, CCurveObjectArray& curves, CDBKeyID* id, int first,
                                     int, char xType, char yType, const CString& xIncrement,
                                     const CString& yIncrement) {
  if (IsEOF()) return -18;
  constexpr int kCurves = 255;
  std::vector<CURVEPOINT*> lists(kCurves, nullptr);
  std::vector<int> counts(kCurves, 0);
  std::vector<CString> curveNames(kCurves);
  auto freeLists = [&] {
    for (CURVEPOINT*& list : lists) {
      delete[] list;
      list = nullptr;
    }
  };
  try {
    double x = -1, previousX = -1;
    for (; !IsEOF(); MoveNext()) {
      previousX = x;
      x = -1;
      if (first < names.GetSize() && names[first]->GetType() == '*') continue;
      for (int n = first; n < names.GetSize(); ++n) {
        int index = -1;
        double y = 0;
        CString text;
        GetRowPoint(names[n]->GetName(), &index, &x, &y, &text);
        if (index < 0 || index >= kCurves) continue;
        if (curveNames[index].IsEmpty()) curveNames[index] = names[n]->GetName();
        AddPointWithFill(&lists[index], &x, &y, &counts[index], &previousX, xType, xIncrement);
      }
    }
    for (int i = 0; i < kCurves; ++i) {
      if (counts[i] == 0) continue;
      auto* curve = new CCurveObj;
      BuildCurve(curve, &lists[i], &counts[i], curveNames[i], id, xType, yType, xIncrement, yIncrement);
      if (id) {
        curve->SetCompletionKey(id->GetCompletionKey());
        curve->SetZoneCode(id->GetZoneCode());
        curve->SetDBKeyType(id->GetDBKeyType());
      }
      curves.Add(curve);
      const int entry = names.FindCurveName(curveNames[i], id ? id->GetDBKeyType() : 2);
      if (entry >= 0 && names[entry]->GetType() == '*') names.RemoveAt(entry);
    }
  } catch (CException* e) {
    freeLists();
    ReportDBException(e, "CBSCVDAT", 708);
    e->Delete();
    return -10;
  }
  freeLists();
  return 0;
}

BOOL CBaseCurveData::WriteCurve(CCurveObj* curve, IStatusBox* status) {
  const CString completionKey = curve->GetCompletionKey();
  const CString zoneCode = curve->GetZoneCode();
  const bool interval = curve->GetKeyType() == 1;
  const int n = curve->GetNumPoints();
  m_nSkippedPoints = 0;
  // Null: before the first point no date is taken.
  CDateTime previous;
  auto setValue = [&](double y) {
    if (y == DBL_MIN) {
      SetYNull();
    } else {
      SetYValue(y);
    }
  };
  auto addRow = [&](CDateTime& date, double y) {
    AddNew();
    SetCompletionKey(completionKey);
    if (interval) SetZoneCode(zoneCode);
    SetXDate(date);
    setValue(y);
    Update();
  };
  auto clearRow = [&] {
    Edit();
    SetYNull();
    Update();
    MoveNext();
  };
  for (int i = 0; i < n;) {
    double x = 0, y = 0;
    curve->GetCurveData(i, &x, &y);
    CDateTime date(x);
    if (!previous.IsNull() && !(date > previous)) {
      // Rows hold one value a date, in date order: this point has no row of its own.
      ++m_nSkippedPoints;
      if (status) {
        status->UpdateStatusLine(FormatString("Skipped point %ld of ", static_cast<long>(i + 1)) + curve->GetName() +
                                     ": its date does not follow the one before",
                                 2);
      }
      ++i;
      continue;
    }
    if (status && i % 10 == 0) {
      status->UpdateStatusLine(FormatString("Updated %ld Points for ", static_cast<long>(i + 1)) + curve->GetName(), 2);
    }
    if (IsEOF()) {
      addRow(date, y);
      previous = date;
      ++i;
      continue;
    }
    const CDateTime rowDate = *GetXDate();
    if (date == rowDate) {
      Edit();
      SetXDate(date);
      setValue(y);
      Update();
      previous = date;
      MoveNext();
      ++i;
    } else if (date > rowDate && !rowDate.IsNull()) {
      // The row's date has no point: its value goes, and the same point meets the next row.
      clearRow();
    } else if (rowDate.IsNull() && n == 1) {
      Edit();
      SetXDate(date);
      setValue(y);
      Update();
      previous = date;
      MoveNext();
      ++i;
    } else {
      addRow(date, y);
      previous = date;
      if (rowDate.IsNull()) MoveNext();
      ++i;
    }
  }
  // Rows after the curve's end belong to the old curve.
  if (n > 0) {
    while (!IsEOF()) clearRow();
  }
  return TRUE;
}
