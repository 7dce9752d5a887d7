// The case's data sheets in the running program: each opens from its outline item and its
// menu command over the case of the item, a value typed and committed reaches the saved file,
// and a refused value keeps the sheet open with its message and changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "data_sheet_fixture.h"
#include "model/case/vorn_case.h"
#include "rockdata/reservoir_data.h"
#include "shell/app/shell_ids.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

// The shown static texts of the window that lie partly under another control (the text runs on
// under the field beside it, so the reader sees it cut), are narrower than their text or run
// past the edge of the window they are in.
std::vector<std::string> CutLabels(wxWindow& window) {
  std::vector<std::string> cut;
  const wxWindowList& children = window.GetChildren();
  for (wxWindow* child : children) {
    auto* label = dynamic_cast<wxStaticText*>(child);
    if (label && label->IsShownOnScreen() && !label->GetLabel().IsEmpty()) {
      bool covered = label->GetSize().x < label->GetBestSize().x ||
                     label->GetRect().GetRight() >= window.GetClientSize().x;
      for (wxWindow* other : children) {
        if (other == child || !other->IsShownOnScreen() || dynamic_cast<wxStaticBox*>(other)) continue;
        if (other->GetRect().Intersects(label->GetRect())) covered = true;
      }
      if (covered) cut.push_back(label->GetLabel().utf8_string());
    }
    for (const std::string& inner : CutLabels(*child)) cut.push_back(inner);
  }
  return cut;
}

// The text fields of the window and below, shown ones only.
void TextFields(wxWindow& window, std::vector<wxTextCtrl*>& fields) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && field->IsShownOnScreen()) fields.push_back(field);
    TextFields(*child, fields);
  }
}

// The colour on screen inside the field, near its right edge (past any text).
wxColour InsideColour(wxWindow& field) {
  const wxSize size = field.GetSize();
  wxBitmap picture(size);
  wxMemoryDC memory(picture);
  wxScreenDC screen;
  const wxPoint at = field.GetScreenPosition();
  memory.Blit(0, 0, size.x, size.y, &screen, at.x, at.y);
  memory.SelectObject(wxNullBitmap);
  const wxImage image = picture.ConvertToImage();
  const int x = size.x - 6, y = size.y / 2;
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST_F(DataSheetsTest, ADisabledFieldLooksDisabledAndAnEnabledOneLikeAField) {
  // A dry gas's PVT options grey what only oil and condensate have.
  OpenExample("dry_gas_volumetric.vrn");
  std::vector<std::string> lookEditable;
  int disabled = 0, enabled = 0;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    std::vector<wxTextCtrl*> fields;
    TextFields(dialog, fields);
    Pump(100);
    wxColour field;
    for (wxTextCtrl* f : fields) {
      if (f->IsEnabled()) field = InsideColour(*f), ++enabled;
    }
    for (wxTextCtrl* f : fields) {
      if (f->IsEnabled()) continue;
      ++disabled;
      const wxColour inside = InsideColour(*f);
      if (inside == field) lookEditable.push_back(std::to_string(f->GetId()) + " " + inside.GetAsString().utf8_string());
    }
    SaveScreenshot(&dialog, "pvt_options_disabled_fields");
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_PVT);
  Pump(50);
  ASSERT_TRUE(sheet.Finished());
  ASSERT_GT(disabled, 0);
  ASSERT_GT(enabled, 0);
  for (const std::string& id : lookEditable) ADD_FAILURE() << "greyed field " << id << " has a field's background";
}

TEST_F(DataSheetsTest, EachSheetOpensFromItsOutlineItemAndItsMenuCommand) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  const CString caseName = vornCase.GetName();
  struct Row {
    WORD itemId;
    UINT menuId;
    CString title;
    const char* screenshot;
  };
  const Row rows[] = {
      {0, ID_EDIT_CASE, "Case Properties", "case_properties"},
      {3, ID_EDIT_FLUIDS_IN_PLACE, "Initial Hydrocarbons In Place - " + caseName, "fluids_in_place"},
      {4, ID_EDIT_RESERVOIR, "Reservoir Properties - " + caseName, "reservoir_properties"},
  };
  for (const Row& row : rows) {
    for (const bool fromMenu : {false, true}) {
      // The case's root item runs nothing: its properties come from the menu.
      if (fromMenu ? !row.menuId : !row.itemId) continue;
      CString title;
      ModalDriver sheet;
      sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        if (!SheetOf(dialog)) return false;
        title = dialog.GetTitle().utf8_str().data();
        if (fromMenu) SaveScreenshot(&dialog, row.screenshot);
        Press(dialog, IDCANCEL);
        return true;
      }));
      sheet.Start();
      if (fromMenu) {
        Command(row.menuId);
      } else {
        EXPECT_TRUE(RunItem(vornCase, row.itemId));
      }
      Pump(50);
      EXPECT_TRUE(sheet.Finished()) << row.title << " from the menu " << fromMenu;
      EXPECT_EQ(title, row.title) << fromMenu;
    }
  }
  EXPECT_FALSE(Project()->IsModified());
}

