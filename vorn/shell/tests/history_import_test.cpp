// The production history import through the real link, over a Data Pool of the first run and
// the example permanent database (a copy): what lands in the records, the start date moving
// back to the production start, and the link given up when the connection fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/profile.h"
#include "dates/date.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "engine/first_run.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/production.h"
#include "curve_rows.h"
#include "dataobjects/curve_array.h"
#include "engine/schema.h"
#include "model/dataentry/production_import.h"
#include "odbc/sql_text.h"
#include "odbc_testing/dedicated_postgres.h"
#include "odbc_testing/raw_query.h"
#include "scratch_folder.h"
#include "shell/imports/history_import.h"
#include "shell/app/vorn_app.h"

namespace vorn::shell {
namespace {

// Monthly totals of the wells as the example database holds them, by "yyyy-mm".
using Monthly = std::map<std::string, double>;

class HistoryImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("vorn_history_import");
    if (const char* old = std::getenv("ZEB_HOME")) savedHome_ = old;
    setenv("ZEB_HOME", folder_.c_str(), 1);
    SetApplicationProfilePath("");
    permanent_ = folder_ / "permanent.sqlite";
    std::filesystem::copy_file(std::string(VORN_EXAMPLES) + "/tarn_valley.sqlite", permanent_);
    CString error;
    ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.GetString();
  }
  void TearDown() override {
    link_.reset();
    if (savedHome_.empty()) {
      unsetenv("ZEB_HOME");
    } else {
      setenv("ZEB_HOME", savedHome_.c_str(), 1);
    }
    std::filesystem::remove_all(folder_);
  }

  // The link connected, the Data Pool holding the example's wells of both fields.
  void ConnectLink() {
    link_ = std::make_unique<CDatabaseLink>();
    ASSERT_EQ(link_->Connect(nullptr), 0) << messages_.LastText().GetString();
    CStringArray fields;
    fields.Add("NORTH");
    fields.Add("SOUTH");
    ASSERT_EQ(link_->RefreshDatapool(fields, nullptr, nullptr), 0) << messages_.LastText().GetString();
  }

  void Wells(CDBKeyIDArray& ids, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      const CDBKeyID* id = link_->GetDBKeyIDObj(key, "N/A");
      EXPECT_NE(id, nullptr) << key;
      if (id) ids.Add(new CDBKeyID(*id));
    }
  }

  // The project: one case, dates from the start given.
  CVornCase& NewProject(int reservoirType, int volumeType, const CDate& start) {
    project_.SetReservoirType(reservoirType);
    project_.SetVolumeType(volumeType);
    project_.SetTimeType(CVornDoc::kDates);
    project_.SetStartDate(start);
    project_.AddCase(new CVornCase("Case 1"));
    return *project_.GetCase(0);
  }

  Monthly Totals(const std::string& table, const std::string& dateColumn, const std::string& column,
                 const std::string& keys) const {
    Monthly totals;
    const std::string connect = SQLiteConnectString(permanent_.string().c_str()).str();
    for (const auto& row : vorn::odbc::testing::RawQuery(
             connect, "",
             "SELECT substr(" + dateColumn + ", 1, 7), SUM(" + column + ") FROM " + table +
                 " WHERE completion_key IN (" + keys + ") GROUP BY substr(" + dateColumn + ", 1, 7)")) {
      totals[row[0]] = std::atof(row[1].c_str());
    }
    return totals;
  }

  // The cumulative of the totals through the month of record r (r from 1, month 1 the
  // production start's month, January 2015), divided.
  static double CumulativeThrough(const Monthly& totals, int record, double divisor) {
    double sum = 0.0;
    for (int m = 0; m < record; ++m) {
      char month[32];
      std::snprintf(month, sizeof month, "%04d-%02d", 2015 + m / 12, m % 12 + 1);
      const auto found = totals.find(month);
      if (found != totals.end()) sum += found->second;
    }
    return sum / divisor;
  }

  static std::string DateOf(const CVornDoc& project, const CProduction& record) {
    CString text;
    CDate::FmtMMsDDsYYYY(project.GetStartDate()->JulianValue() + record.GetTime(), text);
    return text.str();
  }

  std::filesystem::path folder_;
  std::filesystem::path permanent_;
  std::string savedHome_;
  CRecordingMessageSink messages_;
  CScopedMessageSink sink_{&messages_};
  CVornDoc project_;
  vorn::model::CScopedProjectDoc current_{&project_};
  std::unique_ptr<CDatabaseLink> link_;
};

