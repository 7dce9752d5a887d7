// The committed example database is what the generator makes, and holds what a new user needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/first_run.h"
#include "example_database.h"
#include "odbc_testing/raw_query.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using vorn::odbc::testing::RawQueries;
using vorn::odbc::testing::RawQuery;

std::string Connect(const std::filesystem::path& file) {
  return SQLiteConnectString(file.string().c_str()).str();
}

// Every table in full, in a fixed order.
std::map<std::string, Rows> Contents(const std::filesystem::path& file) {
  const Rows tables = RawQuery(Connect(file), "", "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::vector<std::string> dumps;
  for (const auto& t : tables) dumps.push_back("SELECT * FROM " + t[0] + " ORDER BY rowid");
  const auto results = RawQueries(Connect(file), "", dumps);
  std::map<std::string, Rows> contents;
  for (std::size_t i = 0; i < tables.size(); ++i) contents[tables[i][0]] = results[i];
  return contents;
}

class ExampleDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("vorn_example_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    // A copy: the tests never open the committed file itself.
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, folder_ / "committed.sqlite");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(ExampleDatabaseTest, TheCommittedFileIsWhatTheGeneratorMakes) {
  CString error;
  ASSERT_TRUE(MakeExampleDatabase((folder_ / "made.sqlite").c_str(), &error)) << error.GetString();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "made.sqlite.new"));
  EXPECT_TRUE(Contents(folder_ / "made.sqlite") == Contents(folder_ / "committed.sqlite"))
      << "write the example again: vorn_example_database examples/tarn_valley.sqlite";
}

TEST_F(ExampleDatabaseTest, ItHoldsWellsHistoriesLocationsAndCodesThatAgree) {
  const std::string c = Connect(folder_ / "committed.sqlite");
  EXPECT_EQ(RawQuery(c, "", "SELECT info_value FROM zeb_info WHERE info_id = 'installation'"), (Rows{{"VORN"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*), count(DISTINCT field_code) FROM well_info"), (Rows{{"5", "2"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*) FROM well_info w, well_location l WHERE w.completion_key = "
                            "l.completion_key"),
            (Rows{{"5"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT DISTINCT well_status_code FROM well_info ORDER BY 1"),
            (Rows{{"IN"}, {"PR"}, {"SI"}}));
  // The flags say exactly which curves each well has data of.
  EXPECT_EQ(RawQuery(c, "",
                     "SELECT count(*) FROM completion_pidata_xref x WHERE OIL_flag <> (SELECT count(*) > 0 FROM "
                     "monthly_production p WHERE p.completion_key = x.completion_key AND p.OIL IS NOT NULL) OR "
                     "WATER_INJ_flag <> (SELECT count(*) > 0 FROM monthly_injection i WHERE i.completion_key = "
                     "x.completion_key) OR BHP_flag <> (SELECT count(*) > 0 FROM well_tests t WHERE t.completion_key "
                     "= x.completion_key)"),
            (Rows{{"0"}}));
  // Monthly rows on the first of every month; the shut-in well stops in June 2017.
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*) FROM monthly_production WHERE prod_date NOT LIKE '%-01 00:00:00%'"),
            (Rows{{"0"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT max(prod_date) FROM monthly_production WHERE completion_key = 'T-105'")[0][0].substr(0, 10),
            "2017-06-01");
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*) FROM monthly_injection"), (Rows{{"48"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*) FROM annotation_text WHERE field_code = 'NORTH'"), (Rows{{"2"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT curve_name, num_points FROM completion_userdef_curves"),
            (Rows{{"OIL_RATE_FORECAST", "24"}}));
}

TEST_F(ExampleDatabaseTest, ItHoldsATubingAndACasingCatalogue) {
  const std::string c = Connect(folder_ / "committed.sqlite");
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*), min(SizeOutsideDiameter), max(SizeOutsideDiameter) FROM TUBING"),
            (Rows{{"7", "1.9", "4.5"}}));
  EXPECT_EQ(RawQuery(c, "", "SELECT count(*) FROM CASING WHERE InsideDiameter < SizeOutsideDiameter AND "
                            "DriftDiameter < InsideDiameter AND OutsideDiameter > SizeOutsideDiameter"),
            (Rows{{"4"}}));
}

TEST_F(ExampleDatabaseTest, ItHoldsAnEconomicsDailyTableOfTheProducersLastQuarter) {
  const std::string c = Connect(folder_ / "committed.sqlite");
  EXPECT_EQ(RawQuery(c, "", "SELECT PROPNUM, count(*), min(D_DATE), max(D_DATE) FROM AC_DAILY GROUP BY PROPNUM ORDER BY 1"),
            (Rows{{"T-101", "92", "2019-10-01 00:00:00.000", "2019-12-31 00:00:00.000"},
                  {"T-102", "92", "2019-10-01 00:00:00.000", "2019-12-31 00:00:00.000"},
                  {"T-103", "92", "2019-10-01 00:00:00.000", "2019-12-31 00:00:00.000"}}));
}

}  // namespace
