// The link's writes to the Data Pool on SQLite and PostgreSQL: a user curve written, read back
// and deleted through the link, single values, where annotations go, the refresh and adding an
// identifier.
#include <memory>

#include "dataobjects/annotation.h"
#include "engine/link_values.h"
#include "query_fixture.h"

namespace {

class DatapoolLinkTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
  }
  static CAnnotation Note(const CDBKeyID& id, const char* text) {
    CAnnotation annotation;
    annotation.SetName("Workover");
    annotation.SetCompletionKey(id.GetCompletionKey());
    annotation.SetZoneCode(id.GetZoneCode());
    annotation.SetIdentifier(id.GetIdentifier());
    annotation.SetDBKeyType(id.GetDBKeyType());
    annotation.Add(new CText);
    annotation.GetAt(0)->SetText(text);
    return annotation;
  }
};

TEST_P(DatapoolLinkTest, AUserCurveIsWrittenReadBackAndDeleted) {
  std::unique_ptr<CDBKeyID> id(link_.GetDBKeyIDFromIdentifier("New well"));
  CCurveObjectArray curves;
  curves.Add(new CCurveObj(MonthlyCurve("MY_CURVE", *id, {{MDYToJulian(1, 1, 2001), 5}, {MDYToJulian(2, 1, 2001), 6}})));
  EXPECT_EQ(link_.WriteCurveDataToDP(curves, nullptr), 0);
  ASSERT_NE(link_.GetDBKeyIDObj(id->GetCompletionKey(), "N/A"), nullptr) << "the list was reloaded";

  CCurveObj curve;
  EXPECT_EQ(link_.GetCurveData(*id, "MY_CURVE", curve), 0);
  EXPECT_EQ(Points(curve), (Rows{{"01/01/2001", "5"}, {"02/01/2001", "6"}}));
  CCurveNameArray names;
  EXPECT_EQ(link_.GetAllDataPoolCurveNames(names, 0), 0);
  EXPECT_GE(names.FindCurveName("MY_CURVE", 0), 0);

  CString name = "MY_CURVE";
  EXPECT_EQ(link_.DeleteCurveDataInDP(*id, name, nullptr), 0);
  EXPECT_EQ(link_.GetCurveData(*id, "MY_CURVE", curve), -1);
  EXPECT_EQ(DataPool().Query("SELECT count(*) FROM completion_userdef_curves"), (Rows{{"0"}}));

  // A system curve of a permanent identifier is refused whole; the list is reloaded all the same.
  CCurveObjectArray refused;
  refused.Add(new CCurveObj(MonthlyCurve("OIL", Completion("P1", 1), {{MDYToJulian(1, 1, 2001), 1}})));
  CCancellingBox box;
  EXPECT_EQ(link_.WriteCurveDataToDP(refused, &box), -100);
  EXPECT_EQ(box.lines.back(), (std::pair<int, std::string>{1, "Reloading Identifier List..."}));

  // Deleting a curve of every identifier: completions and intervals.
  CCurveObjectArray both;
  both.Add(new CCurveObj(MonthlyCurve("MY_CURVE", Completion("D1", 0), {{MDYToJulian(1, 1, 2001), 1}})));
  both.Add(new CCurveObj(MonthlyCurve("MY_CURVE", Interval("D1", "Z1", 0), {{MDYToJulian(1, 1, 2001), 2}})));
  EXPECT_EQ(link_.WriteCurveDataToDP(both, nullptr), 0);
  EXPECT_EQ(link_.DeleteAllCurvesInDP(name, nullptr), 0);
  EXPECT_EQ(DataPool().Query("SELECT count(*) FROM completion_userdef_curves"), (Rows{{"0"}}));
  EXPECT_EQ(DataPool().Query("SELECT count(*) FROM interval_userdef_curves WHERE curve_name = 'MY_CURVE'"),
            (Rows{{"0"}}));
}

