#include "analyses/reports/production_section.h"

#include <vector>

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/step_table.h"
#include "general/banded_report.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::kBlankText;
using vorn::analyses::kColumnLine;
using vorn::analyses::LoadText;
using vorn::analyses::UnitText;

constexpr int kColumns = 6;

struct CProductionColumn {
  UINT titleId;
  int volumeKind;
  double CApparentOHIPStep::*value;
};

// The columns of a fluid; Gt is the total gas (Gp of a dry gas and of a black oil, Gp with the
// condensate's gas equivalent of a wet or retrograde gas).
std::vector<CProductionColumn> ColumnsOf(int reservoirType) {
  using S = CApparentOHIPStep;
  const CProductionColumn wp{IDS_WP, CVornDoc::kOilVolume, &S::Wp};
  const CProductionColumn gi{IDS_GI, CVornDoc::kGasVolume, &S::Gi};
  const CProductionColumn wi{IDS_WI, CVornDoc::kOilVolume, &S::Wi};
  switch (reservoirType) {
    case CVornDoc::kWetGas:
    case CVornDoc::kRetrogradeGas:
      return {{IDS_GP_OF_GAS, CVornDoc::kGasVolume, &S::Gp},
              {IDS_NPC, CVornDoc::kOilVolume, &S::Np},
              {IDS_GP_TOTAL, CVornDoc::kGasVolume, &S::Gt},
              wp,
              gi,
              wi};
    case CVornDoc::kBlackOil:
      return {{IDS_NP, CVornDoc::kOilVolume, &S::Np}, {IDS_GP, CVornDoc::kGasVolume, &S::Gt}, wp, gi, wi};
    default:
      return {{IDS_GP, CVornDoc::kGasVolume, &S::Gt}, wp, gi, wi};
  }
}

}  // namespace

void CAnalysisProductionReportSection::Write() {
  if (m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  const std::vector<CProductionColumn> columns = ColumnsOf(vorn::model::ProjectReservoirType());
  vorn::analyses::CStepTable table(IDR_TPL_PRODUCTION_SUMMARY, "D1", false);
  for (int c = 0; c < kColumns; ++c) {
    const CString field = FormatString("D%d", c + 1);
    const std::size_t i = static_cast<std::size_t>(c);
    table.Add(i < columns.size() ? vorn::analyses::FixedColumn(field, vorn::analyses::Member(columns[i].value), 3)
                                 : vorn::analyses::BlankColumn(field));
  }
  table.Write(*m_pWriter, *m_pAnalysis, [&columns](CBandedReport& writer) {
    for (int c = 0; c < kColumns; ++c) {
      const std::size_t i = static_cast<std::size_t>(c);
      const bool used = i < columns.size();
      writer.Set(FormatString("R1C%d", c + 1), used ? UnitText(columns[i].volumeKind, true) : CString(kBlankText));
      writer.Set(FormatString("R2C%d", c + 1), used ? LoadText(columns[i].titleId) : CString(kBlankText));
      // Columns 1 to 4 are underlined by the template itself.
      if (c >= 4) writer.Set(FormatString("R3C%d", c + 1), CString(used ? kColumnLine : kBlankText));
    }
  });
}
