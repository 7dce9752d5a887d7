#pragma once
// What the link's queries share: every operation catches what its databases throw, reports it
// with the source unit and line and answers a failure, so callers never see an exception; and
// the databases a scope names.
#include "core/exceptions.h"
#include "engine/database_link.h"
#include "engine/exception_handler.h"

namespace link_guard {

// The source units of the reports: names and curve data, Data Pool writes; connection,
// identifiers, well data, direct statements; configuration and lookups.
inline constexpr const char* kCurves = "CDBLINK1";
inline constexpr const char* kWells = "CDBLINK2";
inline constexpr const char* kConfig = "CDBLINK3";

// Runs the work; after an exception, reports it and gives `failure`.
template <class Result, class Work>
Result Guarded(const char* unit, UINT line, Result failure, Work work) {
  try {
    return work();
  } catch (CException* e) {
    ReportException(e, unit, line);
    e->Delete();
    return failure;
  }
}

// The databases of a scope, in number order: 0 the Data Pool, 1 the permanent databases, 2
// every database; no database for any other scope, or when the link is not connected.
template <class Visit>
void ForEachDatabase(const CDatabaseLink& link, int scope, Visit visit) {
  if (scope < 0 || scope > 2 || !link.IsConnected()) return;
  const int first = scope == 1 ? 1 : 0;
  const int last = scope == 0 ? 0 : link.GetNumberOfPermanentDB();
  for (int n = first; n <= last; ++n) {
    if (CZebDb* db = link.GetDatabase(n)) visit(*db);
  }
}

}  // namespace link_guard
