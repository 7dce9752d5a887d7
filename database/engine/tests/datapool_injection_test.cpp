// Hostile values through the Data Pool's own operations: keys, zone codes, identifier texts,
// curve and value names and filter codes are bound, never part of a statement. A value is
// stored and found as it is, or refused whole.
#include "dataobjects/annotation.h"
#include "engine/link_values.h"
#include "engine_fixture.h"

namespace {

class DatapoolInjectionTest : public EngineLinkTest {
 protected:
  std::vector<Rows> Picture() {
    std::vector<Rows> picture = DumpDataPool({"avail_curve_list", "perm_dbkeys", "datapool_dbkeys",
                                              "completion_userdef_curves", "interval_userdef_curves",
                                              "completion_userdef_snglvals", "interval_userdef_snglvals"});
    picture.push_back(DumpPermanent("well_info"));
    return picture;
  }
  // A value the databases take whole: valid text of at most the columns' 255 characters.
  static bool Fits(const CString& value) { return Sendable(value) && value.GetLength() <= 255; }
};

TEST_P(DatapoolInjectionTest, HostileValuesAreStoredAndFoundAsTheyAreOrRefusedWhole) {
  link_.LoadDescriptions();
  // A curve written and deleted again: the available-curve list as every delete leaves it.
  {
    CCurveObjectArray curves;
    curves.Add(new CCurveObj(MonthlyCurve("MYCURVE", Completion("D2", 0), {{Day(2000, 1, 1), 7}})));
    ASSERT_EQ(Pool().WriteCurveDataToDP(curves, nullptr), 0);
    CDBKeyID d2 = Completion("D2", 0);
    CString name = "MYCURVE";
    ASSERT_EQ(Pool().DeleteCurveDataInDP(d2, name, nullptr), 0);
  }
  for (const CString& v : HostileValues()) {
    SCOPED_TRACE(v.Left(40).str());
    const std::vector<Rows> before = Picture();
    const CDBKeyID id(v, v, v, 1, 0);
    bool refused = false;
    auto attempt = [&](auto&& f) {
      try {
        f();
      } catch (CDBException* e) {
        e->Delete();
        refused = true;
      }
    };
    attempt([&] {
      CSingleValue value(v, v, v, 12.5, 1);
      EXPECT_EQ(Pool().WriteSingleValueToDP(value), 1);
      double read = 0;
      EXPECT_EQ(Pool().GetSingleValueData(v, v, v, read, 1), 1);
      EXPECT_EQ(read, 12.5);
    });
    attempt([&] {
      CCurveObjectArray curves;
      curves.Add(new CCurveObj(MonthlyCurve("MYCURVE", id, {{Day(2000, 1, 1), 7}})));
      curves[0]->SetIdentifier(v);
      EXPECT_EQ(Pool().WriteCurveDataToDP(curves, nullptr), 0);
      int added = -1;
      delete Pool().AddDBKeyID(v, v, v, 1, &added);
      EXPECT_EQ(added, 0);
      EXPECT_EQ(QueryDataPool("SELECT count(*) FROM datapool_dbkeys"), (Rows{{"3"}}));
      CDBKeyID stored(id);
      CString name = "MYCURVE";
      EXPECT_EQ(Pool().DeleteCurveDataInDP(stored, name, nullptr), 0);
    });
    if (!Fits(v)) {
      EXPECT_TRUE(refused);
      EXPECT_TRUE(before == Picture()) << "a refused value changes nothing";
      continue;
    }
    EXPECT_FALSE(refused);
    // The curve and its key row went again; the single value stays, stored as given.
    RunOnDataPool("DELETE FROM interval_userdef_snglvals");
    EXPECT_TRUE(before == Picture());
  }
}

TEST_P(DatapoolInjectionTest, HostileNamesAndFilterCodesFindNothing) {
  link_.LoadDescriptions();
  const std::vector<Rows> before = Picture();
  for (const CString& v : HostileValues()) {
    SCOPED_TRACE(v.Left(40).str());
    try {
      double value = -1;
      EXPECT_EQ(Pool().GetSingleValueData(v, v, v, value, 0), 0);
      EXPECT_EQ(value, -1);
      CDBKeyID id(v, v, v, 0, 0);
      CString name(v);
      EXPECT_EQ(Pool().DeleteCurveDataInDP(id, name, nullptr), 0);
      EXPECT_EQ(Pool().DeleteAllCurvesInDP(name, 1, nullptr), 0);
    } catch (CDBException* e) {
      e->Delete();
      EXPECT_FALSE(Fits(v));
    }
  }
  EXPECT_TRUE(before == Picture());
  // A hostile filter code selects no well: the copy is empty, the permanent tables whole.
  for (const CString& v : HostileValues()) {
    SCOPED_TRACE(v.Left(40).str());
    CStringArray codes;
    codes.Add(v);
    CPermDbArray dbs;
    dbs.Add(&Perm());
    CString column = "field_code";
    const int result = Pool().RefreshDBKeyID(&dbs, &column, codes, nullptr);
    dbs.RemoveAll();
    EXPECT_TRUE(result == 0 || (result == CZebDb::kCaughtException && !Fits(v))) << result;
    if (result == 0) {
      EXPECT_EQ(QueryDataPool("SELECT count(*) FROM perm_dbkeys"), (Rows{{"0"}}));
    }
    EXPECT_EQ(DumpPermanent("well_info"), before.back());
  }
  // A filter column that is not a plain name is refused before any statement.
  CStringArray codes;
  codes.Add("NORTH");
  CPermDbArray dbs;
  dbs.Add(&Perm());
  CString column = "field_code = field_code OR 1";
  EXPECT_EQ(Pool().RefreshDBKeyID(&dbs, &column, codes, nullptr), CZebDb::kCaughtException);
  dbs.RemoveAll();
}

VORN_ON_BOTH_DATABASES(DatapoolInjectionTest);

}  // namespace
