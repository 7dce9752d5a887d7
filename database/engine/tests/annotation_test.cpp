// Annotation texts: written one row a text, read back per identifier and name.
#include "dataobjects/annotation.h"
#include "engine/annot_text_rec.h"
#include "engine_test_support.h"

namespace {

class AnnotationTest : public EngineTest {
 protected:
  // Writes an annotation as the engine does: the old rows of the identifier and name go first.
  void Write(CDatabase& db, const CAnnotation& annotation, bool permanent = false) {
    CAnnotTextRec rec(&db, "");
    rec.SetTableName("annotation_text");
    rec.m_strFilter = "completion_key = ? AND zone_code = ? AND annot_name = ?";
    rec.SetParamCount(1);
    rec.SetCompletionKeyParam(annotation.GetCompletionKey());
    rec.SetZoneCodeParam(annotation.GetZoneCode());
    rec.m_strAnnotNameParam = annotation.GetName();
    rec.SetIntervalFlag(1);
    rec.SetFieldCount(7);
    if (permanent) {
      rec.SetFilterColumn("field_code", "NORTH");
      CDateTime when;
      when.SetDateTime(2024, 5, 6, 7, 8, 0, 0);
      rec.SetUpdateInfo("engineer", when);
      rec.SetFieldCount(10);
    }
    rec.Open(CRecordset::snapshot);
    rec.DeleteAll();
    rec.Close();
    rec.Open(CRecordset::snapshot);
    EXPECT_TRUE(rec.WriteAnnotation(const_cast<CAnnotation*>(&annotation)));
  }

  static CAnnotation Make(const char* key, const char* zone, int keyType, const char* name,
                          std::initializer_list<std::pair<double, const char*>> texts) {
    CAnnotation a;
    a.SetCompletionKey(key);
    a.SetZoneCode(zone);
    a.SetDBKeyType(keyType);
    a.SetName(name);
    for (const auto& [x, text] : texts) {
      auto* t = new CText;
      t->SetPosition(DPOINT{x, x / 1000});
      t->SetText(text);
      t->SetSubsection(CString("sub ") + text);
      a.Add(t);
    }
    return a;
  }

  BOOL Read(CDatabase& db, const CDBKeyID& id, const char* name, CAnnotation& into) {
    CAnnotTextRec rec(&db, "");
    CString annotationName(name);
    CDBKeyID copy(id);
    return rec.ReadAnnotation(&copy, &annotationName, &into, "annotation_text", id.GetDBKeyType());
  }

