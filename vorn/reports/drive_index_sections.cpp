// The drive indices, cumulative and over each interval, and the numerators they divide.
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/engine/engine.h"
#include "reports/predict_sections.h"
#include "reports/predict_table.h"
#include "reports/report_texts.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {

constexpr int kIndexColumns = 6;
constexpr int kNumeratorColumns = 5;

// The quantities of the cumulative or the incremental tables.
struct CDriveQuantities {
  const char* prefix;  // "" or "I"
  double CStep::*gdi;
  double CStep::*sdi;
  double CStep::*wdi;
  double CStep::*fdi;
  double CStep::*hw;
  const char* hwOil;  // the withdrawal's name for black oil and for gas
  const char* hwGas;
  double CStep::*gasDrive;
  double CStep::*solutionDrive;
  double CStep::*waterDrive;
  double CStep::*formationDrive;
  const char* underline;
};

const CDriveQuantities kCumulative{"",           &CStep::cumGDI,        &CStep::cumSDI,
                                   &CStep::cumWDI, &CStep::cumFDI,      &CStep::HW,
                                   "NpBo",       "GpBg",              &CStep::gasDrive,
                                   &CStep::solutionDrive, &CStep::waterDrive, &CStep::formationDrive,
                                   kNumberedLine};
const CDriveQuantities kIncremental{"I",          &CStep::incGDI,        &CStep::incSDI,
                                    &CStep::incWDI, &CStep::incFDI,      &CStep::incHW,
                                    "Delta NpBo", "Delta GpBg",          &CStep::incGasDrive,
                                    &CStep::incSolutionDrive, &CStep::incWaterDrive, &CStep::incFormationDrive,
                                    kWideNumberedLine};

// Which indices the case has.
struct CDrives {
  bool gas;
  bool solution;
  bool water;
};

CDrives DrivesOf(const CVornCase& vornCase, bool blackOil, bool gasCap, bool aquifer) {
  return {!blackOil || gasCap || vorn::model::HasGasInjection(vornCase), blackOil,
          aquifer || vorn::model::HasWaterInjection(vornCase)};
}

CString Name(const CDriveQuantities& q, const char* name) { return FormatString("%s%s", q.prefix, name); }

void WriteIndices(CBandedReport& writer, const CStepTable& steps, const CDriveQuantities& q, const CDrives& drives,
                  const char* header, const char* detail) {
  const CString fraction = "(fraction)";
  CNumberedTable table{header, detail, kIndexColumns, EFirstRow::kDashes};
  table.pressure = true;
  std::vector<double CStep::*> printed;
  const auto add = [&](bool present, const char* name, double CStep::*index) {
    if (!present) return;
    table.columns.push_back(QuantityColumn(Name(q, name), fraction, index, 3));
    printed.push_back(index);
  };
  add(drives.gas, "GDI", q.gdi);
  add(drives.solution, "SDI", q.sdi);
  add(drives.water, "WDI", q.wdi);
  add(true, "FDI", q.fdi);
  // The sum of the indices the row prints; no value when one of them has none.
  table.columns.push_back(ValueColumn("Total", fraction, [printed](const CStep& step) {
    double total = 0.0;
    for (double CStep::*index : printed) total = vorn::model::SumOfValues(total, step.*index);
    return total;
  }, 3));
  WriteNumberedTable(writer, steps, table);
}

void WriteNumerators(CBandedReport& writer, const CStepTable& steps, const CDriveQuantities& q, const CDrives& drives,
                     bool blackOil, const char* header, const char* detail) {
  const CString unit = vorn::model::ProjectVolumeUnit(CVornDoc::kReservoirVolume, 0);
  CNumberedTable table{header, detail, kNumeratorColumns, EFirstRow::kZero};
  table.underline = q.underline;
  table.columns.push_back(QuantityColumn(blackOil ? q.hwOil : q.hwGas, unit, q.hw, 3));
  if (drives.gas) table.columns.push_back(QuantityColumn(Name(q, "GDI Numerator"), unit, q.gasDrive, 3));
  if (drives.solution) table.columns.push_back(QuantityColumn(Name(q, "SDI Numerator"), unit, q.solutionDrive, 3));
  if (drives.water) table.columns.push_back(QuantityColumn(Name(q, "WDI Numerator"), unit, q.waterDrive, 3));
  table.columns.push_back(QuantityColumn(Name(q, "FDI Numerator"), unit, q.formationDrive, 3));
  WriteNumberedTable(writer, steps, table);
}

}  // namespace

void CCumulativeDriveIndexSection::WriteSection() {
  WriteIndices(Writer(), Steps(), kCumulative, DrivesOf(Case(), BlackOil(), GasCap(), AquiferActive()),
               "CumulativeDriveIndexHeader", "CumulativeDriveIndexDetail");
}

void CCDIEquationResultsSection::WriteSection() {
  WriteNumerators(Writer(), Steps(), kCumulative, DrivesOf(Case(), BlackOil(), GasCap(), AquiferActive()), BlackOil(),
                  "CDIEquationResultsHeader", "CDIEquationResultsDetail");
}

void CIncrementalDriveIndexSection::WriteSection() {
  WriteIndices(Writer(), Steps(), kIncremental, DrivesOf(Case(), BlackOil(), GasCap(), AquiferActive()),
               "IncrementalDriveIndexHeader", "IncrementalDriveIndexDetail");
}

void CIDIEquationResultsSection::WriteSection() {
  WriteNumerators(Writer(), Steps(), kIncremental, DrivesOf(Case(), BlackOil(), GasCap(), AquiferActive()), BlackOil(),
                  "IDIEquationResultsHeader", "IDIEquationResultsDetail");
}

}  // namespace vorn::reports
