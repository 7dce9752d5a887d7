#pragma once
// "PVT Properties - <case>": the case's fluid description in one sheet that starts with its
// options page, after the initial pressure it needs. IDOK or IDCANCEL (IDCANCEL, after its
// message, without Pi). The opener of the PVT window kind.
class CVornCase;

namespace vorn::shell {

int EditPVTData(CVornCase& vornCase);

}  // namespace vorn::shell
