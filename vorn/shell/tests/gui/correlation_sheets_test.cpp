// The sheets the compressibility and aquifer pages open, in the running program: the Cf table
// with its calculated rows, the Cf and Cw correlations asked for when their data are missing,
// and the brine-viscosity correlation; a refusal keeps each open, its OK hands the values to
// the sheet that opened it, and only that sheet's OK writes the case (its Cancel cancels all).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data_sheet_fixture.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/reservoir_page_model.h"
#include "model/pvt/pvt_data.h"
#include "rockdata/reservoir_data.h"
#include "shell/sheets/cf_pressure_page.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr int kCfType = 1031;
constexpr int kCfMethod = 1030;
constexpr int kCwMethod = 1028;
constexpr int kCfButton = 1029;
constexpr int kCfEdit = 1013;
constexpr int kCwEdit = 1009;

bool ReadOnly(wxDialog& dialog, int id) { return (Control(dialog, id)->GetStyle() & ES_READONLY) != 0; }

int Selection(wxDialog& dialog, int id) { return static_cast<CComboBox*>(Control(dialog, id))->GetCurSel(); }

CCfvsPressureGrid* GridOf(wxDialog& dialog) { return dynamic_cast<CCfvsPressureGrid*>(Control(dialog, 1122)); }

class CorrelationSheetsTest : public DataSheetsTest {
 protected:
  // The Reservoir Properties sheet from its menu command, at its Compressibilities page, where
  // `step` runs; the sheet then ends with `end`.
  void OnCompressibilities(const std::function<void(wxDialog&)>& step, int end = IDOK) {
    ModalDriver sheet;
    sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, 1004)) return false;
      SheetOf(dialog)->SetActivePage(1);
      return true;
    })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, kCfType)) return false;
      step(dialog);
      Press(dialog, end);
      return true;
    }));
    sheet.Start();
    Command(ID_EDIT_RESERVOIR);
    Pump(50);
    EXPECT_TRUE(sheet.Finished());
  }
};

TEST_F(CorrelationSheetsTest, TheCfTableCalculatesItsRowsAndReachesTheSavedFile) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  ASSERT_EQ(pi, 3200.0);
  CString buttonText;
  int rows = 0;
  CString firstRow[3];
  CString pob;
  CString calculated[2][2];
  BOOL pasted = FALSE;
  CString pastedRow[2];
  OnCompressibilities([&](wxDialog& outer) {
    Choose(outer, kCfType, 1);
    buttonText = TextOf(outer, kCfButton);
    ModalDriver table;
    table.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      CCfvsPressureGrid* grid = GridOf(dialog);
      if (!grid) return false;
      rows = static_cast<int>(grid->GetRowCount());
      Control(dialog, 1275)->SetWindowText("8000");
      Control(dialog, 1276)->SetWindowText("1");
      pob = TextOf(dialog, 1277);
      for (int c = 0; c < 3; ++c) firstRow[c] = grid->GetValueRowCol(1, static_cast<ROWCOL>(c + 1));
      // Typed as the user types: each cell's edit ends in turn.
      grid->StoreEditedText(2, 1, "5300");
      grid->StoreEditedText(2, 2, "0.998");
      grid->StoreEditedText(3, 1, "5800");
      grid->StoreEditedText(3, 2, "0.995");
      for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) calculated[r][c] = grid->GetValueRowCol(static_cast<ROWCOL>(r + 2), static_cast<ROWCOL>(c + 3));
      }
      // A pasted row is calculated too.
      grid->GetClipboard().SetText("6300\t0.99\r\n");
      grid->SetCurrentCell(4, 1);
      pasted = grid->Paste();
      pastedRow[0] = grid->GetValueRowCol(4, 3);
      pastedRow[1] = grid->GetValueRowCol(4, 4);
      SaveScreenshot(&dialog, "cf_table");
      Press(dialog, IDOK);
      return true;
    }));
    table.Start();
    Click(outer, kCfButton);
    EXPECT_TRUE(table.Finished());
  });
  EXPECT_EQ(buttonText, "Cf Table...");
  // Without records: 50 rows, the first the initial state at Pi (numbers in free format).
  EXPECT_EQ(rows, 50);
  EXPECT_EQ(pob, "8000.");
  EXPECT_EQ(firstRow[0], "4800.");
  EXPECT_EQ(firstRow[1], "1.");
  EXPECT_EQ(firstRow[2], "3200.");
  EXPECT_EQ(calculated[0][0], "2700.");
  EXPECT_EQ(calculated[0][1], "4");
  EXPECT_EQ(calculated[1][0], "2200.");
  EXPECT_EQ(calculated[1][1], "5");
  EXPECT_TRUE(pasted);
  EXPECT_EQ(pastedRow[0], "1700.");
  EXPECT_EQ(pastedRow[1].Left(6), "6.6666");

  const CReservoirData& data = vornCase.GetReservoirData();
  EXPECT_EQ(data.GetCfType(), CReservoirData::kCfVariable);
  ASSERT_EQ(data.GetCfTableSize(), 4);
  EXPECT_EQ(data.GetCfTableRow(0)->GetNetOverburden(), 4800.0);
  EXPECT_EQ(data.GetCfTableRow(2)->GetPorosity(), 0.995);
  const std::string text = SavedText();
  for (const char* line : {"\nCf Type=1\n", "\nCf Table Size=4\n"}) EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_NE(text.find("\nNet Overburden=5800"), std::string::npos);
}

