// Well locations, codes, identifier texts and the cross-reference flags.
#include "engine/config_records.h"
#include "engine/pi_xref_records.h"
#include "engine/well_info_records.h"
#include "engine/well_records.h"
#include "engine_test_support.h"

namespace {

class WellRecordsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RunOnPermanent(
        "INSERT INTO well_info VALUES ('A1', 'NORTH', 'Alder 1', NULL, 'PR', 'OIL', 'HUILE');"
        "INSERT INTO well_info VALUES ('B2', 'NORTH', 'Birch 2', 'Bouleau 2', 'SI', 'GAS', NULL);"
        "INSERT INTO well_info VALUES ('C3', 'SOUTH', 'Cedar 3', NULL, 'XX', 'WINJ', NULL);"
        "INSERT INTO well_location VALUES ('A1', 51.5, -114.1, 51.6, -114.2, 1000, 2000, 1100, 2100);"
        "INSERT INTO well_location VALUES ('C3', 52.5, NULL, 52.6, -115.2, 3000, 4000, 3100, 4100)");
  }
  CWellLocationRec* NewLocations(int localNames) {
    auto* rec = new CWellLocationRec(&Permanent(), "");
    rec->SetTables("well_info", "well_location");
    rec->SetLocalNames(localNames);
    rec->m_strSort = "well_info.completion_key";
    return rec;
  }
  static void AddIds(CDBKeyIDArray& ids, std::initializer_list<const char*> keys) {
    for (const char* key : keys) ids.Add(new CDBKeyID(key, "N/A", CString("id ") + key, 0, 1));
  }
};

TEST_P(WellRecordsTest, EveryIdentifierGetsOneLocationInListOrder) {
  std::unique_ptr<CWellLocationRec> rec(NewLocations(1));
  CStringArray codes;
  codes.Add("NORTH");
  codes.Add("SOUTH");
  rec->m_strFilter = "(well_info.completion_key = well_location.completion_key) AND " +
                     rec->BuildInClause("well_info.field_code", codes);
  rec->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CDBKeyIDArray ids;
  AddIds(ids, {"A0", "A1", "B2", "C3", "D4"});
  CWellLocationArray locations;
  CRecordingStatusBox box;
  rec->MergeLocations(locations, ids, &box);
  ASSERT_EQ(locations.GetSize(), 5);
  const char* types[] = {"??", "HUILE", "??", "WINJ", "??"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(locations.GetAt(i)->GetCompletionKey(), ids[i]->GetCompletionKey());
    EXPECT_EQ(locations.GetAt(i)->GetIdentifier(), ids[i]->GetIdentifier());
    EXPECT_EQ(locations.GetAt(i)->GetWellTypeCode(), types[i]) << i;
  }
  EXPECT_EQ(locations.GetAt(3)->GetPosition(CWellLocation::SurfLong), 0) << "a null position stays 0";
  EXPECT_EQ(locations.GetAt(3)->GetPosition(CWellLocation::BhY), 4100);
  EXPECT_EQ(locations.GetAt(1)->GetWellStatusCode(), "PR");
  EXPECT_TRUE(box.lines.empty()) << "progress shows every tenth location";

  std::unique_ptr<CWellLocationRec> perKey(NewLocations(0));
  perKey->m_strFilter = "(well_info.completion_key = well_location.completion_key) AND well_info.completion_key = ?";
  perKey->SetParamCount(1);
  perKey->SetCompletionKeyParam("C3");
  perKey->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CDBKeyIDArray few;
  AddIds(few, {"C3", "A1", "B2"});
  CWellLocationArray found;
  perKey->ReadLocationsPerKey(found, few, nullptr);
  ASSERT_EQ(found.GetSize(), 3);
  EXPECT_EQ(found.GetAt(0)->GetPosition(CWellLocation::SurfX), 3000);
  EXPECT_EQ(found.GetAt(1)->GetWellTypeCode(), "OIL") << "without local names the type code itself";
  EXPECT_EQ(found.GetAt(2)->GetWellTypeCode(), "??");
}

