// Identifier lists: their order, their searches and their copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/db_key_id.h"

namespace {

struct Id {
  const char* key;
  const char* zone;
  int type;
  int database;
};

void Fill(CDBKeyIDArray& ids, const std::vector<Id>& from) {
  for (const Id& i : from) ids.Add(new CDBKeyID(i.key, i.zone, CString(i.key) + "-" + i.zone, i.type, i.database));
}

// "database:key" of each identifier in order, and the identifier texts apart (to see the
// order of equal keys).
std::vector<std::string> Keys(const CDBKeyIDArray& ids) {
  std::vector<std::string> keys;
  for (int i = 0; i < ids.GetSize(); ++i) {
    keys.push_back(std::to_string(ids[i]->GetDatabaseNum()) + ":" + ids[i]->GetCompletionKey().str());
  }
  return keys;
}

TEST(IdentifierSort, ByDatabaseAndKeyOrByKeyAlone) {
  struct Case {
    const char* what;
    std::vector<Id> in;
    int mode;
    std::vector<std::string> out;
  };
  const std::vector<Case> cases = {
      {"same key in databases 0, 1, 2, by database", {{"K", "", 0, 0}, {"K", "", 0, 1}, {"K", "", 0, 2}}, 0,
       {"0:K", "1:K", "2:K"}},
      {"same key in databases 0, 1, 2, by key: equal keys reversed",
       {{"K", "", 0, 0}, {"K", "", 0, 1}, {"K", "", 0, 2}}, 1, {"2:K", "1:K", "0:K"}},
      {"database 10 after database 2, though its text sorts first",
       {{"A", "", 0, 10}, {"B", "", 0, 1}, {"A", "", 0, 2}, {"C", "", 0, 1}, {"Z", "", 0, 0}}, 0,
       {"0:Z", "1:B", "1:C", "2:A", "10:A"}},
      {"keys byte by byte: capitals first", {{"b", "", 0, 0}, {"B", "", 0, 0}, {"a", "", 0, 0}, {"A1", "", 0, 0}}, 1,
       {"0:A1", "0:B", "0:a", "0:b"}},
      {"one element", {{"K", "", 0, 3}}, 0, {"3:K"}},
      {"nothing", {}, 0, {}},
  };
  for (const Case& c : cases) {
    CDBKeyIDArray ids;
    Fill(ids, c.in);
    ids.SortArray(c.mode);
    EXPECT_EQ(Keys(ids), c.out) << c.what;
  }
}

TEST(IdentifierSort, ALongListComesOutInOrderWithEveryIdentifier) {
  CDBKeyIDArray ids;
  for (int i = 0; i < 200; ++i) {
    ids.Add(new CDBKeyID(CString(std::to_string((i * 37) % 50).c_str()), "", "", 0, (i * 13) % 11));
  }
  ids.SortArray(0);
  ASSERT_EQ(ids.GetSize(), 200);
  for (int i = 1; i < ids.GetSize(); ++i) {
    const CDBKeyID& a = *ids[i - 1];
    const CDBKeyID& b = *ids[i];
    EXPECT_TRUE(a.GetDatabaseNum() < b.GetDatabaseNum() ||
                (a.GetDatabaseNum() == b.GetDatabaseNum() && a.GetCompletionKey() <= b.GetCompletionKey()))
        << i;
  }
}

TEST(IdentifierFind, ByKeyAndZoneWithinARange) {
  CDBKeyIDArray ids;
  Fill(ids, {{"K1", "Z2", 1, 0}, {"K1", "", 0, 0}, {"K2", "N/A", 1, 0}, {"K3", "", 0, 1}, {"K1", "Z2", 1, 2},
             {"K1", "Z2", 1, 3}, {"K1", "", 0, 3}});
  struct Case {
    const char* key;
    const char* zone;
    int first, end, found;
  };
  for (const Case& c : std::vector<Case>{
           {"K1", "", 0, -1, 1},     // the completion, not its interval
           {"K1", "N/A", 0, -1, 1},  // "N/A" is a zone code like any other
           {"K2", "N/A", 0, -1, 2},  // whatever the key type
           {"K2", "", 0, -1, -1},    // an interval is not a completion
           {"K1", "Z2", 0, -1, 0},
           {"K1", "Z2", 1, -1, 4},
           {"K1", "Z2", 5, -1, 5},   // never before `first`
           {"K1", "Z2", 1, 4, -1},   // `end` is not searched
           {"K1", "Z2", 0, 0, -1},
           {"k1", "", 0, -1, -1},    // case counts
           {"K1", "", 2, 99, 6},
       }) {
    EXPECT_EQ(ids.Find(c.key, c.zone, c.first, c.end), c.found) << c.key << "/" << c.zone << " " << c.first;
  }
  const CDBKeyID probe("K3", "", "", 0, 0);
  EXPECT_EQ(ids.Find(&probe), 3);
}

TEST(IdentifierFind, TheRunOfADatabaseInASortedList) {
  CDBKeyIDArray ids;
  Fill(ids, {{"A", "", 0, 0}, {"B", "", 0, 2}, {"C", "", 0, 2}, {"D", "", 0, 3}});
  EXPECT_EQ(ids.Find(2, 1), 1);
  EXPECT_EQ(ids.Find(2, 0), 2);
  EXPECT_EQ(ids.Find(5, 1), -1);
  EXPECT_EQ(ids.Find(5, 0), -1);
}

TEST(IdentifierValues, ZoneCodeOfACompletionAndCopies) {
  CDBKeyID id("K1", "", "Well 1", 0, 3);
  EXPECT_EQ(id.GetZoneCode(), "N/A");
  EXPECT_EQ(CDBKeyID().GetZoneCode(), "N/A");
  CString number;
  id.GetDatabaseNumString(number);
  EXPECT_EQ(number, "3");
  id.SetZoneCode("");
  EXPECT_EQ(id.GetZoneCode(), "") << "the setter stores what it is given";
  CDBKeyID copy(id);
  EXPECT_EQ(copy.GetZoneCode(), "N/A");
  CDBKeyID assigned;
  assigned = id;
  EXPECT_EQ(assigned.GetZoneCode(), "N/A");
  EXPECT_EQ(assigned.GetIdentifier(), "Well 1");
  EXPECT_EQ(assigned.GetDatabaseNum(), 3);
}

TEST(IdentifierValues, AssignedListsShareNothingAndIndexesAreChecked) {
  CDBKeyIDArray a, b;
  Fill(a, {{"OLD", "", 0, 0}});
  Fill(b, {{"K1", "", 0, 1}, {"K2", "Z", 1, 2}});
  a = b;
  ASSERT_EQ(a.GetSize(), 2);
  EXPECT_NE(a[0], b[0]);
  b[0]->SetCompletionKey("CHANGED");
  EXPECT_EQ(a[0]->GetCompletionKey(), "K1");
  EXPECT_EQ(a[1]->GetZoneCode(), "Z");

  CDBKeyID* replaced = a[1];
  CDBKeyID* extra = new CDBKeyID("K9", "", "", 0, 0);
  a.ElementAt(1) = extra;  // the element replaced is the caller's
  delete replaced;
  EXPECT_EQ(a[1], extra);
  for (int bad : {-1, 2}) {
    try {
      a.GetAt(bad);
      ADD_FAILURE() << bad;
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
}

}  // namespace