TEST_F(CorrelationSheetsTest, ACfTableOutOfOrderIsRefusedAndNothingIsWritten) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  bool openAfterRefusal = false;
  CString message;
  OnCompressibilities(
      [&](wxDialog& outer) {
        Choose(outer, kCfType, 1);
        ModalDriver table;
        table.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
          CCfvsPressureGrid* grid = GridOf(dialog);
          if (!grid) return false;
          Control(dialog, 1275)->SetWindowText("8000");
          Control(dialog, 1276)->SetWindowText("1");
          // Below the initial state's 4800.
          grid->StoreEditedText(2, 1, "4000");
          grid->StoreEditedText(2, 2, "0.99");
          Press(dialog, IDOK);
          return true;
        })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
          openAfterRefusal = dialog.IsShown();
          message = messages_.LastText();
          SaveScreenshot(&dialog, "cf_table_refused");
          Press(dialog, IDCANCEL);
          return true;
        }));
        table.Start();
        Click(outer, kCfButton);
        EXPECT_TRUE(table.Finished());
      },
      IDCANCEL);
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(message, "Error:\tRow 2, Col Net OB\n\tValues must be Ascending with No Duplicates");
  EXPECT_EQ(vornCase.GetReservoirData().GetCfTableSize(), 0);
  EXPECT_EQ(vornCase.GetReservoirData().GetTVDSS(), -1.0);
  EXPECT_FALSE(Project()->IsModified());
}

TEST_F(CorrelationSheetsTest, ACfCorrelationWithoutPorosityAsksForItAndItsCancelReturnsToSpecifyValue) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  ASSERT_EQ(vornCase.GetAquiferData().GetPorosity(), -1.0);
  int methodAfterCancel = -1;
  bool writableAfterCancel = false;
  CString shownCf;
  CString cfEdit;
  bool readOnlyAfterOk = false;
  OnCompressibilities([&](wxDialog& outer) {
    ModalDriver cancelled;
    cancelled.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, 1270)) return false;
      Press(dialog, IDCANCEL);
      return true;
    }));
    cancelled.Start();
    Choose(outer, kCfMethod, 1);
    EXPECT_TRUE(cancelled.Finished());
    methodAfterCancel = Selection(outer, kCfMethod);
    writableAfterCancel = !ReadOnly(outer, kCfEdit);

    ModalDriver correlation;
    correlation.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, 1270)) return false;
      Control(dialog, 1270)->SetWindowText("0.2");
      shownCf = TextOf(dialog, 1271);
      SaveScreenshot(&dialog, "cf_correlation");
      Press(dialog, IDOK);
      return true;
    }));
    correlation.Start();
    Choose(outer, kCfMethod, 1);
    EXPECT_TRUE(correlation.Finished());
    cfEdit = TextOf(outer, kCfEdit);
    readOnlyAfterOk = ReadOnly(outer, kCfEdit);
  });
  EXPECT_EQ(messages_.Messages().front().text,
            "Additional data required to calculate Cf. Click OK to\r\nenter correlation data.");
  EXPECT_EQ(methodAfterCancel, 0);
  EXPECT_TRUE(writableAfterCancel);
  const double cf = vorn::model::CorrelatedCf(0.2, 1);
  ASSERT_TRUE(vorn::HasValue(cf));
  EXPECT_NEAR(std::stod(shownCf.GetString()), cf, 1e-3);
  EXPECT_NEAR(std::stod(cfEdit.GetString()), cf, 1e-3);
  EXPECT_TRUE(readOnlyAfterOk);
  EXPECT_EQ(vornCase.GetAquiferData().GetPorosity(), 0.2);
  EXPECT_EQ(vornCase.GetReservoirData().GetCfCorrelation(), 1);
  EXPECT_NEAR(vornCase.GetReservoirData().GetConstantCf() * 1e6, cf, 1e-3);
  EXPECT_NE(SavedText().find("\nCf Correlation=1\n"), std::string::npos);
}

