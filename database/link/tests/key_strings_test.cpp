// New completion keys and the key texts of intervals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/db_key_id.h"
#include "link/db_key_string.h"

namespace {

class NewKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTimeStampClock([this] { return now; });
  }
  void TearDown() override { SetTimeStampClock({}); }
  COleDateTime now{2026, 2, 3, 9, 5, 7};
};

TEST_F(NewKeys, TheTimeStampInTheKey) {
  CString stamp;
  MakeTimeStamp(stamp);
  EXPECT_EQ(stamp, "02032026090507");
  now = COleDateTime(1999, 12, 31, 23, 59, 58);
  const CString key = CreateNewDBKeyStr();
  EXPECT_EQ(key.GetLength(), 22);
  EXPECT_EQ(key.Left(17), "XXX12311999235958");
  EXPECT_EQ(key.Mid(17), "00000") << "the first key of a second";
}

TEST_F(NewKeys, KeysOfOneSecondDifferAndKnownKeysAreSkipped) {
  now = COleDateTime(2026, 5, 6, 7, 8, 9);
  std::set<std::string> keys;
  for (int i = 0; i < 50; ++i) keys.insert(CreateNewDBKeyStr().str());
  EXPECT_EQ(keys.size(), 50u);
  for (const std::string& k : keys) EXPECT_EQ(k.size(), 22u);

  now = COleDateTime(2026, 5, 6, 7, 8, 10);
  CDBKeyIDArray known;
  known.Add(new CDBKeyID("XXX0506202607081000000", "", "", 0, 0));
  known.Add(new CDBKeyID("XXX0506202607081000001", "", "", 0, 1));
  EXPECT_EQ(CreateNewDBKeyStr(&known), "XXX0506202607081000002");
  EXPECT_EQ(CreateNewDBKeyStr(&known), "XXX0506202607081000003");
  now = COleDateTime(2026, 5, 6, 7, 8, 11);
  EXPECT_EQ(CreateNewDBKeyStr(), "XXX0506202607081100000") << "a new second starts the count again";
}

TEST(KeyTexts, CompletionKeyAndZoneCode) {
  struct Case {
    const char *text, *key, *zone;
  };
  for (const Case& c : std::vector<Case>{{"K1", "K1", "N/A"},
                                         {"K1::UPPER", "K1", "UPPER"},
                                         {"K1::", "K1", ""},
                                         {"::UPPER", "::UPPER", "N/A"},
                                         {"A::B::C", "A", "B::C"},
                                         {"", "", "N/A"}}) {
    CString key("x"), zone("y");
    BreakoutCompletionKeyZoneCode(c.text, key, zone);
    EXPECT_EQ(key, c.key) << c.text;
    EXPECT_EQ(zone, c.zone) << c.text;
  }
}

}  // namespace