  static std::string Texts(const CAnnotation& a) {
    std::string s;
    for (int i = 0; i < a.GetSize(); ++i) s += (i ? "," : "") + a.GetAt(i)->GetText().str();
    return s;
  }
};

TEST_P(AnnotationTest, TwoNamesOnOneIdentifierReadBackApart) {
  Write(DataPool(), Make("W1", "N/A", 0, "Notes", {{2451700, "late"}, {2451600, "early"}}));
  Write(DataPool(), Make("W1", "N/A", 0, "Events", {{2451650, "workover"}}));
  Write(DataPool(), Make("W2", "N/A", 0, "Notes", {{2451600, "other well"}}));

  CAnnotation notes;
  EXPECT_TRUE(Read(DataPool(), CDBKeyID("W1", "N/A", "Well 1", 0, 0), "Notes", notes));
  EXPECT_EQ(Texts(notes), "early,late") << "ordered by x, whatever the order written";
  EXPECT_EQ(notes.GetName(), "Notes");
  EXPECT_EQ(notes.GetIdentifier(), "Well 1");
  EXPECT_EQ(notes.GetAt(0)->GetSubsection(), "sub early");
  EXPECT_EQ(notes.GetAt(0)->GetPosition().x, 2451600);
  EXPECT_EQ(notes.GetAt(0)->GetPosition().y, 2451.6);

  CAnnotation events;
  EXPECT_TRUE(Read(DataPool(), CDBKeyID("W1", "N/A", "Well 1", 0, 0), "Events", events));
  EXPECT_EQ(Texts(events), "workover");

  // Writing the annotation again replaces its texts and leaves the other names alone.
  Write(DataPool(), Make("W1", "N/A", 0, "Notes", {{2451800, "only"}}));
  EXPECT_EQ(QueryDataPool("SELECT completion_key, annot_name, annot_text FROM annotation_text "
                          "ORDER BY completion_key, annot_name, annot_text"),
            (Rows{{"W1", "Events", "workover"}, {"W1", "Notes", "only"}, {"W2", "Notes", "other well"}}));

  CAnnotation none;
  none.SetName("untouched");
  EXPECT_FALSE(Read(DataPool(), CDBKeyID("W9", "N/A", "Well 9", 0, 0), "Notes", none));
  EXPECT_EQ(none.GetName(), "untouched");
  EXPECT_EQ(none.GetCompletionKey(), "");
}

TEST_P(AnnotationTest, AnchorsDayCountsAndNullHeightsAreReadAsThePlotNeedsThem) {
  RunOnDataPool(
      "INSERT INTO annotation_text (completion_key, annot_name, X_anchor, Y_anchor, annot_text) "
      "VALUES ('W1', 'Notes', 100, NULL, 'day count');"
      "INSERT INTO annotation_text (completion_key, annot_name, X_anchor, Y_anchor, annot_text) "
      "VALUES ('W1', 'Notes', 2415020, 5, 'origin')");
  CAnnotation a;
  ASSERT_TRUE(Read(DataPool(), CDBKeyID("W1", "N/A", "Well 1", 0, 0), "Notes", a));
  ASSERT_EQ(a.GetSize(), 2);
  EXPECT_EQ(a.GetAt(0)->GetPosition().x, 2415120);
  EXPECT_EQ(a.GetAt(0)->GetPosition().y, 0);
  EXPECT_EQ(a.GetAt(1)->GetPosition().x, 2415020);
}

TEST_P(AnnotationTest, IntervalsAreReadByZoneAndPermanentRowsCarryTheirStamp) {
  Write(Permanent(), Make("W1", "Z1", 1, "Notes", {{2451600, "zone one"}}), true);
  Write(Permanent(), Make("W1", "Z2", 1, "Notes", {{2451600, "zone two"}}), true);
  CAnnotation zone;
  ASSERT_TRUE(Read(Permanent(), CDBKeyID("W1", "Z2", "Well 1 Z2", 1, 1), "Notes", zone));
  EXPECT_EQ(Texts(zone), "zone two");
  CAnnotation both;
  ASSERT_TRUE(Read(Permanent(), CDBKeyID("W1", "Z2", "Well 1", 0, 1), "Notes", both));
  EXPECT_EQ(Texts(both), "zone one,zone two") << "a completion is read by its key alone";

  const Rows stamped = QueryPermanent("SELECT zone_code, field_code, update_source, update_date FROM annotation_text "
                                      "ORDER BY zone_code");
  ASSERT_EQ(stamped.size(), 2u);
  EXPECT_EQ(stamped[0][0], "Z1");
  EXPECT_EQ(stamped[0][1], "NORTH");
  EXPECT_EQ(stamped[0][2], "engineer");
  EXPECT_EQ(stamped[0][3].substr(0, 16), "2024-05-06 07:08");
}

TEST_P(AnnotationTest, DeletingFromTheEndDeletesNothing) {
  Write(DataPool(), Make("W1", "N/A", 0, "Notes", {{1, "a"}}));
  CAnnotTextRec rec(&DataPool(), "");
  rec.SetTableName("annotation_text");
  rec.Open(CRecordset::snapshot);
  rec.MoveNext();
  ASSERT_TRUE(rec.IsEOF());
  rec.DeleteAll();
  EXPECT_EQ(QueryDataPool("SELECT count(*) FROM annotation_text"), (Rows{{"1"}}));
}

VORN_ON_BOTH_DATABASES(AnnotationTest);

}  // namespace