// A gas case's Initial Hydrocarbons sheet shows its OGIP alone: no OOIP or m row.
TEST_F(DataSheetsTest, TheInitialHydrocarbonsSheetOfAGasShowsOnlyItsOGIP) {
  OpenExample("dry_gas_volumetric.vrn");
  std::vector<bool> shown;
  ModalDriver fluids;
  fluids.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1032)) return false;
    for (const int id : {1037, 1032, 1035, 1038, 1033, 1039, 1034, 1036}) shown.push_back(Control(dialog, id)->IsWindowVisible() != FALSE);
    SaveScreenshot(&dialog, "fluids_in_place_gas");
    Press(dialog, IDCANCEL);
    return true;
  }));
  fluids.Start();
  Command(ID_EDIT_FLUIDS_IN_PLACE);
  ASSERT_TRUE(fluids.Finished());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, false, true, true}));
}

// The well test's units are the fluid's: a gas's "(MMscf/D)" and "(Mscf/D/psi)" stand whole
// inside the sheet, as an oil's do, in parentheses as every unit beside an edit. The PI unit shown, after each label and unit is checked.
std::string WellTestPIUnit(const std::function<void()>& openWellData) {
  std::string unit;
  ModalDriver wells;
  wells.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1347)) return false;
    CString text;
    Control(dialog, 1347)->GetWindowText(text);
    unit = text.GetString();
    SaveScreenshot(&dialog, ("well_test_units_" + unit.substr(1, 3)).c_str());
    for (const std::string& cut : CutLabels(dialog)) ADD_FAILURE() << "cut: " << cut;
    Press(dialog, IDCANCEL);
    return true;
  }));
  wells.Start();
  openWellData();
  EXPECT_TRUE(wells.Finished());
  return unit;
}

TEST_F(DataSheetsTest, TheWellTestUnitsOfAGasAreWhole) {
  OpenExample("wet_gas.vrn");
  EXPECT_EQ(WellTestPIUnit([this] { Command(ID_EDIT_WELL_DATA); }), "(Mscf/D/psi)");
}

TEST_F(DataSheetsTest, TheWellTestUnitsOfAnOilAreWhole) {
  OpenExample("black_oil_aquifer.vrn");
  EXPECT_EQ(WellTestPIUnit([this] { Command(ID_EDIT_WELL_DATA); }), "(STB/D/psi)");
}

// A boundary the aquifer model implies is named on the row of its "Boundary:" label.
TEST_F(DataSheetsTest, TheImpliedBoundaryStandsBesideItsLabel) {
  OpenExample("gas_with_aquifer.vrn");
  wxRect label, named;
  CString text;
  ModalDriver aquifer;
  aquifer.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CWnd* boundary = Control(dialog, 1228);
    if (!boundary) return false;
    boundary->GetWindowText(text);
    named = boundary->GetWxWindow()->GetScreenRect();
    for (wxWindow* child : boundary->GetWxWindow()->GetParent()->GetChildren()) {
      if (auto* static_text = dynamic_cast<wxStaticText*>(child); static_text && static_text->GetLabel() == "Boundary:") {
        label = static_text->GetScreenRect();
      }
    }
    SaveScreenshot(&dialog, "aquifer_options_boundary");
    for (const std::string& cut : CutLabels(dialog)) ADD_FAILURE() << "cut: " << cut;
    Press(dialog, IDCANCEL);
    return true;
  }));
  aquifer.Start();
  Command(ID_EDIT_AQUIFER);
  ASSERT_TRUE(aquifer.Finished());
  EXPECT_EQ(text, "No Flow Outer Boundary");
  ASSERT_FALSE(label.IsEmpty());
  const int middle = named.y + named.height / 2;
  EXPECT_TRUE(middle >= label.y && middle <= label.GetBottom()) << named.y << " against the label's " << label.y;
  EXPECT_GT(named.x, label.GetRight());
}