TEST_F(HistoryImportTest, BlackOilWellsOfTheExampleDatabaseLandMonthByMonthAndMoveTheStartDateBack) {
  ASSERT_NO_FATAL_FAILURE(ConnectLink());
  CVornCase& vornCase = NewProject(CVornDoc::kBlackOil, 1, CDate(2015, 3, 1));
  CDBKeyIDArray wells;
  Wells(wells, {"T-101", "T-102", "T-104"});
  ASSERT_EQ(ImportProductionHistory(vornCase, *link_, wells), 1) << messages_.LastText().GetString();

  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.Find("start date of 03/01/2015 is later than production start date of 01/01/2015"), -1)
      << messages_.Messages()[0].text.GetString();
  EXPECT_EQ(project_.GetStartDate()->JulianValue(), CDate(2015, 1, 1).JulianValue());

  const std::string keys = "'T-101', 'T-102', 'T-104'";
  const Monthly oil = Totals("monthly_production", "prod_date", "OIL", keys);
  const Monthly gas = Totals("monthly_production", "prod_date", "GAS", keys);
  const Monthly water = Totals("monthly_production", "prod_date", "WATER", keys);
  const Monthly injected = Totals("monthly_injection", "inj_date", "WATER_INJ", keys);
  const CProductionArray& history = vornCase.GetProductionArray();
  // Five years of months and the start record.
  ASSERT_EQ(history.GetCount(), 61);
  EXPECT_EQ(history.GetAt(0)->GetTime(), 0);
  EXPECT_EQ(history.GetAt(0)->GetNp(), 0);
  for (int r : {1, 2, 6, 7, 12, 13, 14, 60}) {
    SCOPED_TRACE("record " + std::to_string(r));
    const CProduction& record = *history.GetAt(r);
    // Thousands: MSTB and MMscf.
    EXPECT_NEAR(record.GetNp(), CumulativeThrough(oil, r, 1000), 1e-9);
    EXPECT_NEAR(record.GetGp(), CumulativeThrough(gas, r, 1000), 1e-9);
    EXPECT_NEAR(record.GetWp(), CumulativeThrough(water, r, 1000), 1e-9);
    EXPECT_NEAR(record.GetWi(), CumulativeThrough(injected, r, 1000), 1e-9);
    EXPECT_EQ(record.GetGi(), 0);
  }
  EXPECT_EQ(DateOf(project_, *history.GetAt(1)), "02/01/2015");
  EXPECT_EQ(DateOf(project_, *history.GetAt(12)), "01/01/2016");
  EXPECT_EQ(DateOf(project_, *history.GetAt(60)), "01/01/2020");
  EXPECT_EQ(vornCase.GetRecalculationFlag(), 1);
}

TEST_F(HistoryImportTest, DryGasDividesByMillionsAndLeavesALaterStartDateAlone) {
  ASSERT_NO_FATAL_FAILURE(ConnectLink());
  CVornCase& vornCase = NewProject(CVornDoc::kDryGas, 0, CDate(2014, 12, 1));
  CDBKeyIDArray wells;
  Wells(wells, {"T-103"});
  ASSERT_EQ(ImportProductionHistory(vornCase, *link_, wells), 1) << messages_.LastText().GetString();
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText().GetString();
  EXPECT_EQ(project_.GetStartDate()->JulianValue(), CDate(2014, 12, 1).JulianValue());
  const Monthly gas = Totals("monthly_production", "prod_date", "GAS", "'T-103'");
  const CProductionArray& history = vornCase.GetProductionArray();
  ASSERT_EQ(history.GetCount(), 61);
  EXPECT_NEAR(history.GetAt(60)->GetGp(), CumulativeThrough(gas, 60, 1e6), 1e-12);
  // No oil is read for dry gas, though the well made condensate.
  EXPECT_EQ(history.GetAt(60)->GetNp(), 0);
  EXPECT_EQ(DateOf(project_, *history.GetAt(1)), "02/01/2015");
}

TEST_F(HistoryImportTest, NoWellsOrWellsWithoutProductionChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectLink());
  CVornCase& vornCase = NewProject(CVornDoc::kBlackOil, 1, CDate(2016, 1, 1));
  auto* kept = new CProduction;
  kept->SetGp(7);
  vornCase.GetProductionArray().Add(kept);
  project_.SetModifiedFlag(FALSE);
  CDBKeyIDArray none;
  EXPECT_EQ(ImportProductionHistory(vornCase, *link_, none), 0);
  EXPECT_TRUE(messages_.Messages().empty());
  // A well of the Data Pool's own, with no curve at all.
  CDBKeyIDArray empty;
  const CDBKeyID* added = link_->AddDBKeyID("X-1", "N/A", "Empty 1", 0);
  ASSERT_NE(added, nullptr) << messages_.LastText().GetString();
  empty.Add(new CDBKeyID(*added));
  EXPECT_EQ(ImportProductionHistory(vornCase, *link_, empty), 0);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text.Find("No production data could be read"), 0);
  ASSERT_EQ(vornCase.GetProductionArray().GetCount(), 1);
  EXPECT_EQ(vornCase.GetProductionArray().GetAt(0)->GetGp(), 7);
  EXPECT_FALSE(project_.IsModified());
  EXPECT_EQ(project_.GetStartDate()->JulianValue(), CDate(2016, 1, 1).JulianValue());
}

