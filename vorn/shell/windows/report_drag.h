#pragma once
// The "Vorn Report" drag format: a report item of the outline as values (the project's
// identity, the case's id, the report id) with the process that offered it. A drop takes the
// item only from this process, for the open project and a case that is still in it.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/cstring.h"
#include "core/wintypes.h"

class CBranch;
class CVornDoc;

namespace vorn::shell {

inline constexpr const char* kReportDragFormat = "Vorn Report";

struct CReportDragItem {
  std::uint64_t project = 0;  // the open project's identity (CProjectDocument::GetIdentity)
  DWORD caseId = 0;           // CVornCase::GetCaseId
  int reportId = 0;           // the report item's kind
};

std::vector<BYTE> EncodeReportDrag(const CReportDragItem& item);
// nullopt for data of another size or form, or from another process.
std::optional<CReportDragItem> DecodeReportDrag(const std::vector<BYTE>& data);

// The report item the dropped values name in the project of that identity, or null when the
// project is another one, the case is gone or it has no such report item.
CBranch* FindDroppedReport(const CReportDragItem& item, const CVornDoc& project, std::uint64_t projectIdentity);

}  // namespace vorn::shell
