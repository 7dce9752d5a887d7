// The economics database's daily table read through unixODBC from an SQLite file: the sums of
// the chosen properties by date made running cumulatives, dated as the project counts time;
// property numbers taken line by line, each a bound value, and hostile lines refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/date.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/economics_import.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

class EconomicsImportTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    connect_ = CString("DRIVER=SQLite3;Database=") + PathOf("aries.sqlite").c_str() + ";";
    ASSERT_TRUE(db_.OpenEx(connect_, CDatabase::noOdbcDialog));
    db_.ExecuteSQL("CREATE TABLE AC_DAILY (PROPNUM VARCHAR(32), D_DATE TIMESTAMP, OIL DOUBLE, GAS DOUBLE, WATER DOUBLE)");
    // A1 and B2 share two dates; A1 alone on the third; C3 is not asked for.
    for (const char* row : {"'A1', '2015-01-01 00:00:00.000', 100, 1000, 10", "'B2', '2015-01-01 00:00:00.000', 50, 1000, 0",
                            "'A1', '2015-01-02 00:00:00.000', 100, 2000, 10", "'B2', '2015-01-02 00:00:00.000', 50, 0, 0",
                            "'A1', '2015-01-05 00:00:00.000', 300, 500, 30", "'C3', '2015-01-02 00:00:00.000', 9, 9, 9"}) {
      db_.ExecuteSQL(CString("INSERT INTO AC_DAILY VALUES (") + row + ")");
    }
  }
  void TearDown() override {
    db_.Close();
    ModelTest::TearDown();
  }

  std::vector<CDailyVolumes> Read(const char* text) {
    CStringArray numbers;
    CString refused;
    EXPECT_TRUE(PropertyNumbersOf(text, numbers, refused)) << refused.GetString();
    return ReadDailyVolumes(db_, numbers);
  }

  CString connect_;
  CDatabase db_;
};

TEST_F(EconomicsImportTest, TheChosenPropertiesAreSummedByDateAndMadeRunningCumulatives) {
  // Lines with blanks around them and empty lines between.
  const std::vector<CDailyVolumes> days = Read("  A1 \r\n\r\nB2\r\n");
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].julian, MDYToJulian(1, 1, 2015));
  EXPECT_EQ(days[2].julian, MDYToJulian(1, 5, 2015));
  EXPECT_EQ(days[0].gas, 2000);
  EXPECT_EQ(days[1].oil, 150);
  EXPECT_EQ(days[2].water, 30);

  struct Case {
    const char* what;
    int timeType;
    int volumeType;
    double divisor;
  };
  doc_.SetStartDate(CDate(2014, 12, 1));
  for (const Case& c : {Case{"dates, small units", CVornDoc::kDates, 1, 1000.0},
                        Case{"elapsed days, large units", CVornDoc::kElapsedDays, 0, 1e6}}) {
    SCOPED_TRACE(c.what);
    doc_.SetTimeType(c.timeType);
    doc_.SetVolumeType(c.volumeType);
    const std::vector<CProductionRow> rows = EconomicsRows(days, doc_);
    ASSERT_EQ(rows.size(), 3u);
    const double start = MDYToJulian(12, 1, 2014);
    const double first = c.timeType == CVornDoc::kDates ? MDYToJulian(1, 1, 2015) : MDYToJulian(1, 1, 2015) - start;
    EXPECT_EQ(rows[0].timeValue, first);
    EXPECT_EQ(rows[2].timeValue - rows[0].timeValue, 4);
    // Oil 150, 300, 600; gas 2000, 4000, 4500; water 10, 20, 50.
    EXPECT_DOUBLE_EQ(rows[2][EProductionQuantity::kNp], 600 / c.divisor);
    EXPECT_DOUBLE_EQ(rows[1][EProductionQuantity::kGp], 4000 / c.divisor);
    EXPECT_DOUBLE_EQ(rows[2][EProductionQuantity::kGp], 4500 / c.divisor);
    EXPECT_DOUBLE_EQ(rows[2][EProductionQuantity::kWp], 50 / c.divisor);
    EXPECT_EQ(rows[2][EProductionQuantity::kGi], 0);
    EXPECT_EQ(rows[2][EProductionQuantity::kWi], 0);
  }
}

TEST_F(EconomicsImportTest, PropertyNumbersAreValuesNeverStatementText) {
  // Refused before anything is read.
  for (const char* hostile : {"A1'", "A1\r\n'); DROP TABLE AC_DAILY; --", "A1\"", "A1;B2"}) {
    CStringArray numbers;
    CString refused;
    EXPECT_FALSE(PropertyNumbersOf(hostile, numbers, refused)) << hostile;
    EXPECT_TRUE(numbers.IsEmpty());
    EXPECT_FALSE(refused.IsEmpty());
  }
  // Allowed characters that a statement would read as its own select nothing, as values do.
  EXPECT_TRUE(Read("A1 --").empty());
  EXPECT_TRUE(Read("").empty());
  EXPECT_TRUE(Read("\r\n  \r\n").empty());
  // The table is as it was.
  EXPECT_EQ(Read("A1\nB2\nC3").size(), 3u);
}

}  // namespace
}  // namespace vorn::model::testing