TEST_P(WellRecordsTest, ProgressShowsAfterEveryTenthLocation) {
  std::string script;
  for (int i = 0; i < 25; ++i) {
    script += FormatString("INSERT INTO well_info VALUES ('K%02d', 'EAST', 'K', NULL, 'PR', 'OIL', NULL);", i).str();
    script += FormatString("INSERT INTO well_location (completion_key, surf_lat) VALUES ('K%02d', %d);", i, i).str();
  }
  RunOnPermanent(script);
  std::unique_ptr<CWellLocationRec> rec(NewLocations(1));
  rec->m_strFilter = "(well_info.completion_key = well_location.completion_key) AND well_info.field_code = 'EAST'";
  rec->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CDBKeyIDArray ids;
  for (int i = 0; i < 25; ++i) ids.Add(new CDBKeyID(FormatString("K%02d", i), "N/A", "", 0, 1));
  CWellLocationArray locations;
  CRecordingStatusBox box;
  rec->MergeLocations(locations, ids, &box);
  ASSERT_EQ(box.lines.size(), 2u);
  EXPECT_EQ(box.lines[0].second, "Processed 10 locations out of 25...");
  EXPECT_EQ(box.lines[1].second, "Processed 20 locations out of 25...");
}

TEST_P(WellRecordsTest, StatusCodesInUseAndTheirNames) {
  CWellStatusRec inUse(&Permanent(), "");
  inUse.SetTableName("well_info");
  inUse.m_strSort = "well_status_code";
  inUse.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CStringArray codes;
  inUse.AddCodes(codes);
  ASSERT_EQ(codes.GetSize(), 3);

  CWellStatusRec named(&DataPool(), "");
  named.SetTableName("well_status");
  named.SetFieldCount(2);
  named.m_strFilter = named.BuildInClause("well_status_code", codes);
  named.m_strSort = "well_status_code";
  named.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CStringArray names;
  named.AddNames(names);
  ASSERT_EQ(names.GetSize(), 2) << "XX has no name";
  EXPECT_EQ(names[0], "Producing");

  CWellStatusArray list;
  list.Add(new CWellStatus("PR", "Producing"));
  EXPECT_EQ(list.GetStatusName("PR"), "Producing");
  EXPECT_EQ(list.GetStatusName("pr"), "Undefined Status Name");
  CWellTypeArray types;
  EXPECT_EQ(types.GetTypeName("OIL"), "Undefined Type Name");
}

TEST_P(WellRecordsTest, IdentifierTextsAreBuiltFromTheirParts) {
  CCompletionKeyIdentifierRec rec(&Permanent(), "");
  rec.SetTableName("well_info");
  rec.m_strExtraColumns = "well_info.well_status_code,well_info.well_type_code,well_info.field_code,"
                          "field_info.field_name,field_info.local_field_name";
  rec.m_strFrom = "well_info, field_info";
  rec.m_strKeyColumn = "field_code";
  rec.m_KeyValues.Add("NORTH");
  rec.m_strExtraCondition = "(well_info.field_code=field_info.field_code)";
  rec.m_strSort = "well_info.completion_key ASC";
  rec.PrepareColumns(1);
  EXPECT_EQ(rec.m_nFields, 8u);
  RunOnPermanent("INSERT INTO field_info (field_code, field_name, local_field_name) VALUES ('NORTH', 'North Field', ' ')");
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CWellStatusArray statuses;
  statuses.Add(new CWellStatus("PR", "Producing"));
  statuses.Add(new CWellStatus("SI", "Shut In"));
  CWellTypeArray types;
  types.Add(new CWellType("OIL", "Oil Well"));
  CWordArray kinds, local;
  for (WORD k : {2, 3, 4, 1}) kinds.Add(k);
  for (WORD l : {0, 0, 0, 1}) local.Add(l);
  const int useLocal = 1;
  CString text;
  rec.BuildIdentifierText(text, kinds, local, &useLocal, statuses, types);
  EXPECT_EQ(text, "Alder 1|Producing|Oil Well|North Field") << "a blank local name falls back to the name";
  rec.MoveNext();
  rec.BuildIdentifierText(text, kinds, local, &useLocal, statuses, types);
  EXPECT_EQ(text, "Bouleau 2|Shut In|Undefined Type Name|North Field");

  CWordArray noParts;
  rec.BuildIdentifierText(text, noParts, noParts, &useLocal, statuses, types);
  EXPECT_EQ(text, "B2");

  // Blank parts add nothing, but their separators stay; long texts are cut at 80.
  rec.m_ExtraValues.SetAt(2, " ");
  CWordArray plain;
  plain.Add(0);
  plain.Add(0);
  CWordArray flags;
  flags.Add(0);
  flags.Add(0);
  rec.m_ExtraValues.SetAt(0, " ");
  rec.m_ExtraValues.SetAt(1, CString('x', 100));
  rec.BuildIdentifierText(text, plain, flags, &useLocal, statuses, types);
  EXPECT_EQ(text, "|" + CString('x', 79));

  CCompletionKeyIdentifierRec pieces(&Permanent(), "");
  pieces.m_strExtraColumns = "a,,b";
  pieces.PrepareColumns(0);
  ASSERT_EQ(pieces.m_ExtraColumnNames.GetSize(), 2);
  EXPECT_EQ(pieces.m_ExtraColumnNames[1], "b");
  pieces.m_strExtraColumns = "a";
  pieces.PrepareColumns(0);
  EXPECT_EQ(pieces.m_ExtraColumnNames.GetSize(), 0);
}

