// The case outline: the 166 rows with their item data words and parents, which rows apply to
// a project and a case, the branches' records and their "State" lines.
#include <map>
#include <memory>
#include <vector>

#include "model/case/case_outline.h"
#include "model/case/vorn_case.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using OutlineTest = ModelTest;

// The outline as a tree: each parent with its children.
const std::map<int, std::vector<int>>& Children() {
  static const std::map<int, std::vector<int>> children = [] {
    std::map<int, std::vector<int>> c = {
        {0, {1, 2, 10}}, {2, {3, 4, 5, 6, 7, 8, 9}}, {10, {11, 22, 60, 124}}, {11, {12, 13, 18}},
        {13, {14, 15, 16, 17}}, {18, {19, 20, 21}}, {22, {23, 30, 46, 50}}, {23, {24, 27}},
        {30, {31, 34, 37, 40, 43}}, {46, {47}}, {50, {51, 54, 57}}, {60, {61, 68, 87, 106, 116, 120}},
        {61, {62, 65}}, {68, {69, 72, 75, 78, 81, 84}}, {87, {88, 91, 94, 97, 100, 103}}, {106, {107, 110, 113}},
        {116, {117}}, {120, {121}}, {124, {125, 136, 143, 156}}, {125, {126, 130, 133}}, {126, {127, 128, 129}},
        {136, {137, 140}}, {143, {144, 147, 150, 153}}, {156, {157, 160, 163}}};
    // Analyses with a plot and a report right after them.
    for (int a : {24, 27, 31, 34, 37, 40, 43, 47, 51, 54, 57, 62, 65, 69, 72, 75, 78, 81, 84, 88, 91, 94, 97, 100,
                  103, 107, 110, 113, 117, 121, 130, 133, 137, 140, 144, 147, 150, 153, 157, 160, 163}) {
      c[a] = {a + 1, a + 2};
    }
    return c;
  }();
  return children;
}

TEST_F(OutlineTest, EveryRowHangsBelowItsParentRow) {
  std::vector<int> expected(kCaseOutlineRows, -2);
  expected[0] = -1;
  for (const auto& [parent, children] : Children()) {
    for (int child : children) expected[static_cast<std::size_t>(child)] = parent;
  }
  const auto& table = CaseOutlineTable();
  for (int row = 0; row < kCaseOutlineRows; ++row) {
    EXPECT_EQ(table[static_cast<std::size_t>(row)].parent, expected[static_cast<std::size_t>(row)]) << row;
    EXPECT_LT(table[static_cast<std::size_t>(row)].parent, row) << row;
  }
}

struct RowCase {
  int row;
  UINT textId;
  DWORD itemData;
  int image;
  int selectedImage;
};

class OutlineRows : public OutlineTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(OutlineRows, TextItemDataAndImages) {
  const CCaseOutlineRow& row = CaseOutlineTable()[static_cast<std::size_t>(GetParam().row)];
  EXPECT_EQ(row.textId, GetParam().textId);
  EXPECT_EQ(row.itemData, GetParam().itemData);
  EXPECT_EQ(row.imageId, GetParam().image);
  EXPECT_EQ(row.selectedImageId, GetParam().selectedImage);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OutlineRows,
    ::testing::Values(RowCase{1, 2006, 1, 165, 166},                      // Options
                      RowCase{2, 2002, 2, 163, 164},                      // a group
                      RowCase{9, 2479, 9, 165, 166},                      // Well Data
                      RowCase{12, 2356, (12u << 16) + 1002, 167, 168},    // Cf plot
                      RowCase{17, 2403, (17u << 16) + 1003, 169, 169},    // PVT report
                      RowCase{24, 2068, 24, 163, 164},                    // an analysis without settings
                      RowCase{25, 2154, (25u << 16) + 1002, 167, 168},    // "Plot"
                      RowCase{26, 2155, (26u << 16) + 1003, 169, 169},    // "Report"
                      RowCase{31, 2236, 31, 165, 166},                    // p/z opens its options
                      RowCase{37, 2237, 37, 165, 166},
                      RowCase{40, 2257, (166u << 16) + 40, 165, 166},     // sensitivity settings
                      RowCase{44, 2154, (44u << 16) + 1002, 167, 167},    // plots 44, 79, 85
                      RowCase{79, 2154, (79u << 16) + 1002, 167, 167},
                      RowCase{85, 2154, (85u << 16) + 1002, 167, 167},
                      RowCase{117, 2127, (166u << 16) + 117, 165, 166},
                      RowCase{126, 3127, (167u << 16) + 126, 165, 166},   // review and prediction
                      RowCase{127, 2477, (127u << 16) + 1002, 167, 168},
                      RowCase{163, 3152, (167u << 16) + 163, 165, 166},
                      RowCase{165, 2155, (165u << 16) + 1003, 169, 169}),
    [](const auto& info) { return "Row" + std::to_string(info.param.row); });

