#pragma once
// The case reports' tests: the sample projects of examples/ and variants of them, with wells
// and a short monthly prediction after the history, and a report generated as its window
// generates it (into a text, or through a report file with CR LF line ends).
//
// Projects: dry gas (dates), gas with a pot aquifer (dates), wet gas (the dry gas's history
// with condensate, elapsed days), the black oil with its gas cap (elapsed days) and without it
// (produced anew at the solution GOR so that its material balance holds; elapsed days).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "analyses/reports/vorn_report.h"
#include "case_fixture.h"
#include "engine_fixture.h"
#include "general/banded_report.h"
#include "general/report_file.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/engine/engine.h"
#include "model/engine/step_table.h"
#include "model/history/pressure.h"
#include "model/prediction/prediction_data.h"
#include "model_fixture.h"
#include "project_examples.h"

namespace vorn::reports::testing {

enum class EReportProject { kDryGas, kAquiferGas, kWetGas, kGasCapOil, kOil };

inline const CReportTimestamp kReportStamp{"03/14/25", "09:30:00"};
// A short page, so that the longer tables run over pages.
inline constexpr int kReportRowsPerPage = 50;
inline constexpr int kPredictionMonths = 6;

inline std::string GoldenReportPath(const std::string& name) {
  return std::string(std::getenv("VORN_TEST_DATA")) + "/reports/" + name + ".RPT";
}

class ReportTest : public vorn::model::testing::ModelTest {
 protected:
  // Opens the project (the test's open project); its wells, and the prediction settings of
  // `months` monthly steps after the history (none: the history alone).
  CVornCase& Open(EReportProject project, int months = kPredictionMonths) {
    using namespace vorn::model::testing;
    const bool dryGas = project == EReportProject::kDryGas || project == EReportProject::kWetGas;
    const bool oil = project == EReportProject::kGasCapOil || project == EReportProject::kOil;
    const char* file = dryGas ? kDryGasExampleFile : oil ? kGasCapOilExampleFile : kAquiferGasExampleFile;
    EXPECT_TRUE(doc_.OnOpenDocument(ExamplePath(file).c_str())) << file;
    CVornCase& vornCase = *doc_.GetCase(0);
    if (oil) {
      vornCase.SetInitialOOIP(kGasCapOilOOIP);
      vornCase.SetMRatio(kGasCapOilMRatio);
    } else {
      vornCase.SetInitialOGIP(project == EReportProject::kAquiferGas ? kAquiferGasOGIP : kDryGasOGIP);
    }
    if (project == EReportProject::kWetGas) MakeWetGas(vornCase);
    if (project == EReportProject::kOil) RemoveGasCap(vornCase);
    if (vornCase.GetAquiferData().GetActive()) {
      vornCase.GetPredictionData().SetAquiferData(1);
      vornCase.GetPredictionData().SetUAnalysis(vornCase.GetAquiferData().GetU());
    }
    UseWells(vornCase, oil ? 0.003 : 2e-5, oil ? 800.0 : 500.0);
    const CProductionArray& history = vornCase.GetProductionArray();
    const double last = history.GetAt(history.GetCount() - 1)->GetTime();
    CPredictionData& prediction = vornCase.GetPredictionData();
    prediction.SetHistory(1);
    prediction.SetPredictions(months > 0 ? 1 : 0);
    prediction.SetStartDate(last);
    prediction.SetEndDate(last + months * 30.0);
    prediction.SetIncrement(30.0);
    vornCase.SetRecalculationFlag(1);
    EXPECT_EQ(vorn::model::BuildStepTable(vornCase), 1);
    return vornCase;
  }

  static void UseWells(CVornCase& vornCase, double productivity, double fbhp) {
    CWellData& wells = vornCase.GetWellData();
    wells.SetRESP(fbhp + 1000.0);
    wells.SetFBHP(fbhp);
    wells.SetQf(productivity * 1000.0);
    wells.SetInitialFBHP(fbhp);
    wells.SetInitialWellCount(3);
    vorn::model::testing::UseOilWellTables(wells, 400.0, 3600.0);
  }

  // Condensate with every gas: 40 Mscf/STB of a 55 °API condensate; elapsed days.
  void MakeWetGas(CVornCase& vornCase) {
    doc_.SetReservoirType(CVornDoc::kWetGas);
    doc_.SetTimeType(CVornDoc::kElapsedDays);
    CPVTData& pvt = vornCase.GetPVTData();
    pvt.SetGOR(40.0);
    pvt.SetCondensateGravity(55.0);
    CProductionArray& production = vornCase.GetProductionArray();
    for (int i = 0; i < production.GetSize(); ++i) {
      CProduction& record = *production.GetAt(i);
      record.SetNp(record.GetGp() * 1000.0 / 40.0 / 1000.0);
    }
  }

  // No gas cap: one production record per pressure entry at the solution GOR of Pi, with
  // Np Bt = N (Eo + Efwo).
  void RemoveGasCap(CVornCase& vornCase) {
    doc_.SetGasCap(0);
    vornCase.SetMRatio(0.0);
    CPVTData& pvt = vornCase.GetPVTData();
    const double pi = vornCase.GetReservoirData().GetInitialPressure();
    const double rsi = pvt.GetRs(pi);
    vornCase.GetProductionArray().Clean();
    for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i) {
      const CPressure& entry = *vornCase.GetPressureArray().GetAt(i);
      const double p = entry.GetPressure();
      const double bt = pvt.GetBo(p) + (rsi - pvt.GetRs(p)) * pvt.GetBg(p);
      const double np = vorn::model::testing::kGasCapOilOOIP * (entry.GetEo(vornCase) + entry.GetEfwo(vornCase)) / bt;
      vorn::model::testing::AddProduction(vornCase, {{entry.GetDate(), np, np * rsi, 0.0, 0.0, 0.0}});
    }
  }

  // The report as the window's writer writes it ('\n' line ends).
  std::string Generate(CVornReport& report, int rowsPerPage = kReportRowsPerPage) {
    std::ostringstream out;
    CBandedReport writer(out, doc_.GetTitle(), "1.0", rowsPerPage, kReportStamp);
    report.Generate(&writer);
    return out.str();
  }

  // The report file as the window saves it (CR LF).
  std::string GenerateFile(CVornReport& report) {
    const std::string path = PathOf("report.RPT");
    {
      CReportFileStream file{std::filesystem::path(path)};
      EXPECT_TRUE(file.IsOpen());
      CBandedReport writer(file, doc_.GetTitle(), "1.0", kReportRowsPerPage, kReportStamp);
      report.Generate(&writer);
      EXPECT_TRUE(file.Commit());
    }
    return Contents(path);
  }
};

}  // namespace vorn::reports::testing