TEST_F(DataSheetsTest, ValuesTypedAndCommittedReachTheSavedProject) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  ModalDriver reservoir;
  reservoir.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1004)) return false;
    Control(dialog, 1004)->SetWindowText("3456.5");
    Control(dialog, 1005)->SetWindowText("0.27");
    // The second page: Cf typed in 1/MMpsi.
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1013)) return false;
    Control(dialog, 1013)->SetWindowText("4.5");
    SaveScreenshot(&dialog, "reservoir_compressibilities");
    Press(dialog, IDOK);
    return true;
  }));
  reservoir.Start();
  EXPECT_TRUE(RunItem(vornCase, 4));
  Pump(50);
  ASSERT_TRUE(reservoir.Finished());

  ModalDriver fluids;
  fluids.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1032)) return false;
    Control(dialog, 1032)->SetWindowText("88.25");
    Control(dialog, 1033)->SetWindowText("0.3");
    Press(dialog, IDOK);
    return true;
  }));
  fluids.Start();
  Command(ID_EDIT_FLUIDS_IN_PLACE);
  ASSERT_TRUE(fluids.Finished());

  ModalDriver properties;
  properties.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1039)) return false;
    Control(dialog, 1039)->SetWindowText("Typed Name");
    Control(dialog, 1040)->SetWindowText("First line\nSecond line");
    Press(dialog, IDOK);
    return true;
  }));
  properties.Start();
  Command(ID_EDIT_CASE);
  ASSERT_TRUE(properties.Finished());
  EXPECT_TRUE(Project()->IsModified());

  // The file holds what was typed (the case model's tests read such files back).
  const std::string text = SavedText();
  for (const char* line : {"\nPi=3456.5\n", "\nSwo=0.27\n", "\nCf=0.0000045\n", "\nInitial OOIP=88.25\n",
                           "\nM Ratio=0.3\n", "\nName=Typed Name\n", "\nDescription=Second line\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST_F(DataSheetsTest, ARefusedValueKeepsTheSheetOpenWithItsMessageAndChangesNothing) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  const double piBefore = vornCase.GetReservoirData().GetInitialPressure();
  const double mBefore = vornCase.GetMRatio();
  const double swoBefore = vornCase.GetReservoirData().GetSwo();
  bool openAfterRefusal = false;
  ModalDriver reservoir;
  reservoir.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1004)) return false;
    Control(dialog, 1004)->SetWindowText("");
    Control(dialog, 1005)->SetWindowText("0.3");
    Press(dialog, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    openAfterRefusal = dialog.IsShown();
    SaveScreenshot(&dialog, "reservoir_refused");
    Press(dialog, IDCANCEL);
    return true;
  }));
  reservoir.Start();
  EXPECT_TRUE(RunItem(vornCase, 4));
  Pump(50);
  ASSERT_TRUE(reservoir.Finished());
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(messages_.LastText(), "Must enter a valid initial pressure.");

  ModalDriver fluids;
  fluids.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1033)) return false;
    Control(dialog, 1033)->SetWindowText("");
    Control(dialog, 1032)->SetWindowText("5");
    Press(dialog, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    Press(dialog, IDCANCEL);
    return true;
  }));
  fluids.Start();
  Command(ID_EDIT_FLUIDS_IN_PLACE);
  ASSERT_TRUE(fluids.Finished());
  EXPECT_EQ(messages_.LastText(), "mRatio is invalid. Please enter another value.");

  EXPECT_EQ(vornCase.GetReservoirData().GetInitialPressure(), piBefore);
  EXPECT_EQ(vornCase.GetReservoirData().GetSwo(), swoBefore);
  EXPECT_EQ(vornCase.GetMRatio(), mBefore);
  EXPECT_FALSE(Project()->IsModified());
}

TEST_F(DataSheetsTest, SaturationsOutOfRangeOrLeavingNoGasAreRefusedOnTheReservoirSheet) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  const std::string before = SavedText();
  std::vector<CString> refusals;
  bool openAfterRefusals = false;
  const auto typeAndOk = [&](int id, const char* text) {
    return [&, id, text](wxDialog& dialog) {
      Control(dialog, id)->SetWindowText(text);
      messages_.Clear();
      Press(dialog, IDOK);
    };
  };
  const auto refused = [&](wxDialog& dialog) {
    openAfterRefusals = dialog.IsShown();
    refusals.push_back(messages_.LastText());
  };
  ModalDriver reservoir;
  reservoir.Settle(5)
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool { return Control(dialog, 1005) != nullptr; }))
      // "0.35" typed with a broken "." key.
      .Then(typeAndOk(1005, "35"))
      .Settle(5)
      .Then(refused)
      .Then([&](wxDialog& dialog) {
        Control(dialog, 1005)->SetWindowText("0.25");
        Control(dialog, 1006)->SetWindowText("0.7");
      })
      .Then(typeAndOk(1007, "0.3"))
      .Settle(5)
      .Then(refused)
      .Then([&](wxDialog& dialog) {
        SaveScreenshot(&dialog, "reservoir_saturations_refused");
        Press(dialog, IDCANCEL);
      });
  reservoir.Start();
  Command(ID_EDIT_RESERVOIR);
  Pump(50);
  ASSERT_TRUE(reservoir.Finished());
  EXPECT_TRUE(openAfterRefusals);
  const std::vector<CString> expected = {"Swo must be a fraction of at least 0 and less than 1.",
                                         "Swg + Sog must be less than 1: the gas cap must hold gas."};
  EXPECT_EQ(refusals, expected);
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_EQ(SavedText(), before);
  EXPECT_NE(vornCase.GetReservoirData().GetSwo(), 35.0);
}

