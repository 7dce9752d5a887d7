#pragma once
// The analysis reports' tests: the sample projects of examples/ and variants of them, an
// analysis run as a report request runs it, and a report generated as its window generates it
// (into a text, or through a report file with CR LF line ends).
//
// Variants: a wet gas (the dry gas's history with condensate, elapsed days); the gas-cap oil
// without its gas cap, produced anew so that its material balance holds again; and both oils
// with a small aquifer (unsteady-state under the gas-cap oil, Fetkovich under the other). The
// histories hold no influx, so the fits of the aquifer variants are near the volumes in place
// but not on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/reports/vorn_report.h"
#include "general/banded_report.h"
#include "general/report_file.h"
#include "model/aquifer/aquifer_data.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "case_fixture.h"
#include "example_variants.h"
#include "model/history/pressure.h"
#include "model_fixture.h"
#include "project_examples.h"
#include "report_output.h"
#include "test_data.h"

namespace vorn::analyses::testing {

enum class EReportProject { kDryGas, kAquiferGas, kWetGas, kGasCapOil, kGasCapOilUnsteady, kOilFetkovich, kOil };

// The page header's date and time of every generated report.
inline const CReportTimestamp kReportStamp{"03/14/25", "09:30:00"};
// A printed page of the report window.
inline constexpr int kReportRowsPerPage = 60;

// The golden report files.
inline std::string GoldenReportPath(const std::string& name) {
  return TestDataFile("reports/" + name + ".RPT");
}

class ReportTest : public vorn::model::testing::ModelTest {
 protected:
  // Opens the project (the open project of the test) and builds its step table.
  CVornCase& Open(EReportProject project) {
    using namespace vorn::model::testing;
    const bool dryGas = project == EReportProject::kDryGas || project == EReportProject::kWetGas;
    const bool oil = project != EReportProject::kAquiferGas && !dryGas;
    const char* file = dryGas ? kDryGasExampleFile : oil ? kGasCapOilExampleFile : kAquiferGasExampleFile;
    EXPECT_TRUE(doc_.OnOpenDocument(ExamplePath(file).c_str())) << file;
    CVornCase& vornCase = *doc_.GetCase(0);
    switch (project) {
      case EReportProject::kWetGas: MakeWetGas(vornCase); break;
      case EReportProject::kGasCapOilUnsteady: AddUnsteadyStateAquifer(vornCase, CAquiferData::kRadial); break;
      case EReportProject::kOilFetkovich:
        RemoveGasCap(vornCase);
        AddFetkovichAquifer(vornCase);
        break;
      case EReportProject::kOil: RemoveGasCap(vornCase); break;
      default: break;
    }
    vorn::model::BuildStepTable(vornCase);
    return vornCase;
  }

  void MakeWetGas(CVornCase& vornCase) { vorn::model::testing::MakeWetGas(doc_, vornCase); }
  void RemoveGasCap(CVornCase& vornCase) { vorn::model::testing::RemoveGasCap(doc_, vornCase); }

  // An aquifer of little strength beside the reservoir.
  static void AddUnsteadyStateAquifer(CVornCase& vornCase, int geometry) {
    CAquiferData& aquifer = vornCase.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(geometry);
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetBoundaryCondition(CAquiferData::kNoFlow);
    aquifer.SetCalculateConstants(1);
    aquifer.SetPorosity(0.18);
    aquifer.SetReservoirThickness(15.0);
    aquifer.SetAquiferThickness(15.0);
    aquifer.SetInnerRadius(1200.0);
    aquifer.SetOuterRadius(6000.0);
    aquifer.SetKvKh(0.1);
    aquifer.SetBrinePermeability(2.0);
    aquifer.SetBrineViscosity(0.45);
    vornCase.GetReservoirData().SetCfAquifer(4.0e-6);
  }

  static void AddFetkovichAquifer(CVornCase& vornCase) {
    AddUnsteadyStateAquifer(vornCase, CAquiferData::kRadial);
    vornCase.GetAquiferData().SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  }

  // Runs the case's analysis of the kind as a report request does (no plot data); the
  // analysis.
  CApparentOHIP* Run(CVornCase& vornCase, int kind) {
    CApparentOHIP* analysis = GetOrCreateAnalysis(vornCase, kind);
    EXPECT_NE(analysis, nullptr) << kind;
    EXPECT_TRUE(vorn::model::FillAnalysisPlotData(vornCase, kind, nullptr)) << kind;
    return analysis;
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

}  // namespace vorn::analyses::testing
