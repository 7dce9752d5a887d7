#pragma once
// Marking a case changed.
class CVornCase;

namespace vorn::model {

// Sets the case's recalculation flag, marks the open project modified with the same flag and
// sends the case-modified hint with the case.
void MarkCaseModified(CVornCase& vornCase, int flag);

}  // namespace vorn::model
