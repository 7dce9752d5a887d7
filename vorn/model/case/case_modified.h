#pragma once
// Marking a case changed and telling the windows that show it.
class CVornCase;

namespace vorn::model {

// Sets the case's recalculation flag, marks the open project modified with the same flag and
// sends the case-modified hint with the case.
void MarkCaseModified(CVornCase& vornCase, int flag);

// Sends the open project's views the case-plots hint, then the case-reports hint, with the case.
void UpdateCaseWindows(CVornCase& vornCase);

}  // namespace vorn::model
