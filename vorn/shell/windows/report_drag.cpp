#include "shell/windows/report_drag.h"

#include <unistd.h>

#include <cstring>

#include "model/case/branch.h"
#include "model/case/case_outline.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::shell {

namespace {

constexpr char kMagic[8] = {'V', 'O', 'R', 'N', 'R', 'P', 'T', '1'};

// magic, process, project, case, report id: fixed widths, native order (the data never leaves
// the process that made it).
struct CPayload {
  char magic[8];
  std::int64_t process;
  std::uint64_t project;
  std::uint32_t caseId;
  std::int32_t reportId;
};

}  // namespace

std::vector<BYTE> EncodeReportDrag(const CReportDragItem& item) {
  CPayload payload{};
  std::memcpy(payload.magic, kMagic, sizeof kMagic);
  payload.process = static_cast<std::int64_t>(::getpid());
  payload.project = item.project;
  payload.caseId = item.caseId;
  payload.reportId = item.reportId;
  std::vector<BYTE> data(sizeof payload);
  std::memcpy(data.data(), &payload, sizeof payload);
  return data;
}

std::optional<CReportDragItem> DecodeReportDrag(const std::vector<BYTE>& data) {
  CPayload payload{};
  if (data.size() != sizeof payload) return std::nullopt;
  std::memcpy(&payload, data.data(), sizeof payload);
  if (std::memcmp(payload.magic, kMagic, sizeof kMagic) != 0) return std::nullopt;
  if (payload.process != static_cast<std::int64_t>(::getpid())) return std::nullopt;
  return CReportDragItem{payload.project, payload.caseId, payload.reportId};
}

CBranch* FindDroppedReport(const CReportDragItem& item, const CVornDoc& project, std::uint64_t projectIdentity) {
  if (item.project != projectIdentity) return nullptr;
  CVornCase* vornCase = CVornCase::FindById(item.caseId);
  if (!vornCase || !project.IsCaseInProject(vornCase)) return nullptr;
  const CBranchArray& items = vornCase->GetBranchArray();
  for (int i = 0; i < items.GetSize(); ++i) {
    const CBranch* branch = items.GetAt(i);
    if (LOWORD(branch->GetItemData()) == vorn::model::kReportItemId &&
        static_cast<int>(HIWORD(branch->GetItemData())) == item.reportId) {
      return items.GetAt(i);
    }
  }
  return nullptr;
}

}  // namespace vorn::shell
