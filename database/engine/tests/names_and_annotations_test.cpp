// Curve-name lists of identifiers, annotations through the engine, and the installation check.
#include "dataobjects/annotation.h"
#include "engine_fixture.h"

namespace {

class NamesTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    RunOnDataPool(
        "INSERT INTO completion_pidata_xref (completion_key, OIL_flag, GAS_flag, TEST_REMARK_flag) VALUES "
        "('D1', 1, 0, 1);"
        "INSERT INTO completion_pidata_xref (completion_key, WATER_flag) VALUES ('D2', 1);"
        "INSERT INTO interval_pidata_xref (completion_key, zone_code, ZONE_GAS_flag) VALUES ('D1', 'Z1', 1);"
        "INSERT INTO completion_userdef_curves (completion_key, curve_name, num_points) VALUES ('D2', 'PRESSURE', 0);"
        "INSERT INTO interval_userdef_curves (completion_key, zone_code, curve_name, num_points) VALUES "
        "('D1', 'Z1', 'SKIN', 0)");
    RunOnPermanent("INSERT INTO completion_pidata_xref (completion_key, BHP_flag) VALUES ('P1', 1)");
  }
  static std::string Listed(const CCurveNameArray& names) {
    std::string text;
    for (int i = 0; i < names.GetSize(); ++i) {
      text += names[i]->GetName().str() + ":" + names[i]->GetType() + std::to_string(names[i]->GetDBKeyType()) + "/" +
              std::to_string(names[i]->GetDBNdxType()) + " ";
    }
    return text;
  }
  std::string Names(CZebDb& db, CDBKeyIDArray& ids, int keyKind) {
    CCurveNameArray names;
    db.GetCurveNamesSelected(ids, names, keyKind, db.GetDatabaseNum());
    return Listed(names);
  }
};

TEST_P(NamesTest, CurveNamesOfTheIdentifiersByKeyKind) {
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(Completion("D1", 0)));
  ids.Add(new CDBKeyID(Completion("D2", 0)));
  ids.Add(new CDBKeyID(Interval("D1", "Z1", 0)));
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  // What OIL and WATER make available (GOR needs GAS as well).
  const std::string calculated = "CUM_OIL:C0/-1 OIL_RATE:C0/-1 WOR:C0/-1 ";
  EXPECT_EQ(Names(Pool(), ids, 0), "PRESSURE:*0/0 OIL:P0/0 TEST_REMARK:X0/0 WATER:P0/0 " + calculated);
  EXPECT_EQ(Names(Pool(), ids, 1), "SKIN:*1/0 ZONE_GAS:P1/0 ");
  EXPECT_EQ(Names(Pool(), ids, 2),
            "PRESSURE:*0/0 OIL:P0/0 TEST_REMARK:X0/0 WATER:P0/0 SKIN:*1/0 ZONE_GAS:P1/0 " + calculated)
      << "completions, then intervals, then the calculated curves";
  EXPECT_EQ(Names(Perm(), ids, 0), "BHP:W0/1 ") << "a permanent database lists its own identifiers (BHP makes no "
                                                   "calculated curve)";

  CCurveNameArray texts;
  Pool().GetDateTextNamesSelected(ids, texts, 2, 0);
  EXPECT_EQ(Listed(texts), "TEST_REMARK:X0/0 ") << "date-text lists hold texts only";

  CDBKeyIDArray others;
  others.Add(new CDBKeyID(Completion("D1", 0)));
  CCurveNameArray none;
  Perm().GetCurveNamesSelected(others, none, 0, 1);
  EXPECT_EQ(none.GetSize(), 0) << "nothing for a list without the database's identifiers";

  // Without cross-reference tables a permanent database offers the listed curves of the kind.
  RunOnDataPool("INSERT INTO avail_curve_list VALUES ('BHP', 'W', 0, 'Bottom-Hole Pressure (psia)', 1);"
                "INSERT INTO avail_curve_list VALUES ('TEST_REMARK', 'X', 0, 'Well Test Remark', 1)");
  link_.GetConfig().piXRefTables = FALSE;
  link_.GetConfig().userDefTables = FALSE;
  EXPECT_EQ(Names(Perm(), ids, 0), "BHP:W0/1 ");
  EXPECT_TRUE(Perm().IsCurveAvailable("P1", "N/A", "WATER")) << "it cannot tell, so every system curve is there";
  EXPECT_FALSE(Perm().IsCurveAvailable("P1", "N/A", "PRESSURE"));
}

