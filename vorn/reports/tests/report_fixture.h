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
#include "example_variants.h"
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
#include "report_output.h"
#include "test_data.h"

namespace vorn::reports::testing {

enum class EReportProject { kDryGas, kAquiferGas, kWetGas, kGasCapOil, kOil };

inline const CReportTimestamp kReportStamp{"03/14/25", "09:30:00"};
// A short page, so that the longer tables run over pages.
inline constexpr int kReportRowsPerPage = 50;
inline constexpr int kPredictionMonths = 6;

inline std::string GoldenReportPath(const std::string& name) {
  return TestDataFile("reports/" + name + ".RPT");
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

  void MakeWetGas(CVornCase& vornCase) { vorn::model::testing::MakeWetGas(doc_, vornCase); }
  void RemoveGasCap(CVornCase& vornCase) {
    vornCase.SetMRatio(0.0);
    vorn::model::testing::RemoveGasCap(doc_, vornCase);
  }

  // The report as the window's writer writes it ('\n' line ends).
  std::string Generate(CVornReport& report, int rowsPerPage = kReportRowsPerPage) {
    return vorn::model::testing::ReportText(report, doc_.GetTitle(), rowsPerPage, kReportStamp);
  }

  // The report file as the window saves it (CR LF).
  std::string GenerateFile(CVornReport& report) {
    const std::string path = PathOf("report.RPT");
    vorn::model::testing::WriteReportFile(report, doc_.GetTitle(), kReportRowsPerPage, kReportStamp, path);
    return Contents(path);
  }
};

}  // namespace vorn::reports::testing
