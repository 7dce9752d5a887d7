// The identifier selection dialogs' rules without a display: the completion rows and their
// orders, what a selection shows and gives back, and with intervals the combination of
// completions and zones less the identifiers switched off.
#include <gtest/gtest.h>

#include <string>

#include "link/identifier_selection.h"

namespace {

std::string Keys(const CDBKeyIDArray& ids) {
  std::string keys;
  for (int i = 0; i < ids.GetSize(); ++i) {
    keys += (keys.empty() ? "" : " ") + ids[i]->GetCompletionKey().str() + "/" + ids[i]->GetZoneCode().str();
  }
  return keys;
}

std::string Texts(const CCompletionRows& rows) {
  std::string texts;
  for (int i = 0; i < rows.GetCount(); ++i) texts += (i ? ", " : "") + rows.Text(i).str();
  return texts;
}

void Add(CDBKeyIDArray& ids, const char* key, const char* zone, const char* text, int db = 1) {
  ids.Add(new CDBKeyID(key, zone, text, CString(zone) == "N/A" ? 0 : 1, db));
}

TEST(CompletionRows, SingleFirstThenEachOrderWithoutRegardToCase) {
  CDBKeyIDArray offered;
  Add(offered, "K1", "N/A", "beta|OIL|north");
  Add(offered, "K2", "N/A", "Alpha|zinc|South");
  Add(offered, "SINGLE", "N/A", "SINGLE", 0);
  Add(offered, "K3", "N/A", "gamma");
  Add(offered, "K1", "Z1", "beta|OIL|north::Z1");
  CCompletionRows rows(&offered, false);
  EXPECT_EQ(Texts(rows), "SINGLE, Alpha|zinc|South, beta|OIL|north, beta|OIL|north::Z1, gamma");
  rows.Sort(2);
  EXPECT_EQ(Texts(rows), "SINGLE, beta|OIL|north, beta|OIL|north::Z1, Alpha|zinc|South, gamma")
      << "an empty second part gives the key \"|gamma\"";
  rows.Sort(3);
  EXPECT_EQ(Texts(rows), "SINGLE, beta|OIL|north::Z1, beta|OIL|north, Alpha|zinc|South, gamma");
  rows.Sort(1);
  EXPECT_EQ(rows.Text(1), "Alpha|zinc|South");
  EXPECT_EQ(IdentifierSortKey("A|B|C|D", 3), "C|D|A|B");
  EXPECT_EQ(IdentifierSortKey("A", 2), "|A");

  CCompletionRows completions(&offered, true);
  EXPECT_EQ(completions.GetCount(), 4) << "intervals are not completion rows";
  CCompletionRows none(nullptr, false);
  EXPECT_EQ(Texts(none), "SINGLE");
}

TEST(CompletionRows, ASelectionShowsTheFirstRowOfEachKeyAndComesBackSorted) {
  CDBKeyIDArray offered, selection, out;
  Add(offered, "K2", "N/A", "b", 2);
  Add(offered, "K1", "N/A", "a", 1);
  Add(offered, "K1", "Z1", "a::Z1", 1);
  CCompletionRows rows(&offered, false);
  Add(selection, "K1", "Z1", "whatever");
  Add(selection, "GONE", "N/A", "gone");
  Add(selection, "X", "N/A", "SINGLE");
  EXPECT_EQ(rows.RowsFor(selection), (std::set<int>{0, 1})) << "K1's first row; GONE is not shown";
  rows.Collect({0, 1, 3}, out);
  EXPECT_EQ(Keys(out), "SINGLE/N/A K1/N/A K2/N/A");
  EXPECT_EQ(out[0]->GetDatabaseNum(), 0);
  EXPECT_EQ(out[0]->GetIdentifier(), "SINGLE");
}

class CompIntervals : public ::testing::Test {
 protected:
  // X and Y each with intervals in zones A and B; W a completion without intervals.
  void SetUp() override {
    for (const char* key : {"X", "Y"}) {
      Add(offered_, key, "N/A", key);
      for (const char* zone : {"A", "B"}) Add(offered_, key, zone, (std::string(key) + "::" + zone).c_str());
    }
    Add(offered_, "W", "N/A", "W");
    Add(offered_, "V", "N/A", "V");
    Add(offered_, "V", "A1", "V::A1");
  }
  std::string Zones(const CCompIntervalSelection& s) {
    std::string zones;
    for (int z : s.SelectedZones()) zones += (zones.empty() ? "" : " ") + s.Zones()[static_cast<size_t>(z)].str();
    return zones;
  }
  std::string Result(const CCompIntervalSelection& s) {
    CDBKeyIDArray out;
    s.Result(out);
    return Keys(out);
  }
  CDBKeyIDArray offered_;
};

TEST_F(CompIntervals, TwoGivenIntervalsComeBackExactly) {
  CDBKeyIDArray given;
  Add(given, "X", "A", "X::A");
  Add(given, "Y", "B", "Y::B");
  CCompIntervalSelection s(&offered_, given);
  EXPECT_EQ(s.SelectedCompletions().size(), 2u);
  EXPECT_EQ(Zones(s), "A B");
  EXPECT_EQ(Keys(s.Exclusions()), "X/B Y/A");
  EXPECT_EQ(s.Found(), 4);
  EXPECT_EQ(s.Selected(), 2);
  EXPECT_EQ(Result(s), "X/A Y/B");
}

TEST_F(CompIntervals, ZonesFollowTheCompletionsAndCountWhatExists) {
  CCompIntervalSelection s(&offered_, CDBKeyIDArray());
  EXPECT_EQ(s.Found(), 0);
  EXPECT_EQ(s.Selected(), 0);
  const int x = 3, w = 2, v = 1;  // rows: SINGLE, V, W, X, Y
  ASSERT_EQ(s.Completions().Text(x), "X");
  s.SelectCompletions({x, w});
  EXPECT_EQ(Zones(s), "<Include Completions>");
  EXPECT_EQ(Result(s), "W/N/A X/N/A") << "the completions themselves";
  EXPECT_EQ(s.Zones().size(), 3u) << "X's zones only";
  s.SelectZones({1, 2});
  EXPECT_EQ(Result(s), "X/B X/A") << "W has no interval: nothing, not counted (equal keys sort reversed)";
  EXPECT_EQ(s.Found(), 2);
  s.SelectZones({0, 1});
  EXPECT_EQ(s.Found(), 3);

  // V's zone A1 begins with A but is not A: A stays selected by its own text only.
  s.SelectCompletions({v, x});
  EXPECT_EQ(Zones(s), "<Include Completions> A");
  s.SelectCompletions({v});
  EXPECT_EQ(Zones(s), "<Include Completions>") << "A is gone, A1 is not taken for it";
  s.SelectZones({});
  s.SelectCompletions({v});
  EXPECT_EQ(Zones(s), "<Include Completions>") << "nothing noted selects the completions";

  s.SelectCompletions({0, x});
  s.SelectZones({1, 2});
  EXPECT_EQ(s.Found(), 3) << "SINGLE once whatever zones";
  CDBKeyIDArray combined;
  s.Combined(combined);
  EXPECT_EQ(Keys(combined), "X/A X/B SINGLE/N/A") << "SINGLE last before sorting";
  s.Sort(2);
  EXPECT_TRUE(s.SelectedCompletions().empty());
  EXPECT_EQ(s.Found(), 0);
}

TEST_F(CompIntervals, SwitchedOffIdentifiersAreKeptUntilTheListsChange) {
  CCompIntervalSelection s(&offered_, CDBKeyIDArray());
  s.SelectCompletions({3, 4});  // X, Y
  s.SelectZones({0, 1, 2});
  CDBKeyIDArray implied, off;
  s.Implied(implied);
  EXPECT_EQ(Keys(implied), "X/N/A X/A X/B Y/N/A Y/A Y/B");
  for (int i = 3; i < 6; ++i) off.Add(new CDBKeyID(implied[i]));  // all of Y
  off.Add(new CDBKeyID(implied[1]));
  s.SetExclusions(off);
  EXPECT_EQ(Result(s), "X/B X/N/A");
  EXPECT_EQ(s.SelectedCompletions(), (std::set<int>{3})) << "a completion with nothing left is no longer selected";
  EXPECT_EQ(Zones(s), "<Include Completions> B");
  EXPECT_EQ(s.Found(), 2);
  EXPECT_EQ(s.Selected(), 2);
  EXPECT_EQ(s.Exclusions().GetSize(), 0) << "what the lists no longer imply is no exclusion";

  CDBKeyIDArray given, fromCriteria;
  Add(given, "X", "A", "X::A");
  Add(given, "Y", "B", "Y::B");
  CCompIntervalSelection t(&offered_, given);
  Add(fromCriteria, "X", "N/A", "X");
  Add(fromCriteria, "Y", "A", "Y::A");
  Add(fromCriteria, "Y", "B", "Y::B");
  t.Show(fromCriteria, true);
  EXPECT_EQ(Keys(t.Exclusions()), "X/B Y/A") << "the criteria keep the exclusions";
  EXPECT_EQ(Result(t), "X/A X/N/A Y/N/A Y/B") << "the lists imply all six, less the two kept off";
  t.Show(fromCriteria, false);
  EXPECT_EQ(t.Exclusions().GetSize(), 0) << "a group file clears them";
  EXPECT_EQ(Result(t), "X/B X/A X/N/A Y/N/A Y/A Y/B");
  t.SetExclusions(off);
  t.SelectZones({0});
  EXPECT_EQ(t.Exclusions().GetSize(), 0) << "changing the zones clears them";
}

}  // namespace
