#pragma once
// The production history brought in from the databases: for each quantity the reservoir type
// has, the daily-based and the monthly curves of the chosen wells are summed, made cumulative
// and written month by month into the case. Nothing of the case changes unless a curve was
// read. The database reads come through a function, so that this runs without a database.
#include <functional>

#include "core/cstring.h"

class CCurveObjectArray;
class CVornCase;
class CVornDoc;

namespace vorn::model {

// Whole months from the first "mm/dd/yyyy" text to the second; the days are ignored.
int MonthsBetween(const CString& first, const CString& second);

// Reads the named curve of every chosen well into the array: 0 when it read any, -1 when there
// was none, any other value when the read failed (the reader has said why).
using HistoryCurveReader = std::function<int(const CString& curveName, CCurveObjectArray& curves)>;

// The quantities read for a reservoir type: the steps of the import's progress.
int HistoryImportSteps(int reservoirType);

enum class EHistoryImport {
  kImported,
  // No curve was read (said so), or the project refused the earlier start date (its message
  // shown): the case and the project are as they were.
  kNothingRead,
  // A read failed: the import stopped there and nothing changed.
  kReadFailed,
};

// The import into the case of the project. A production start before the project's start date
// moves the start date there (message 3111), every case's history keeping its calendar days.
// `quantityDone` is called after each quantity.
EHistoryImport ImportProductionCurves(CVornDoc& project, CVornCase& vornCase, const HistoryCurveReader& read,
                                      const std::function<void()>& quantityDone = nullptr);

}  // namespace vorn::model
