// A new aquifer model committed in the running program's Aquifer Properties sheet: the case
// takes it, and the analyses' sensitivity studies are switched off and given the new model's
// defaults.
#include <gtest/gtest.h>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "data_sheet_fixture.h"
#include "model/case/vorn_case.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;

TEST_F(DataSheetsTest, ANewAquiferModelResetsTheSensitivityStudies) {
  OpenExample("gas_with_aquifer.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(vornCase, 7);
  ASSERT_NE(analysis, nullptr);
  CSensitivityData& study = analysis->GetSensitivityData();
  study.SetActive(1);
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1044)) return false;
    // From Pot to unsteady state; the example's data serve that model too.
    Choose(dialog, 1044, 0);
    Press(dialog, IDOK);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_AQUIFER);
  Pump(50);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(vornCase.GetAquiferData().GetFlowModel(), CAquiferData::kUnsteadyState);
  EXPECT_EQ(study.GetActive(), 0);
  // Radial unsteady state varies rD (2 to 24.9) and a.
  ASSERT_EQ(study.GetParameterNames().GetSize(), 2);
  EXPECT_EQ(study.GetParameter1(), "rD");
  EXPECT_EQ(study.GetMin(), 2.0);
  EXPECT_EQ(study.GetMax(), 24.9);
  EXPECT_TRUE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test
