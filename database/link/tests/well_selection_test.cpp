// Well selection criteria through the dialog's entry point (a recording stand-in): each action
// with each filter option, what is kept in the application profile, and Cancel.
#include "core/profile.h"
#include "link/selection_dialogs.h"
#include "query_fixture.h"

namespace {

// Selects the producing wells (P1 in permanent database 1; P2 there has no identifier), zone Z1.
class CStandInCriteria : public IWellSelectionCriteria {
 public:
  CStandInCriteria(const CStringArray& criteria, int answer, int action, int option)
      : answer_(answer), action_(action), option_(option) {
    criteria_.Copy(criteria);
  }
  void SetAction(int action) override { given.push_back(action); }
  int GetAction() const override { return action_; }
  void SetFilterOption(int option) override { given.push_back(option); }
  int GetFilterOption() const override { return option_; }
  int DoModal() override {
    criteria_.RemoveAll();
    criteria_.Add("Status = PR");
    return answer_;
  }
  CString BuildSelectionWhereClause(const CStringArray& filterCodes, const CString& filterColumn, CStringArray& values,
                                    CStringArray& zoneCodes) override {
    EXPECT_EQ(filterCodes.GetSize(), 2);
    EXPECT_EQ(filterColumn, "field_code");
    values.Add("PR");
    zoneCodes.Add("Z1");
    return "well_status_code = ?";
  }
  const CStringArray& GetCriteria() const override { return criteria_; }
  std::unique_ptr<IStatusBox> OpenProgressBox(const CString&) override { return nullptr; }

  static inline std::vector<int> given;

 private:
  int answer_, action_, option_;
  CStringArray criteria_;
};

class WellSelectionTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
    CStandInCriteria::given.clear();
    previous_ = GetWellSelectionCriteriaDialog();
  }
  void TearDown() override { SetWellSelectionCriteriaDialog(previous_); }

  int Run(CDBKeyIDArray& selection, int answer, int action, int option) {
    SetWellSelectionCriteriaDialog([=](CDatabaseLink&, const CStringArray& criteria, CWnd*) {
      return std::make_unique<CStandInCriteria>(criteria, answer, action, option);
    });
    return link_.WellSelectionCriteriaDlg(&selection, nullptr);
  }
  static std::string Keys(const CDBKeyIDArray& ids) {
    std::string keys;
    for (int i = 0; i < ids.GetSize(); ++i) {
      keys += ids[i]->GetCompletionKey().str() + "/" + ids[i]->GetZoneCode().str() + " ";
    }
    return keys;
  }

  WellSelectionCriteriaDialog previous_;
};

TEST_P(WellSelectionTest, EachActionWithEachFilterOption) {
  using C = IWellSelectionCriteria;
  const struct {
    int action, option;
    std::vector<CDBKeyID> before;
    const char* after;
  } cases[] = {
      {C::kReplace, C::kCompletionsOnly, {Completion("D1", 0)}, "P1/N/A "},
      {C::kReplace, C::kIntervalsOnly, {Completion("D1", 0)}, "P1/Z1 "},
      {C::kReplace, C::kCompletionsAndIntervals, {}, "P1/N/A P1/Z1 "},
      {C::kAppend, C::kCompletionsOnly, {Completion("D1", 0), Completion("P1", 1)}, "D1/N/A P1/N/A "},
      {C::kAppend, C::kIntervalsOnly, {Completion("D1", 0)}, "D1/N/A P1/Z1 "},
      {C::kAppend, C::kCompletionsAndIntervals, {Interval("P1", "Z1", 1)}, "P1/Z1 P1/N/A "},
      // Filtering keeps what was selected and matches.
      {C::kFilter, C::kCompletionsOnly, {Completion("Q1", 2), Interval("P1", "Z1", 1)}, ""},
      {C::kFilter, C::kIntervalsOnly, {Completion("Q1", 2), Interval("P1", "Z1", 1)}, "P1/Z1 "},
      {C::kFilter, C::kCompletionsAndIntervals, {Completion("P1", 1), Completion("D1", 0)}, "P1/N/A "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " " + std::to_string(c.option));
    CDBKeyIDArray selection;
    for (const CDBKeyID& id : c.before) selection.Add(new CDBKeyID(id));
    EXPECT_EQ(Run(selection, IDOK, c.action, c.option), 1);
    EXPECT_EQ(Keys(selection), c.after);
    EXPECT_EQ(GetProfileInt("WS Criteria", "CriteriaAction", 0), static_cast<UINT>(c.action));
    EXPECT_EQ(GetProfileInt("WS Criteria", "FilterOption", 0), static_cast<UINT>(c.option));
  }
  EXPECT_EQ(GetProfileInt("WS Criteria", "Number", 0), 1u);
  EXPECT_EQ(GetProfileString("WS Criteria", "WSC_1", ""), "Status = PR");
}

TEST_P(WellSelectionTest, TheProfileGivesTheDialogItsStartAndCancelKeepsIt) {
  CDBKeyIDArray selection;
  selection.Add(new CDBKeyID(Completion("D1", 0)));
  EXPECT_EQ(Run(selection, IDCANCEL, IWellSelectionCriteria::kReplace, IWellSelectionCriteria::kCompletionsOnly), 0);
  EXPECT_EQ(Keys(selection), "D1/N/A ");
  EXPECT_EQ(CStandInCriteria::given, (std::vector<int>{1043, 1046})) << "the defaults";
  EXPECT_EQ(GetProfileString("WS Criteria", "Number", "none"), "none") << "nothing written";

  WriteProfileInt("WS Criteria", "Number", 3);
  for (int n = 1; n <= 3; ++n) WriteProfileString("WS Criteria", FormatString("WSC_%d", n), "old");
  WriteProfileInt("WS Criteria", "CriteriaAction", 1028);
  CStandInCriteria::given.clear();
  EXPECT_EQ(Run(selection, IDOK, IWellSelectionCriteria::kAppend, IWellSelectionCriteria::kCompletionsOnly), 1);
  EXPECT_EQ(CStandInCriteria::given, (std::vector<int>{1028, 1046}));
  EXPECT_EQ(GetProfileInt("WS Criteria", "Number", 0), 1u);
  EXPECT_EQ(GetProfileString("WS Criteria", "WSC_2", "gone"), "gone") << "old rows are removed";

  // Without a window part there is no dialog: nothing changes.
  SetWellSelectionCriteriaDialog(nullptr);
  EXPECT_EQ(link_.WellSelectionCriteriaDlg(&selection, nullptr), 0);
  EXPECT_EQ(Keys(selection), "D1/N/A P1/N/A ");
}

VORN_ON_BOTH_DATABASES(WellSelectionTest);

}  // namespace
