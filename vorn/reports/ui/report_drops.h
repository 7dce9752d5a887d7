#pragma once
// What the report list asks of the program: which format its drags use, which outline item
// (and case) a drop's bytes name, and its image list. Bytes that name nothing of the open
// project (another process, another project, a case or report that is gone) give none.
#include <optional>
#include <vector>

#include "core/wintypes.h"

class CBranch;
class CImageList;
class CVornCase;

namespace vorn::reports {

struct CDroppedReport {
  const CBranch* item;
  CVornCase* rootCase;  // the case at the root of the item's outline branch
};

class IReportDrops {
 public:
  virtual ~IReportDrops() = default;
  virtual UINT GetFormat() const = 0;
  virtual std::optional<CDroppedReport> Read(const std::vector<BYTE>& data) const = 0;
  // The program's image list, which the outline shows too.
  virtual CImageList* GetImages() const = 0;
};

void SetReportDrops(const IReportDrops* drops);
const IReportDrops* GetReportDrops();

}  // namespace vorn::reports