// A Data Pool on a PostgreSQL server of the test's own, holding the production of one well of
// its own, as a first run makes it.
class HistoryImportServerTest : public HistoryImportTest {
 protected:
  void SetUp() override {
    HistoryImportTest::SetUp();
    try {
      server_ = std::make_unique<vorn::odbc::testing::CDedicatedPostgres>();
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    CDatabase setup;
    setup.OpenEx(server_->ConnectString().c_str(), CDatabase::noOdbcDialog);
    CreateSchema(setup, DatabaseRole::DataPool);
    for (const CString& statement : vorn::odbc::SplitStatements(FirstRunRowsScript().str())) setup.ExecuteSQL(statement);
    setup.Close();
    const CString ini = GetFamilyIniPath();
    ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", "DB0Connect", server_->ConnectString().c_str(), ini));
    ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", "NumPermanentDBs", "0", ini));
    link_ = std::make_unique<CDatabaseLink>();
    ASSERT_EQ(link_->Connect(nullptr), 0) << messages_.LastText().GetString();
    const CDBKeyID* id = link_->AddDBKeyID("D-1", "N/A", "Dune 1", 0);
    ASSERT_NE(id, nullptr) << messages_.LastText().GetString();
    well_.Add(new CDBKeyID(*id));
    CCurveObjectArray curves;
    for (const char* name : {"OIL", "GAS"}) {
      curves.Add(new CCurveObj(vorn::testing::MonthlyCurve(
          name, "D-1", "N/A", 0, {{CDate(2015, 1, 1).JulianValue(), 100}, {CDate(2015, 2, 1).JulianValue(), 200}})));
    }
    ASSERT_EQ(link_->WriteCurveDataToDP(curves, nullptr), 0) << messages_.LastText().GetString();
  }
  void TearDown() override {
    link_.reset();
    server_.reset();
    HistoryImportTest::TearDown();
  }

  std::unique_ptr<vorn::odbc::testing::CDedicatedPostgres> server_;
  CDBKeyIDArray well_;
};

TEST_F(HistoryImportServerTest, TheServerStoppedDuringTheImportIsReportedAndTheHistoryIsUnchanged) {
  CVornCase& vornCase = NewProject(CVornDoc::kBlackOil, 1, CDate(2015, 6, 1));
  auto* kept = new CProduction;
  kept->SetGp(7);
  vornCase.GetProductionArray().Add(kept);
  project_.SetModifiedFlag(FALSE);
  messages_.Clear();

  // The oil is read whole; the server goes down before the gas.
  int reads = 0;
  std::vector<int> results;
  const vorn::model::HistoryCurveReader read = [&](const CString& name, CCurveObjectArray& curves) {
    if (++reads == 3) server_->Stop();
    results.push_back(link_->GetCurveData(well_, name, curves, nullptr));
    return results.back();
  };
  EXPECT_EQ(vorn::model::ImportProductionCurves(project_, vornCase, read), vorn::model::EHistoryImport::kReadFailed);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[1], 0) << "the oil came";
  EXPECT_LT(results[2], -1) << "a lost server is a failed read, not a missing curve";
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_FALSE(messages_.Messages()[0].text.IsEmpty());
  ASSERT_EQ(vornCase.GetProductionArray().GetCount(), 1);
  EXPECT_EQ(vornCase.GetProductionArray().GetAt(0)->GetGp(), 7);
  EXPECT_FALSE(project_.IsModified());
  EXPECT_EQ(project_.GetStartDate()->JulianValue(), CDate(2015, 6, 1).JulianValue()) << "no start date moved";
}

TEST_F(HistoryImportServerTest, AServerDownAtTheImportFreesTheLinkAndTheNextImportConnectsAgain) {
  // (Through the shell's import: a failed read gives the link up; the history is kept.)
  CVornCase& vornCase = NewProject(CVornDoc::kBlackOil, 1, CDate(2015, 6, 1));
  server_->Stop();
  EXPECT_EQ(ImportProductionHistory(vornCase, *link_, well_), 0);
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), 0);
  server_->Start();
  CDatabaseLink again;
  ASSERT_EQ(again.Connect(nullptr), 0) << messages_.LastText().GetString();
  EXPECT_EQ(ImportProductionHistory(vornCase, again, well_), 1) << messages_.LastText().GetString();
  ASSERT_EQ(vornCase.GetProductionArray().GetCount(), 3);
  EXPECT_DOUBLE_EQ(vornCase.GetProductionArray().GetAt(2)->GetNp(), 0.3);
}

}  // namespace
}  // namespace vorn::shell
