// Earliest and latest dates, production and injection histories, and the scans of a database
// for identifiers, curve names and dated texts.
#include "dataobjects/date_text_obj.h"
#include "dataobjects/pi_history.h"
#include "engine_fixture.h"

namespace {

class DatesHistoryTest : public EngineLinkTest {
 protected:
  void SetUp() override {
    EngineLinkTest::SetUp();
    RunOnPermanent(
        "INSERT INTO monthly_production (completion_key, prod_date, field_code, OIL) VALUES ('P1', '" +
        Stamp(2003, 3, 15) + "', 'NORTH', 1);"
        "INSERT INTO monthly_production (completion_key, prod_date, field_code, OIL) VALUES ('P2', '" +
        Stamp(2003, 7, 20) + "', 'SOUTH', 2);"
        "INSERT INTO monthly_production (completion_key, prod_date, field_code, OIL) VALUES ('P3', '" +
        Stamp(1990, 1, 5) + "', 'WEST', 3)");
  }
  static void AddHistory(CPIWellArray& wells, const CDBKeyID& id) {
    auto* well = new CPIHistory;
    well->Set(id.GetCompletionKey(), id.GetZoneCode(), id.GetIdentifier(), new CPIDataArray);
    wells.Add(well);
  }
  static Rows Records(const CPIHistory& well) {
    Rows rows;
    const CPIDataArray& data = *well.GetDataArray();
    for (int i = 0; i < data.GetSize(); ++i) {
      CString date;
      data.GetAt(i)->GetDate().FmtMMsDDsYYYY(date);
      std::vector<std::string> row{date.str()};
      for (int v = 0; v < CPIData::kValues; ++v) {
        const double value = data.GetAt(i)->GetValue(v);
        row.push_back(value == vorn::kNoValue ? "-" : std::to_string(static_cast<int>(value)));
      }
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_P(DatesHistoryTest, DatesInTheMiddleOfAMonthGiveTheFirstOfIt) {
  double earliest = DBL_MAX, latest = 0;
  CStringArray codes;
  codes.Add("NORTH");
  codes.Add("SOUTH");
  codes.Add("EAST");
  EXPECT_TRUE(Perm().GetMinMaxDate("OIL", 0, earliest, latest, codes));
  EXPECT_EQ(earliest, Day(2003, 3, 1));
  EXPECT_EQ(latest, Day(2003, 7, 1)) << "one query per filter code, merged; WEST is not active";
  CStringArray none;
  double e2 = DBL_MAX, l2 = 0;
  EXPECT_FALSE(Perm().GetMinMaxDate("OIL", 0, e2, l2, none));
  EXPECT_FALSE(Perm().GetMinMaxDate("NO_SUCH", 0, e2, l2, codes));

  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  ids.Add(new CDBKeyID(Completion("P2", 1)));
  ids.Add(new CDBKeyID(Completion("D1", 2)));
  int keyType = 0, databaseNum = 1, processed = 0, total = 3;
  char type = 'P';
  CRecordingStatusBox box;
  double first = 0, last = 0;
  EXPECT_TRUE(Perm().GetMinMaxDate(ids, keyType, type, first, last, databaseNum, processed, total, &box));
  EXPECT_EQ(first, Day(2003, 3, 1));
  EXPECT_EQ(last, Day(2003, 7, 1));
  EXPECT_EQ(processed, 2);
  ASSERT_EQ(ids.GetSize(), 1) << "this database's identifiers are consumed";
  EXPECT_EQ(box.lines.back().second, "Processed 2 records out of 3.");
  char text = 'T';
  EXPECT_FALSE(Perm().GetMinMaxDate(ids, keyType, text, first, last, databaseNum, processed, total, nullptr));
}

TEST_P(DatesHistoryTest, HistoriesOfTwoWellsMergeMonthByMonthWithTheirOwnGaps) {
  // D1: production in January and April 2001, injection in June and July; D2 in February 2002,
  // months after D1's last row. Each group of each well fills only the months between its own
  // rows: no filler before a group's first row.
  RunOnDataPool(
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2001, 1, 1) + "', 100, 200, NULL);"
      "INSERT INTO dp_monthly_production VALUES ('D1', '" + Stamp(2001, 4, 1) + "', 130, 260, 30);"
      "INSERT INTO dp_monthly_injection VALUES ('D1', '" + Stamp(2001, 6, 1) + "', 600, 60);"
      "INSERT INTO dp_monthly_injection VALUES ('D1', '" + Stamp(2001, 7, 1) + "', 700, NULL);"
      "INSERT INTO dp_monthly_production VALUES ('D2', '" + Stamp(2002, 2, 1) + "', 2800, 0, 0);"
      "INSERT INTO dp_monthly_injection VALUES ('D2', '" + Stamp(2002, 2, 1) + "', 280, 28)");
  CDBKeyIDArray ids;
  link_.GetDBKeyIDsFull(&ids);
  CPIWellArray wells;
  AddHistory(wells, Completion("D1", 0));
  AddHistory(wells, Completion("D2", 0));
  AddHistory(wells, Completion("NOBODY", 0));
  CStringArray names;
  for (const char* name : {"OIL", "GAS", "WATER", "WATER_INJ", "GAS_INJ"}) names.Add(name);
  CRecordingStatusBox box;
  ASSERT_EQ(Pool().GetPIWellHistoryData(ids, wells, names, 0, &box), 0);
  EXPECT_EQ(Records(*wells.GetAt(0)), (Rows{{"01/01/2001", "100", "200", "-", "-", "-"},
                                            {"02/01/2001", "-", "-", "-", "-", "-"},
                                            {"03/01/2001", "-", "-", "-", "-", "-"},
                                            {"04/01/2001", "130", "260", "30", "-", "-"},
                                            {"06/01/2001", "-", "-", "-", "600", "60"},
                                            {"07/01/2001", "-", "-", "-", "700", "-"}}));
  EXPECT_EQ(Records(*wells.GetAt(1)), (Rows{{"02/01/2002", "2800", "0", "0", "280", "28"}}))
      << "a production and an injection row of one month make one record";
  EXPECT_EQ(wells.GetAt(2)->GetDataArray()->GetSize(), 0);
  EXPECT_EQ(box.lines.back().second, " ");

  // Daily rates: February 2002 has 28 days.
  CPIWellArray daily;
  AddHistory(daily, Completion("D2", 0));
  ASSERT_EQ(Pool().GetPIWellHistoryData(ids, daily, names, 1, nullptr), 0);
  EXPECT_EQ(Records(*daily.GetAt(0)), (Rows{{"02/01/2002", "100", "0", "0", "10", "1"}}));

  CStringArray four;
  for (int i = 0; i < 4; ++i) four.Add(names[i]);
  CPIWellArray untouched;
  AddHistory(untouched, Completion("D1", 0));
  EXPECT_EQ(Pool().GetPIWellHistoryData(ids, untouched, four, 0, nullptr), 0);
  EXPECT_EQ(untouched.GetAt(0)->GetDataArray()->GetSize(), 0);

  CRecordingStatusBox cancelling;
  cancelling.cancelAfterAsks = 0;
  CPIWellArray cancelled;
  AddHistory(cancelled, Completion("D1", 0));
  EXPECT_EQ(Pool().GetPIWellHistoryData(ids, cancelled, names, 0, &cancelling), -3);
  EXPECT_EQ(cancelled.GetAt(0)->GetDataArray()->GetSize(), 0);
}

TEST_P(DatesHistoryTest, ScansFindTheIdentifiersAndCurvesWithData) {
  RunOnDataPool(
      "INSERT INTO completion_userdef_curves (completion_key, curve_name, num_points) VALUES ('D2', 'PRESSURE', 0);"
      "INSERT INTO completion_userdef_curves (completion_key, curve_name, num_points) VALUES ('P1', 'PRESSURE', 0);"
      "INSERT INTO interval_userdef_curves (completion_key, zone_code, curve_name, num_points) VALUES "
      "('D1', 'Z1', 'PRESSURE', 0);"
      "INSERT INTO completion_pidata_xref (completion_key, OIL_flag) VALUES ('D1', 1)");
  RunOnPermanent(
      "INSERT INTO completion_pidata_xref (completion_key, field_code, OIL_flag) VALUES ('P1', 'NORTH', 1);"
      "INSERT INTO completion_pidata_xref (completion_key, field_code, OIL_flag) VALUES ('P2', 'WEST', 1);"
      "INSERT INTO completion_userdef_curves (completion_key, curve_name, num_points, field_code) VALUES "
      "('P2', 'SKIN', 0, 'SOUTH')");
  auto keys = [](const CDBKeyIDArray& ids) {
    std::string text;
    for (int i = 0; i < ids.GetSize(); ++i) {
      text += ids[i]->GetCompletionKey().str() + "/" + ids[i]->GetZoneCode().str() + "@" +
              std::to_string(ids[i]->GetDatabaseNum()) + " ";
    }
    return text;
  };
  CDBKeyIDArray pressure;
  Pool().GetDBKeyIDsForGivenCurve(pressure, "PRESSURE", 2);
  EXPECT_EQ(keys(pressure), "D2/N/A@0 P1/N/A@1 D1/Z1@0 ");
  CDBKeyIDArray oil;
  Perm().GetDBKeyIDsForGivenCurve(oil, "OIL", 0);
  Pool().GetDBKeyIDsForGivenCurve(oil, "OIL", 0);
  Pool().GetDBKeyIDsForGivenCurve(oil, "GOR", 0);
  EXPECT_EQ(keys(oil), "P1/N/A@1 D1/N/A@0 ") << "P2's field is not active; GOR is calculated";

  CCurveNameArray names;
  CStringArray codes;
  codes.Add("SOUTH");
  Perm().GetAvailableCurveNames(names, codes);
  Pool().GetAvailableCurveNames(names, codes);
  std::string listed;
  for (int i = 0; i < names.GetSize(); ++i) {
    listed += names[i]->GetName().str() + ":" + std::to_string(names[i]->GetDBNdxType()) + " ";
  }
  EXPECT_EQ(listed, "SKIN:1 OIL:0 PRESSURE:0 PRESSURE:0 ") << "the permanent rows of the given filter codes only";

  RunOnDataPool("INSERT INTO dp_well_tests VALUES ('D1', '" + Stamp(2002, 5, 6) + "', 2500, 'first');"
                "INSERT INTO dp_well_tests VALUES ('D1', '" + Stamp(2002, 8, 9) + "', NULL, 'second')");
  CDBKeyID d1 = Completion("D1", 0);
  CCurveName remark("TEST_REMARK", 'X', "", 0, 0);
  CDateTextObj texts;
  ASSERT_EQ(Pool().GetDateTextData(d1, remark, texts, nullptr), 1);
  ASSERT_EQ(texts.GetCount(), 2);
  EXPECT_EQ(texts.GetDate(1), Day(2002, 8, 9));
  EXPECT_EQ(texts.GetText(1), "second");
  CCurveName bhp("BHP", 'W', "", 0, 0);
  EXPECT_EQ(Pool().GetDateTextData(d1, bhp, texts, nullptr), 0) << "not a text curve";
}

VORN_ON_BOTH_DATABASES(DatesHistoryTest);

}  // namespace
