#include "model/checks/missing_data_list.h"

#include "core/messages.h"
#include "model/checks/completeness_checks.h"
#include "model/pvt/pvt_data.h"

namespace vorn::model {

void CMissingDataList::Add(const char* item) {
  m_csText += "\n\t";
  m_csText += item;
  ++m_nItems;
}

void CMissingDataList::Show() const { AfxMessageBox(m_csText, MB_OK | MB_ICONERROR); }

void AddPVTItems(CMissingDataList& list, const CPVTData& pvt, bool needBo) {
  list.AddIf(IsMissingQuantity(pvt.GetTempF()), "PVT Data");
  list.AddIf(!pvt.HasBgData(), "PVT Bg Data");
  list.AddIf(needBo && !pvt.HasBoData(), "PVT Bo Data");
  list.AddIf(!pvt.HasBwData(), "PVT Bw Data");
}

}  // namespace vorn::model