TEST_P(NamesTest, ExistenceAsksForAFlagAboveZero) {
  RunOnDataPool("INSERT INTO completion_pidata_xref (completion_key, OIL_flag) VALUES ('D9', 1)");
  EXPECT_TRUE(Pool().IsCurveAvailable("D1", "N/A", "OIL"));
  EXPECT_FALSE(Pool().IsCurveAvailable("D1", "N/A", "GAS"));
  EXPECT_TRUE(Pool().IsCurveAvailable("D1", "Z1", "ZONE_GAS"));
  EXPECT_FALSE(Pool().IsCurveAvailable("D1", "Z1", "ZONE_OIL"));
  EXPECT_FALSE(Pool().IsCurveAvailable("D9", "N/A", "OIL")) << "an identifier the link does not know";
  EXPECT_TRUE(Pool().IsCurveAvailable("D1", "Z1", "SKIN"));
}

TEST_P(NamesTest, TheInstallationCheckAcceptsEitherCaseAndTablelessSources) {
  EXPECT_TRUE(Pool().HasInstallationInfo());
  RunOnPermanent("UPDATE zeb_info SET info_id = 'INSTALLATION'");
  EXPECT_TRUE(Perm().HasInstallationInfo());
  RunOnPermanent("DELETE FROM zeb_info");
  EXPECT_FALSE(Perm().HasInstallationInfo());
  RunOnPermanent("DROP TABLE zeb_info");
  EXPECT_FALSE(Perm().HasInstallationInfo());
  EXPECT_TRUE(messages_.Messages().empty()) << "a source without the table fails without a message";
}

VORN_ON_BOTH_DATABASES(NamesTest);

class AnnotationEngineTest : public EngineLinkTest {
 protected:
  static CAnnotation Make(const CDBKeyID& id, const char* name, std::initializer_list<const char*> texts) {
    CAnnotation a;
    a.SetCompletionKey(id.GetCompletionKey());
    a.SetZoneCode(id.GetZoneCode());
    a.SetIdentifier(id.GetIdentifier());
    a.SetDBKeyType(id.GetDBKeyType());
    a.SetName(name);
    double x = Day(2000, 1, 1);
    for (const char* text : texts) {
      auto* t = new CText;
      t->SetPosition(DPOINT{x++, 1});
      t->SetText(text);
      a.Add(t);
    }
    return a;
  }
  static std::string Texts(const CAnnotation& a) {
    std::string s;
    for (int i = 0; i < a.GetSize(); ++i) s += (i ? "," : "") + a.GetAt(i)->GetText().str();
    return s;
  }
  std::string Read(CZebDb& db, const CDBKeyID& id, const char* name) {
    CDBKeyID copy(id);
    CString annotationName(name);
    CAnnotation a;
    return db.GetAnnotationData(copy, annotationName, a) ? Texts(a) : "<none>";
  }
};

