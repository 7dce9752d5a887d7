// A link over twelve permanent databases: the entries "DB1Connect" to "DB12Connect" open in
// number order, and identifiers of the twelfth are answered by it.
#include "engine/schema.h"
#include "link/lookup_objects.h"
#include "query_fixture.h"

namespace {

class TwelveDatabasesTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    for (int n = 3; n <= 12; ++n) {
      permanent_.push_back(std::make_unique<CScratchDatabase>(GetParam()));
      CreateSchema(Permanent(n).Db(), DatabaseRole::Permanent);
      WriteEntry(FormatString("DB%dConnect", n), PermanentConnect(n));
    }
    WriteEntry("NumPermanentDBs", "12");
    DataPool().RunScript("INSERT INTO perm_dbkeys VALUES (12, 'T12', 'N/A', 'Twelve', 0)");
    Permanent(12).RunScript(
        "INSERT INTO well_info VALUES ('T12', 'NORTH', 'Twelve', NULL, 'PR', 'OIL', NULL);"
        "INSERT INTO field_info (field_code, field_name, well_count) VALUES ('NORTH', 'North of twelve', 1);"
        "INSERT INTO monthly_production VALUES ('T12', '" + Stamp(2001, 6, 1) + "', 'NORTH', 12, 0, 0)");
    ConnectLink();
  }
};

TEST_P(TwelveDatabasesTest, EachAnswersForItsOwnIdentifiers) {
  ASSERT_EQ(link_.GetNumberOfPermanentDB(), 12);
  EXPECT_EQ(link_.GetPermanentDB(12)->GetDatabaseNum(), 12);
  EXPECT_EQ(link_.GetPermanentDB(13), nullptr);
  const CDBKeyID* twelve = link_.GetDBKeyIDObj("T12", "N/A");
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(twelve->GetDatabaseNum(), 12);

  CDBKeyID id(*twelve);
  CCurveObj curve;
  EXPECT_EQ(link_.GetCurveData(id, "OIL", curve), 0);
  EXPECT_EQ(Points(curve), (Rows{{"06/01/2001", "12"}}));
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(id));
  ids.Add(new CDBKeyID(Completion("D1", 0)));
  CCurveObjectArray curves;
  EXPECT_EQ(link_.GetCurveData(ids, "OIL", curves, nullptr), 0);
  ASSERT_EQ(curves.GetSize(), 2);
  EXPECT_EQ(curves[1]->GetCompletionKey(), "T12") << "database by database: the twelfth last";

  CFilterInfoObjArray filters;
  EXPECT_EQ(link_.GetFilterInfoArray(filters, 12), 0);
  ASSERT_EQ(filters.GetSize(), 1);
  EXPECT_EQ(filters.GetAt(0)->GetFilterName(), "North of twelve");
  EXPECT_EQ(link_.GetFilterInfoArray(filters, 13), -2);
  EXPECT_EQ(messages_.LastText(), "This is not a valid permanent database number in the ZEB32.INI file: 13");
}

VORN_ON_BOTH_DATABASES(TwelveDatabasesTest);

}  // namespace