TEST_F(CorrelationSheetsTest, ACwCorrelationWithoutTemperatureAsksForItAndRefusesAnEmptyOne) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  vornCase.GetPVTData().SetTempF(-1.0);
  bool openAfterRefusal = false;
  CString refusal;
  CString cwEdit;
  OnCompressibilities([&](wxDialog& outer) {
    ModalDriver cw;
    cw.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, 1293)) return false;
      Control(dialog, 1038)->SetWindowText("2.5");
      Press(dialog, IDOK);
      return true;
    })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      openAfterRefusal = dialog.IsShown();
      refusal = messages_.LastText();
      Control(dialog, 1293)->SetWindowText("190");
      SaveScreenshot(&dialog, "cw_correlation");
      Press(dialog, IDOK);
      return true;
    }));
    cw.Start();
    Choose(outer, kCwMethod, 1);
    EXPECT_TRUE(cw.Finished());
    cwEdit = TextOf(outer, kCwEdit);
  });
  EXPECT_EQ(messages_.Messages().front().text,
            "Additional data required to calculate Cf. Click OK to\r\nenter correlation data.");
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(refusal, "Must enter a valid temperature.");
  const double cw = vorn::model::CorrelatedCw(2.5, 190.0, 3200.0, 0);
  ASSERT_TRUE(vorn::HasValue(cw));
  EXPECT_NEAR(std::stod(cwEdit.GetString()), cw, 1e-3);
  EXPECT_EQ(vornCase.GetPVTData().GetTempF(), 190.0);
  EXPECT_EQ(vornCase.GetPVTData().GetNaCl(), 2.5);
  EXPECT_EQ(vornCase.GetReservoirData().GetCwType(), 1);
  EXPECT_NEAR(vornCase.GetReservoirData().GetCw() * 1e6, cw, 1e-3);
  EXPECT_NE(SavedText().find("\nTempF=190"), std::string::npos);
}

TEST_F(CorrelationSheetsTest, TheBrineViscosityCorrelationOpensFromTheAquiferDataPage) {
  OpenExample("gas_with_aquifer.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  const double viscBefore = vornCase.GetAquiferData().GetBrineViscosity();
  ASSERT_EQ(vornCase.GetPVTData().GetNaCl(), 3.0);
  const std::string before = SavedText();
  CString correlated;
  CString afterSheet;
  bool openAfterRefusal = false;
  CString refusal;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1044)) return false;
    // Unsteady state, which takes the brine's viscosity.
    Choose(dialog, 1044, 0);
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1262)) return false;
    Choose(dialog, 1262, 1);
    correlated = TextOf(dialog, 1263);
    ModalDriver brine;
    brine.Settle(5).Then(ModalDriver::Step([&](wxDialog& inner) -> bool {
      if (!Control(inner, 1264)) return false;
      Control(inner, 1264)->SetWindowText("");
      Press(inner, IDOK);
      return true;
    })).Settle(5).Then(ModalDriver::Step([&](wxDialog& inner) -> bool {
      openAfterRefusal = inner.IsShown();
      refusal = messages_.LastText();
      Control(inner, 1264)->SetWindowText("6");
      SaveScreenshot(&inner, "brine_viscosity");
      Press(inner, IDOK);
      return true;
    }));
    brine.Start();
    Click(dialog, 1261);
    EXPECT_TRUE(brine.Finished());
    afterSheet = TextOf(dialog, 1263);
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_AQUIFER);
  Pump(50);
  ASSERT_TRUE(sheet.Finished());
  const double expected = vorn::model::CorrelatedBrineViscosity(3.0, 230.0, 5200.0);
  ASSERT_TRUE(vorn::HasValue(expected));
  EXPECT_NEAR(std::stod(correlated.GetString()), expected, 1e-4);
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(refusal, "Must enter a valid salinity.");
  EXPECT_NEAR(std::stod(afterSheet.GetString()), vorn::model::CorrelatedBrineViscosity(6.0, 230.0, 5200.0), 1e-4);
  EXPECT_NE(correlated, afterSheet);
  // The cancelled aquifer sheet took the correlation's brine data with it.
  EXPECT_EQ(vornCase.GetPVTData().GetNaCl(), 3.0);
  EXPECT_EQ(vornCase.GetAquiferData().GetFlowModel(), CAquiferData::kPot);
  EXPECT_EQ(vornCase.GetAquiferData().GetBrineViscosity(), viscBefore);
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_EQ(SavedText(), before);
}