TEST_P(AnnotationEngineTest, OneAnnotationIsReadByItsKeyZoneAndName) {
  const CDBKeyID d1 = Completion("D1", 0), z1 = Interval("D1", "Z1", 0);
  CAnnotation completion = Make(d1, "O'Brien's notes", {"well", "note"});
  CAnnotation zone = Make(z1, "O'Brien's notes", {"zone"});
  CAnnotation other = Make(d1, "Other", {"other"});
  for (CAnnotation* a : {&completion, &zone, &other}) EXPECT_EQ(Pool().WriteAnnotation(*a, FALSE), 1);
  EXPECT_EQ(Read(Pool(), d1, "O'Brien's notes"), "well,note") << "not mixed with the interval's texts";
  EXPECT_EQ(Read(Pool(), z1, "O'Brien's notes"), "zone");
  EXPECT_EQ(Read(Pool(), d1, "Missing"), "<none>");
  EXPECT_TRUE(Pool().IsAnnotationAvailable("D1", "N/A", "O'Brien's notes"));
  EXPECT_FALSE(Pool().IsAnnotationAvailable("D2", "N/A", "O'Brien's notes"));
  EXPECT_FALSE(Pool().IsAnnotationAvailable("NOBODY", "N/A", "Other"));

  CStringArray names;
  names.Add("Other");
  Pool().GetAllAnnotationNames(names, 0);
  ASSERT_EQ(names.GetSize(), 2) << "names already in the array are not added again";
  EXPECT_EQ(names[1], "O'Brien's notes");
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(Completion("D2", 0)));
  ids.Add(new CDBKeyID(z1));
  CStringArray selected;
  EXPECT_EQ(Pool().GetAnnotationNamesSelected(selected, ids, 0), 0);
  ASSERT_EQ(selected.GetSize(), 1) << "an identifier without annotations does not end the walk";
  EXPECT_EQ(selected[0], "O'Brien's notes");
}

TEST_P(AnnotationEngineTest, OverwritingAsksFirstAndARefusalKeepsTheStoredTexts) {
  const CDBKeyID d1 = Completion("D1", 0);
  CAnnotation first = Make(d1, "Notes", {"one", "two"});
  ASSERT_EQ(Pool().WriteAnnotation(first, FALSE), 1);
  EXPECT_TRUE(messages_.Messages().empty()) << "a new annotation is written without asking";

  CAnnotation second = Make(d1, "Notes", {"three"});
  messages_.PushAnswer(IDNO);
  EXPECT_EQ(Pool().WriteAnnotation(second, FALSE), 0);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.LastText(), "Annotation EXISTS in the Data Pool.\n\nDo you wish to Overwrite the Data ?");
  EXPECT_EQ(Read(Pool(), d1, "Notes"), "one,two");

  messages_.PushAnswer(IDYES);
  EXPECT_EQ(Pool().WriteAnnotation(second, FALSE), 1);
  EXPECT_EQ(Read(Pool(), d1, "Notes"), "three");
  CAnnotation empty = Make(d1, "Notes", {});
  EXPECT_EQ(Pool().WriteAnnotation(empty, FALSE), 1) << "nothing to write";
  EXPECT_EQ(Read(Pool(), d1, "Notes"), "three");
}

TEST_P(AnnotationEngineTest, PermanentWritesAreStampedAndRefusedForOtherKeys) {
  CAnnotation own = Make(Completion("P1", 1), "Notes", {"permanent"});
  EXPECT_EQ(Perm().WriteAnnotationToDatabase(own), 0);
  EXPECT_EQ(QueryPermanent("SELECT completion_key, zone_code, annot_text, field_code FROM annotation_text"),
            (Rows{{"P1", "N/A", "permanent", "NORTH"}}));
  EXPECT_EQ(Read(Perm(), Completion("P1", 1), "Notes"), "permanent");

  CAnnotation pool = Make(Completion("D1", 0), "Notes", {"x"});
  EXPECT_EQ(Perm().WriteAnnotationToDatabase(pool), -1) << "an identifier of another database";
  CAnnotation unknown = Make(Completion("NOBODY", 1), "Notes", {"x"});
  EXPECT_EQ(Perm().WriteAnnotationToDatabase(unknown), -1);
  EXPECT_EQ(messages_.LastText(), "Annotation Key NOT located in the Permanent Database");
  messages_.PushAnswer(IDNO);
  EXPECT_EQ(Perm().WriteAnnotationToDatabase(own), -101) << "a refused overwrite";

  CStringArray names;
  link_.SetFilterCodeList(CStringArray());
  Perm().GetAllAnnotationNames(names, 0);
  EXPECT_EQ(names.GetSize(), 0) << "no active filter code, no name";
  CStringArray north;
  north.Add("NORTH");
  link_.SetFilterCodeList(north);
  Perm().GetAllAnnotationNames(names, 0);
  EXPECT_EQ(names.GetSize(), 1);
}

VORN_ON_BOTH_DATABASES(AnnotationEngineTest);

}  // namespace