TEST_F(DataSheetsTest, TheAquiferSheetOpensFromItsItemAndMenuAndCommitsOnlyValidData) {
  OpenExample("gas_with_aquifer.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  for (const bool fromMenu : {false, true}) {
    CString title;
    int pages = 0;
    ModalDriver sheet;
    sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!SheetOf(dialog)) return false;
      title = dialog.GetTitle().utf8_str().data();
      pages = SheetOf(dialog)->GetPageCount();
      Press(dialog, IDCANCEL);
      return true;
    }));
    sheet.Start();
    if (fromMenu) {
      Command(ID_EDIT_AQUIFER);
    } else {
      EXPECT_TRUE(RunItem(vornCase, 5));
      Pump(50);
    }
    EXPECT_TRUE(sheet.Finished()) << fromMenu;
    EXPECT_EQ(title, "Aquifer Properties - " + CString(vornCase.GetName()));
    EXPECT_EQ(pages, 2);
  }

  // An emptied porosity is refused with the whole list; the sheet stays and the case keeps its data.
  const double porosityBefore = vornCase.GetAquiferData().GetPorosity();
  bool openAfterRefusal = false;
  ModalDriver refused;
  refused.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CWnd* porosity = nullptr;
    for (int id = 1229; id <= 1234 && !porosity; ++id) {
      CString label;
      if (CWnd* l = Control(dialog, 1500 + id - 1229)) l->GetWindowText(label);
      if (label == "Porosity") porosity = Control(dialog, id);
    }
    if (!porosity) return false;
    porosity->SetWindowText("");
    SaveScreenshot(&dialog, "aquifer_data");
    // Each label and unit the model shows is whole.
    for (const std::string& cut : CutLabels(dialog)) ADD_FAILURE() << "cut: " << cut;
    Press(dialog, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    openAfterRefusal = dialog.IsShown();
    Press(dialog, IDCANCEL);
    return true;
  }));
  refused.Start();
  Command(ID_EDIT_AQUIFER);
  ASSERT_TRUE(refused.Finished());
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_NE(messages_.LastText().Find("The following information must be updated on the Data tab:"), -1);
  EXPECT_NE(messages_.LastText().Find("\n\tPorosity must be between 0 and 1"), -1);
  EXPECT_EQ(vornCase.GetAquiferData().GetPorosity(), porosityBefore);
  EXPECT_FALSE(Project()->IsModified());

  // A typed porosity reaches the saved file.
  ModalDriver typed;
  typed.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    for (int id = 1229; id <= 1234; ++id) {
      CString label;
      if (CWnd* l = Control(dialog, 1500 + id - 1229)) l->GetWindowText(label);
      if (label == "Porosity") Control(dialog, id)->SetWindowText("0.23");
    }
    Press(dialog, IDOK);
    return true;
  }));
  typed.Start();
  Command(ID_EDIT_AQUIFER);
  ASSERT_TRUE(typed.Finished());
  EXPECT_EQ(vornCase.GetAquiferData().GetPorosity(), 0.23);
  EXPECT_NE(SavedText().find("\nPorosity=0.23\n"), std::string::npos);
}

TEST_F(DataSheetsTest, TheAquiferSheetNeedsPiCfAndCwFirst) {
  OpenExample("gas_with_aquifer.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  vornCase.GetReservoirData().SetCw(-1.0);
  Command(ID_EDIT_AQUIFER);
  EXPECT_EQ(messages_.LastText(), "Cw must be entered in the Reservoir Data dialog before proceeding.");
  vornCase.GetReservoirData().SetInitialPressure(0.0);
  Command(ID_EDIT_AQUIFER);
  EXPECT_EQ(messages_.LastText(),
            "Invalid initial pressure. Must enter a valid initial pressure\r\nin the Reservoir Data dialog on the initial "
            "conditions tab.");
}

}  // namespace
}  // namespace vorn::shell::test