TEST_F(CorrelationSheetsTest, OkInEveryCompressibilitySubSheetThenCancelLeavesTheSavedFileAsItWas) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  // No brine temperature: choosing the Cw correlation asks for it.
  vornCase.GetPVTData().SetTempF(-1.0);
  const std::string before = SavedText();
  ASSERT_FALSE(Project()->IsModified());
  const auto okAfter = [&](int firstId, const std::function<void(wxDialog&)>& type) {
    auto driver = std::make_unique<ModalDriver>();
    driver->Settle(5).Then(ModalDriver::Step([=](wxDialog& dialog) -> bool {
      if (!Control(dialog, firstId)) return false;
      type(dialog);
      Press(dialog, IDOK);
      return true;
    }));
    driver->Start();
    return driver;
  };
  CString cfShown;
  CString cwShown;
  OnCompressibilities(
      [&](wxDialog& outer) {
        auto cf = okAfter(1270, [](wxDialog& dialog) { Control(dialog, 1270)->SetWindowText("0.2"); });
        Choose(outer, kCfMethod, 1);
        EXPECT_TRUE(cf->Finished());
        cfShown = TextOf(outer, kCfEdit);
        auto cw = okAfter(1293, [](wxDialog& dialog) {
          Control(dialog, 1038)->SetWindowText("2.5");
          Control(dialog, 1293)->SetWindowText("190");
        });
        Choose(outer, kCwMethod, 1);
        EXPECT_TRUE(cw->Finished());
        cwShown = TextOf(outer, kCwEdit);
        Choose(outer, kCfType, 1);
        auto table = okAfter(1122, [](wxDialog& dialog) {
          Control(dialog, 1275)->SetWindowText("8000");
          Control(dialog, 1276)->SetWindowText("1");
          GridOf(dialog)->StoreEditedText(2, 1, "5300");
          GridOf(dialog)->StoreEditedText(2, 2, "0.998");
        });
        Click(outer, kCfButton);
        EXPECT_TRUE(table->Finished());
      },
      IDCANCEL);
  // The sub-sheets' values reached the outer page ...
  EXPECT_NEAR(std::stod(cfShown.GetString()), vorn::model::CorrelatedCf(0.2, 1), 1e-3);
  EXPECT_NEAR(std::stod(cwShown.GetString()), vorn::model::CorrelatedCw(2.5, 190.0, 3200.0, 0), 1e-3);
  // ... and went with its Cancel.
  EXPECT_EQ(vornCase.GetAquiferData().GetPorosity(), -1.0);
  EXPECT_EQ(vornCase.GetPVTData().GetTempF(), -1.0);
  EXPECT_EQ(vornCase.GetReservoirData().GetCfTableSize(), 0);
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_EQ(SavedText(), before);
}

TEST_F(CorrelationSheetsTest, TheCfTableWithoutAConstantCfIsAppliedAndFollowsTheDepth) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  vornCase.GetReservoirData().SetConstantCf(-1.0);
  CString cfShown = "?";
  CString presBefore;
  CString presAfter;
  CString cumCfAfter;
  OnCompressibilities([&](wxDialog& outer) {
    Choose(outer, kCfType, 1);
    cfShown = TextOf(outer, kCfEdit);
    ModalDriver table;
    table.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      CCfvsPressureGrid* grid = GridOf(dialog);
      if (!grid) return false;
      Control(dialog, 1275)->SetWindowText("8000");
      Control(dialog, 1276)->SetWindowText("1");
      grid->StoreEditedText(2, 1, "5300");
      grid->StoreEditedText(2, 2, "0.998");
      presBefore = grid->GetValueRowCol(2, 3);
      // 400 ft deeper: Pob 8400, so Pres 3100 and Cum Cf 0.002 / 100 x 10^6 = 20.
      Control(dialog, 1275)->SetWindowText("8400");
      presAfter = grid->GetValueRowCol(2, 3);
      cumCfAfter = grid->GetValueRowCol(2, 4);
      Press(dialog, IDOK);
      return true;
    }));
    table.Start();
    Click(outer, kCfButton);
    EXPECT_TRUE(table.Finished());
  });
  EXPECT_EQ(cfShown, "");
  EXPECT_EQ(presBefore, "2700.");
  EXPECT_EQ(presAfter, "3100.");
  EXPECT_EQ(cumCfAfter, "20");
  const CReservoirData& data = vornCase.GetReservoirData();
  EXPECT_EQ(data.GetCfType(), CReservoirData::kCfVariable);
  EXPECT_EQ(data.GetTVDSS(), 8400.0);
  ASSERT_EQ(data.GetCfTableSize(), 2);
  EXPECT_TRUE(Project()->IsModified());
  EXPECT_NE(SavedText().find("\nCf Type=1\n"), std::string::npos);
}

}  // namespace
}  // namespace vorn::shell::test