TEST_F(OutlineTest, TheMarkedRowsAreTheAnalysesWithSettingsAndThePredictions) {
  std::vector<int> sensitivity, prediction;
  for (int row = 0; row < kCaseOutlineRows; ++row) {
    const WORD high = HIWORD(CaseOutlineTable()[static_cast<std::size_t>(row)].itemData);
    if (high == kSensitivityMark) sensitivity.push_back(row);
    if (high == kPredictionMark) prediction.push_back(row);
  }
  EXPECT_EQ(sensitivity, (std::vector<int>{40, 43, 51, 54, 57, 75, 78, 81, 84, 88, 91, 94, 97, 100, 103, 113, 117}));
  EXPECT_EQ(prediction, (std::vector<int>{126, 130, 133, 137, 140, 144, 147, 150, 153, 157, 160, 163}));
}

struct Scenario {
  const char* name;
  int reservoirType;
  int gasCap;
  int aquifer;
  int flowModel;
  int cfType;
  // Shown or not, for each of kProbeRows.
  const char* shown;
};

constexpr int kProbeRows[] = {12, 14, 18, 22, 31, 37, 40, 50, 60, 69, 72, 75, 81, 87, 88, 97, 106, 107, 113, 116, 120, 150, 156};

class OutlineFilter : public OutlineTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(OutlineFilter, RowsApplyByReservoirTypeGasCapAndAquifer) {
  const Scenario& s = GetParam();
  doc_.SetReservoirType(s.reservoirType);
  doc_.SetGasCap(s.gasCap);
  CVornCase c("North");
  c.GetAquiferData().SetActive(s.aquifer);
  c.GetAquiferData().SetFlowModel(s.flowModel);
  c.GetReservoirData().SetCfType(s.cfType);
  CObArray shown;
  c.GetOutlineBranches(shown);
  std::vector<bool> isShown(kCaseOutlineRows, false);
  int previous = -1;
  for (int i = 0; i < shown.GetSize(); ++i) {
    int row = -1;
    for (int r = 0; r < kCaseOutlineRows && row < 0; ++r) {
      if (c.GetBranchArray().GetAt(r) == shown.GetAt(i)) row = r;
    }
    ASSERT_GT(row, previous);  // in index order
    previous = row;
    isShown[static_cast<std::size_t>(row)] = true;
  }
  EXPECT_TRUE(isShown[0]);
  for (std::size_t k = 0; k < std::size(kProbeRows); ++k) {
    EXPECT_EQ(isShown[static_cast<std::size_t>(kProbeRows[k])], s.shown[k] == '1') << "row " << kProbeRows[k];
  }
  // A shown parent above every shown row.
  for (int row = 1; row < kCaseOutlineRows; ++row) {
    if (isShown[static_cast<std::size_t>(row)]) {
      EXPECT_TRUE(isShown[static_cast<std::size_t>(CaseOutlineTable()[static_cast<std::size_t>(row)].parent)]) << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Projects, OutlineFilter,
    ::testing::Values(Scenario{"DryGasNoAquifer", 0, 0, 0, 0, 0, "00011000000000000000000"},
                      Scenario{"GasUnsteadyAquiferVariableCf", 1, 0, 1, 0, 1, "10010111000000000000010"},
                      Scenario{"GasFetkovichAquifer", 2, 0, 1, 2, 0, "00010110000000000000010"},
                      Scenario{"OilNoCapNoAquifer", 3, 0, 0, 0, 0, "01100000110000000000101"},
                      Scenario{"OilCapFetkovichAquifer", 3, 1, 1, 2, 0, "01100000100010001010011"},
                      Scenario{"OilCapUnsteadyAquifer", 3, 1, 1, 0, 0, "01100000100011011011011"},
                      Scenario{"OilNoCapUnsteadyAquifer", 3, 0, 1, 0, 0, "01100000100101100000011"},
                      Scenario{"OilCapNoAquifer", 3, 1, 0, 4, 0, "01100000101000001100011"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutlineTest, ShownBranchesAreSkippedUntilTheOutlineIsReset) {
  CVornCase c("North");
  c.GetBranchArray().GetAt(2)->SetTreeItem(42);
  CObArray first;
  c.GetOutlineBranches(first);
  for (int i = 0; i < first.GetSize(); ++i) EXPECT_NE(first.GetAt(i), c.GetBranchArray().GetAt(2));
  EXPECT_EQ(c.GetBranchArray().FindByTreeItem(42), c.GetBranchArray().GetAt(2));
  EXPECT_EQ(c.GetBranchArray().FindByTreeItem(kOutlineNoItem), nullptr);
  c.ResetOutline();
  CObArray second;
  c.GetOutlineBranches(second);
  EXPECT_EQ(second.GetSize(), first.GetSize() + 1);
}

class FixedRoot : public IProjectOutline {
 public:
  HOUTLINEITEM GetProjectRootItem() const override { return 7; }
};

TEST_F(OutlineTest, TheRootShowsTheCaseNameBelowTheProjectItem) {
  FixedRoot outline;
  doc_.SetOutline(&outline);
  CVornCase c("North");
  const CBranch* root = c.GetBranchArray().GetAt(0);
  EXPECT_EQ(root->GetText(), "");
  EXPECT_EQ(root->GetItemData(), c.GetCaseId());
  EXPECT_NE(c.GetCaseId() & 0x80000000u, 0u);
  EXPECT_EQ(c.GetBranchArray().FindByItemData(c.GetCaseId()), root);
  COutlineInsertRecord record = root->GetInsertStruct();
  EXPECT_EQ(record.text, "North");
  EXPECT_EQ(record.parent, 7u);
  EXPECT_EQ(record.mask, 39u);
  EXPECT_EQ(record.insertAfter, kOutlineLast);
  c.SetName("South");
  EXPECT_EQ(root->GetInsertStruct().text, "South");

  // A child goes below its parent's item once that is shown.
  CBranch* data = c.GetBranchArray().GetAt(2);
  const CBranch* reservoir = c.GetBranchArray().GetAt(4);
  EXPECT_EQ(reservoir->GetInsertStruct().parent, kOutlineRoot);
  data->SetTreeItem(99);
  record = reservoir->GetInsertStruct();
  EXPECT_EQ(record.parent, 99u);
  EXPECT_EQ(record.text, "Reservoir");
  EXPECT_EQ(record.image, 2);
  EXPECT_EQ(record.selectedImage, 3);
  EXPECT_EQ(record.itemData, 4u);
  doc_.SetOutline(nullptr);
}

TEST_F(OutlineTest, ListItemsNameTheOwningCaseWhileItLives) {
  auto c = std::make_unique<CVornCase>("North");
  const COutlineListItem first = c->GetBranchArray().GetAt(26)->GetListItem(3, 0);
  EXPECT_EQ(first.text, "Apparent OGIP vs. Time");
  EXPECT_EQ(first.row, 3);
  EXPECT_EQ(first.itemData, (26u << 16) + 1003);
  EXPECT_EQ(c->GetBranchArray().GetAt(26)->GetListItem(3, 1).text, "North");
  EXPECT_EQ(c->GetBranchArray().GetAt(26)->GetOwningCase(), c.get());
  // A branch whose case was deleted.
  CBranch orphanRoot;
  orphanRoot.SetItemData(c->GetCaseId());
  CBranch orphan;
  orphan.SetParent(&orphanRoot);
  EXPECT_EQ(orphan.GetListItem(0, 1).text, "North");
  c.reset();
  EXPECT_EQ(orphan.GetListItem(0, 1).text, "ERROR:  No Case Name");
  EXPECT_EQ(orphan.GetOwningCase(), nullptr);
}

TEST_F(OutlineTest, ACaseForReadingHasNoBranchesUntilTheyAreRead) {
  CVornCase c;
  EXPECT_STREQ(c.GetName(), "Base Case");
  EXPECT_EQ(c.GetBranchArray().GetSize(), 0);
}

std::string BranchSection(std::initializer_list<const char*> lines) {
  std::string text = "\r\n[CBranch Array]\r\nSize=" + std::to_string(lines.size()) + "\r\n";
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST_F(OutlineTest, AnOlderFileWithFewerBranchesGetsTheRestCreated) {
  CVornCase c;
  Reading(BranchSection({"State=32", "State=0", "State=32"}), [&](CArchiveEx& ar) { c.GetBranchArray().Serialize(ar); });
  c.CreateOutlineBranches();
  ASSERT_EQ(c.GetBranchArray().GetSize(), kCaseOutlineRows);
  EXPECT_TRUE(c.GetBranchArray().GetAt(0)->IsExpanded());
  EXPECT_FALSE(c.GetBranchArray().GetAt(1)->IsExpanded());
  EXPECT_TRUE(c.GetBranchArray().GetAt(2)->IsExpanded());
  EXPECT_FALSE(c.GetBranchArray().GetAt(165)->IsExpanded());
  EXPECT_EQ(c.GetBranchArray().GetAt(165)->GetParent(), c.GetBranchArray().GetAt(163));
  EXPECT_EQ(c.GetBranchArray().GetAt(0)->GetItemData(), c.GetCaseId());
  EXPECT_EQ(c.GetBranchArray().GetAt(2)->GetText(), "Data");
}

TEST_F(OutlineTest, ABadStateLineCostsOneMessageAndTheFileGoesOn) {
  CBranchArray branches;
  Reading(BranchSection({"State=32", "Expanded=32", "State=32"}) + "\r\n[Aquifer]\r\n", [&](CArchiveEx& ar) {
    branches.Serialize(ar);
    CString line;
    ASSERT_TRUE(ar.Read(line, nullptr));
    EXPECT_TRUE(ar.GoToSection("Aquifer"));
  });
  EXPECT_TRUE(ShowedFileError());
  ASSERT_EQ(branches.GetSize(), 3);
  EXPECT_TRUE(branches.GetAt(0)->IsExpanded());
  EXPECT_FALSE(branches.GetAt(1)->IsExpanded());
  EXPECT_TRUE(branches.GetAt(2)->IsExpanded());
}

TEST_F(OutlineTest, StatesRoundTripAndADamagedCountChangesNothing) {
  CVornCase c("North");
  c.GetBranchArray().GetAt(2)->SetState(kOutlineExpanded);
  const std::string text = Written([&](CArchiveEx& ar) { c.GetBranchArray().Serialize(ar); });
  EXPECT_EQ(text.substr(0, 30), "\r\n[CBranch Array]\r\nSize=166\r\nS");
  CBranchArray read;
  Reading(text, [&](CArchiveEx& ar) { read.Serialize(ar); });
  ASSERT_EQ(read.GetSize(), kCaseOutlineRows);
  EXPECT_TRUE(read.GetAt(2)->IsExpanded());
  EXPECT_FALSE(read.GetAt(3)->IsExpanded());

  EXPECT_TRUE(ThrowsArchiveError(
      [&] { Reading(Replaced(text, "Size=166", "Size=99999999"), [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_EQ(read.GetSize(), kCaseOutlineRows);
}

}  // namespace
}  // namespace vorn::model::testing
