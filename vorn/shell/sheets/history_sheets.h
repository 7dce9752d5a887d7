#pragma once
// The case's history sheets; each returns IDOK or IDCANCEL.
class CVornCase;

namespace vorn::shell {

// The grid window class the history pages' templates name.
void RegisterHistoryGridClasses();
// Opens at the options (page 0) or the table (any other page).
int EditProductionHistory(CVornCase& vornCase, int page);
int EditPressureHistory(CVornCase& vornCase);

}  // namespace vorn::shell
