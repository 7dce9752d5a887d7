// The well selection criteria without a display: the criteria list as rows are added and
// removed, the value a criterion compares, and the condition the criteria make with the values
// it binds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/xref_table_info.h"
#include "link/selection_criteria.h"

namespace {

using Rows = std::vector<std::string>;
const std::string H = kCriteriaHeading;
const std::string S = kCriteriaSeparator;

Rows Shown(const CCriteriaList& list) {
  Rows rows;
  for (const CString& row : list.Rows()) rows.push_back(row.str());
  return rows;
}

CStringArray Array(const Rows& rows) {
  CStringArray array;
  for (const std::string& row : rows) array.Add(row.c_str());
  return array;
}

TEST(CriteriaList, SelectingAddsGroupsAndNeverARowTwice) {
  const struct {
    const char* name;
    std::vector<CString> values;
    Rows after;
  } steps[] = {
      {"Status", {"PR - Producing", "SI - Shut In"}, {H, "Status=PR - Producing", "Status=SI - Shut In"}},
      {"Zone Name", {"Z10"}, {H, "Status=PR - Producing", "Status=SI - Shut In", S, "Zone Name=Z10"}},
      // Z1 is not Z10: exact rows, so it is added, at the start of its group.
      {"Zone Name", {"Z1", "Z10"}, {H, "Status=PR - Producing", "Status=SI - Shut In", S, "Zone Name=Z1", "Zone Name=Z10"}},
      {"Well Name", {"WELL 10"}, {H, "Status=PR - Producing", "Status=SI - Shut In", S, "Zone Name=Z1", "Zone Name=Z10", S,
                                  "Well Name=WELL 10"}},
      {"Well Name", {"WELL 1", "WELL 2"}, {H, "Status=PR - Producing", "Status=SI - Shut In", S, "Zone Name=Z1",
                                           "Zone Name=Z10", S, "Well Name=WELL 2", "Well Name=WELL 1", "Well Name=WELL 10"}},
      // "Zone" is a name of its own, not the beginning of "Zone Name".
      {"Zone", {"A"}, {H, "Status=PR - Producing", "Status=SI - Shut In", S, "Zone Name=Z1", "Zone Name=Z10", S,
                       "Well Name=WELL 2", "Well Name=WELL 1", "Well Name=WELL 10", S, "Zone=A"}},
      {"Status", {"SI - Shut In"}, {H, "Status=PR - Producing", "Status=SI - Shut In", S, "Zone Name=Z1", "Zone Name=Z10",
                                    S, "Well Name=WELL 2", "Well Name=WELL 1", "Well Name=WELL 10", S, "Zone=A"}},
  };
  CCriteriaList list;
  for (const auto& step : steps) {
    list.Select(step.name, step.values);
    EXPECT_EQ(Shown(list), step.after) << step.name;
  }
  EXPECT_EQ(list.Criteria().GetSize(), 8);
}

TEST(CriteriaList, RemovingTidiesTheFrame) {
  const Rows start = {H, "A=1", "A=2", S, "B=1", S, "C=1", "C=2"};
  const struct {
    std::vector<int> removed;
    Rows after;
  } cases[] = {
      {{4}, {H, "A=1", "A=2", S, "C=1", "C=2"}},                    // a middle group
      {{4, 5}, {H, "A=1", "A=2", S, "C=1", "C=2"}},                 // with its separator
      {{6, 7}, {H, "A=1", "A=2", S, "B=1"}},                        // the last group: no separator at the end
      {{0, 1, 2}, {H, "B=1", S, "C=1", "C=2"}},                     // the first group and the heading
      {{0, 1, 2, 3}, {H, "B=1", S, "C=1", "C=2"}},                  // a separator first becomes the heading
      {{1, 2, 3, 4, 5, 6, 7}, {}},                                  // only the heading is left
      {{2}, {H, "A=1", S, "B=1", S, "C=1", "C=2"}},
      {{}, start},
  };
  for (const auto& c : cases) {
    CCriteriaList list;
    list.Load(Array(start));
    list.Remove(c.removed);
    EXPECT_EQ(Shown(list), c.after) << ::testing::PrintToString(c.removed);
  }
  CCriteriaList list;
  list.Load(Array({"A=1", "B=1", "B=2"}));
  EXPECT_EQ(Shown(list), (Rows{H, "A=1", S, "B=1", "B=2"})) << "stored rows are framed as they load";
  list.RemoveAll();
  EXPECT_TRUE(list.Rows().empty());
  list.Load(CStringArray());
  EXPECT_TRUE(list.Rows().empty());
}

TEST(CriteriaList, RowsSplitAtTheFirstEquals) {
  const struct {
    const char* row;
    const char* name;
    const char* value;
  } cases[] = {{"Well Name=A=B", "Well Name", "A=B"}, {"==Status=PR", "Status", "PR"}, {"Status", "Status", ""},
               {"Status=", "Status", ""}};
  for (const auto& c : cases) {
    CString name, value;
    SplitCriterion(c.row, name, value);
    EXPECT_EQ(name, c.name) << c.row;
    EXPECT_EQ(value, c.value) << c.row;
  }
}

TEST(CriteriaValues, TheCodeBeforeTheDisplaySeparatorAndTheWellNameWhole) {
  const struct {
    const char* value;
    const char* column;
    const char* sql;
  } cases[] = {
      {"PR - Producing", "well_status_code", "PR"},
      {"SHUT-IN", "well_status_code", "SHUT-IN"},
      {"SHUT-IN - Shut In - Long", "well_status_code", "SHUT-IN"},
      {"NORTH", "field_code", "NORTH"},
      {"Pine 1 - East", "well_name", "Pine 1 - East"},
      {"O'Brien", "well_name", "O'Brien"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetCriteriaSQLValue(c.value, c.column), c.sql) << c.value;
}

class SelectionClause : public ::testing::Test {
 protected:
  void SetUp() override {
    xrefs_.Add(new CXRefTableInfo("C1", "c1", "", "", "", 0, 0));
    xrefs_.Add(new CXRefTableInfo("C2", "c2", "", "", "", 0, 0));
    xrefs_.Add(new CXRefTableInfo("Well Name", "well_name", "", "", "local_well_name", 0, 0));
    xrefs_.Add(new CXRefTableInfo("Zone Name", "interval_info", "", "", "", 0, 0));
    xrefs_.Add(new CXRefTableInfo("Bad", "c1; DROP TABLE x", "", "", "", 0, 0));
    xrefs_.Add(new CXRefTableInfo("Kind", "well_info.kind_code", "", "", "", 0, 0));
    xrefs_.Add(new CXRefTableInfo("Elsewhere", "other.kind_code", "", "", "", 0, 0));
    settings_.xrefs = &xrefs_;
    settings_.wellInfoTable = "well_info";
    settings_.intervalInfoTable = "interval_info";
    settings_.intervalTables = true;
    settings_.localNames = true;
    settings_.allZoneCodes = Array({"Z1", "Z2"});
  }
  struct Built {
    std::string condition;
    Rows bound, zones;
  };
  Built Build(const Rows& criteria, const Rows& codes) {
    CStringArray names, values, bound, zones;
    for (const std::string& row : criteria) {
      CString name, value;
      SplitCriterion(row.c_str(), name, value);
      names.Add(name);
      values.Add(value);
    }
    Built built;
    built.condition = BuildSelectionWhereClause(settings_, names, values, Array(codes), "f", bound, zones).str();
    for (int i = 0; i < bound.GetSize(); ++i) built.bound.push_back(bound[i].str());
    for (int i = 0; i < zones.GetSize(); ++i) built.zones.push_back(zones[i].str());
    return built;
  }

  CXRefTableInfoArray xrefs_;
  CSelectionClauseSettings settings_;
};

TEST_F(SelectionClause, GoldenStatementsWithTheirBoundValues) {
  const struct {
    Rows criteria, codes;
    const char* condition;
    Rows bound, zones;
  } cases[] = {
      {{"C1=A", "C1=B - Name", "C2=T"}, {"F1", "F2"}, "(c1 IN (?,?) AND c2 IN (?)) AND (f IN (?,?))",
       {"A", "B", "T", "F1", "F2"}, {}},
      {{"Well Name=W1"}, {"F1"},
       "((local_well_name IN (?) OR (local_well_name IS NULL AND well_name IN (?)))) AND (f IN (?))",
       {"W1", "W1", "F1"}, {}},
      {{"Zone Name=Z1", "Zone Name=Z3"}, {"F1"}, "f IN (?)", {"F1"}, {"Z1", "Z3"}},
      // The local-name group second stays whole inside the AND.
      {{"C2=T", "Well Name=W - 1", "Well Name=W2"}, {"F1"},
       "(c2 IN (?) AND (local_well_name IN (?,?) OR (local_well_name IS NULL AND well_name IN (?,?)))) AND (f IN (?))",
       {"T", "W - 1", "W2", "W - 1", "W2", "F1"}, {}},
      // No active filter code selects nothing.
      {{"C1=A"}, {}, "(c1 IN (?)) AND (f IN (NULL))", {"A"}, {}},
      // Unknown cross references and columns that are not plain names add nothing.
      {{"Nobody=1", "Bad=x", "C1=A'); DELETE FROM well_info; --"}, {"F1"}, "(c1 IN (?)) AND (f IN (?))",
       {"A'); DELETE FROM well_info; --", "F1"}, {}},
      {{}, {"F1"}, "", {}, {}},
      // A column qualified by the well table stands as written; by another table it adds nothing
      // (such a configuration is refused as the link connects).
      {{"Kind=K1", "Elsewhere=E"}, {"F1"}, "(well_info.kind_code IN (?)) AND (f IN (?))", {"K1", "F1"}, {}},
      // A group is a run of one name; the same name later is a group again.
      {{"C1=A", "C2=B", "C1=C"}, {"F1"}, "(c1 IN (?) AND c2 IN (?) AND c1 IN (?)) AND (f IN (?))",
       {"A", "B", "C", "F1"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.criteria));
    const Built built = Build(c.criteria, c.codes);
    EXPECT_EQ(built.condition, c.condition);
    EXPECT_EQ(built.bound, c.bound);
    EXPECT_EQ(built.zones, c.zones);
  }
}

TEST_F(SelectionClause, LocalNamesIntervalTablesAndFilterOptions) {
  settings_.localNames = false;
  EXPECT_EQ(Build({"Well Name=W1"}, {"F1"}).condition, "(well_name IN (?)) AND (f IN (?))");

  // Intervals wanted and no zone chosen: every zone.
  for (int option : {IWellSelectionCriteria::kIntervalsOnly, IWellSelectionCriteria::kCompletionsAndIntervals}) {
    settings_.filterOption = option;
    EXPECT_EQ(Build({"C1=A"}, {"F1"}).zones, (Rows{"Z1", "Z2"}));
    EXPECT_EQ(Build({"Zone Name=Z2"}, {"F1"}).zones, (Rows{"Z2"}));
  }
  settings_.filterOption = IWellSelectionCriteria::kCompletionsOnly;
  EXPECT_EQ(Build({"C1=A"}, {"F1"}).zones, Rows{});

  // Without an interval table name no column counts as the interval table's.
  settings_.intervalInfoTable = "";
  settings_.intervalTables = false;
  settings_.filterOption = IWellSelectionCriteria::kIntervalsOnly;
  const Built built = Build({"C1=A"}, {"F1"});
  EXPECT_EQ(built.condition, "(c1 IN (?)) AND (f IN (?))");
  EXPECT_EQ(built.zones, Rows{});

  CStringArray names, values, bound, zones;
  names.Add("C1");
  values.Add("A");
  EXPECT_EQ(BuildSelectionWhereClause(settings_, names, values, Array({"F1"}), "f OR 1", bound, zones), "")
      << "a filter column that is not a plain name";
}

TEST(CriteriaColumns, PlainOrQualifiedByTheWellTable) {
  for (const char* usable : {"well_type_code", "well_info.well_type_code", "WELL_INFO.x", "interval_info.zone_code"}) {
    EXPECT_TRUE(IsCriteriaColumn(usable, "well_info", "interval_info")) << usable;
  }
  for (const char* unusable : {"other.well_type_code", "well_info.", ".x", "well_info.a.b", "a b", "x;y", ""}) {
    EXPECT_FALSE(IsCriteriaColumn(unusable, "well_info", "interval_info")) << unusable;
  }
  EXPECT_FALSE(IsCriteriaColumn("well_info.x", "", "")) << "no well table configured";
}

}  // namespace