TEST_P(WellRecordsTest, CrossReferenceFlagsAreReadSetAndSummed) {
  CPeriodicTableInfoArray infos;
  CStringArray flags;
  {
    CPeriodicTableInfoRec rec(&DataPool(), "");
    rec.m_strSort = "data_col_name ASC";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rec.IsEOF(); rec.MoveNext()) {
      infos.Add(new CPeriodicTableInfo(rec));
      flags.Add(rec.m_strDataColumn + "_flag");
    }
  }
  // The engine's write of curves: a new row for W1, then an edit of it.
  CPIDataXRefRec writer(&flags, &infos, 0, &DataPool(), "");
  writer.SetTableName("completion_pidata_xref");
  writer.m_strFilter = "completion_key = ?";
  writer.SetCompletionKeyParam("W1");
  writer.Open(CRecordset::snapshot);
  ASSERT_TRUE(writer.IsEOF());
  writer.AddNew();
  writer.ClearFlags();
  writer.m_strCompletionKey = "W1";
  writer.SetCurveFlag("OIL", 1);
  writer.SetCurveFlag("GOR", 1);  // calculated: no flag column
  writer.SetFieldDirty(nullptr);
  writer.Update();
  writer.Requery();
  ASSERT_FALSE(writer.IsEOF());
  writer.Edit();
  writer.SetCurveFlag("BHP", 1);
  writer.Update();
  RunOnDataPool("INSERT INTO completion_pidata_xref (completion_key) VALUES ('W2')");

  CPIDataXRefRec reader(&flags, &infos, 0, &DataPool(), "");
  reader.SetTableName("completion_pidata_xref");
  reader.m_strFilter = "completion_key = ?";
  reader.SetCompletionKeyParam("W1");
  reader.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CCurveNameArray names;
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("W1", "N/A", "", 0, 0));
  ids.Add(new CDBKeyID("W2", "N/A", "", 0, 0));
  ids.Add(new CDBKeyID("W3", "N/A", "", 0, 1));
  reader.AddFlaggedCurvesForKeys(names, ids, 0, -1);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0]->GetName(), "BHP");
  EXPECT_EQ(names[0]->GetType(), 'W');
  EXPECT_EQ(names[1]->GetName(), "OIL");
  EXPECT_EQ(names[1]->GetDescription(), "Oil Production (bbl)");

  CSumXRefRec sum(&flags, &infos, 0, &DataPool(), "");
  sum.SetTableName("completion_pidata_xref");
  sum.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CCurveNameArray any;
  sum.AddFlaggedCurves(any, 0);
  EXPECT_EQ(any.GetSize(), 2);

  CPIDataXRefRec interval(&flags, &infos, 1, &DataPool(), "");
  EXPECT_EQ(interval.m_FlagColumns.GetSize(), 2) << "only the interval curves";

  CPIDataXRefOneCurveRec one("OIL", &DataPool(), "");
  one.SetTableName("completion_pidata_xref");
  one.m_strFilter = "completion_key = ?";
  one.SetCompletionKeyParam("W1");
  one.Open(CRecordset::snapshot);
  one.Edit();
  one.SetFlagValue(0);
  one.Update();
  EXPECT_EQ(QueryDataPool("SELECT completion_key, OIL_flag, BHP_flag FROM completion_pidata_xref ORDER BY 1"),
            (Rows{{"W1", "0", "1"}, {"W2", "0", "0"}}));
}

VORN_ON_BOTH_DATABASES(WellRecordsTest);

}  // namespace