TEST_P(DatapoolLinkTest, SingleValues) {
  CSingleValue porosity("D1", "N/A", "POROSITY", 0.21, 0);
  EXPECT_EQ(link_.WriteSingleValueToDP(porosity), 0);
  double value = 0;
  EXPECT_EQ(link_.GetSingleValueData("D1", "N/A", "POROSITY", value, 0), 0);
  EXPECT_EQ(value, 0.21);
  value = 7;
  EXPECT_EQ(link_.GetSingleValueData("D1", "N/A", "NO_SUCH", value, 0), -1);
  EXPECT_EQ(value, 7);
  CStringArray names;
  EXPECT_EQ(link_.GetAllSingleValueNames(names, 0), 0);
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], "POROSITY");
  CSingleValue wrongKind("D1", "N/A", "X", 1, 5);
  EXPECT_EQ(link_.WriteSingleValueToDP(wrongKind), -1);
}

TEST_P(DatapoolLinkTest, AnnotationsGoWhereTheirIdentifierIsKept) {
  // Not in the list: the Data Pool.
  EXPECT_EQ(link_.WriteAnnotationToDatabase(*std::make_unique<CAnnotation>(Note(Completion("N5", 0), "new"))), 0);
  EXPECT_EQ(DataPool().Query("SELECT completion_key, annot_text FROM annotation_text"), (Rows{{"N5", "new"}}));
  // A permanent identifier: its database.
  CAnnotation permanent = Note(Completion("P1", 1), "perm");
  permanent.SetIdentifier("Pine 1");
  EXPECT_EQ(link_.WriteAnnotationToDatabase(permanent), 0);
  EXPECT_EQ(Permanent(1).Query("SELECT completion_key, annot_text FROM annotation_text"), (Rows{{"P1", "perm"}}));
  link_.Disconnect();
  EXPECT_EQ(link_.WriteAnnotationToDatabase(permanent), -40);
}

class ReadOnlyAnnotationsTest : public DatapoolLinkTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    DataPool().RunScript("UPDATE zeb_info SET info_value = 'NO' WHERE info_id = 'annotation_tables_updatable'");
    ConnectLink();
  }
};

TEST_P(ReadOnlyAnnotationsTest, APermanentIdentifiersAnnotationIsNotWritten) {
  const auto before = Picture();
  CAnnotation permanent = Note(Completion("P1", 1), "perm");
  EXPECT_EQ(link_.WriteAnnotationToDatabase(permanent), -2);
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(Permanent(1).Query("SELECT count(*) FROM annotation_text"), (Rows{{"0"}}));
}

TEST_P(DatapoolLinkTest, RefreshAndAddedIdentifiers) {
  CStringArray codes;
  codes.Add("NORTH");
  codes.Add("SOUTH");
  CString wrong = "DRIVER=SQLite3;Database=/nonexistent/folder/pool.sqlite;";
  EXPECT_EQ(link_.RefreshDatapool(codes, &wrong, nullptr), -20) << "the connection's failure, no refresh";
  EXPECT_FALSE(link_.IsConnected());
  CString pool(DataPoolConnect().c_str());
  EXPECT_EQ(link_.RefreshDatapool(codes, &pool, nullptr), 0);
  EXPECT_EQ(DataPool().Query("SELECT database_num, completion_key FROM perm_dbkeys WHERE zone_code = 'N/A' "
                             "ORDER BY database_num, completion_key"),
            (Rows{{"1", "P1"}, {"1", "P2"}, {"2", "Q1"}}));

  const int before = link_.GetDBKeyIDArray()->GetSize();
  CDBKeyID* added = link_.AddDBKeyID("N7", "N/A", "New 7", 0);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(link_.GetDBKeyIDArray()->GetSize(), before + 1);
  EXPECT_EQ(link_.GetDBKeyIDObj("N7", "N/A"), added) << "the list's own";
  EXPECT_EQ(link_.AddDBKeyID("N7", "N/A", "New 7", 0), added) << "known: the list's, not another";
  EXPECT_EQ(link_.GetDBKeyIDArray()->GetSize(), before + 1);
  EXPECT_EQ(DataPool().Query("SELECT db_identifier FROM datapool_dbkeys WHERE completion_key = 'N7'"),
            (Rows{{"New 7"}}));
}

VORN_ON_BOTH_DATABASES(DatapoolLinkTest);
VORN_ON_BOTH_DATABASES(ReadOnlyAnnotationsTest);

}  // namespace
