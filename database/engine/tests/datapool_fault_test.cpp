// A refresh of the Data Pool whose connection is lost while the new identifier rows are being
// stored: on SQLite the connection is closed, on PostgreSQL the server (one of this test's own)
// is stopped. The refresh reports a failure and the Data Pool keeps the copy of the last one.
#include "engine/schema.h"
#include "fault_fixture.h"

namespace {

using vorn::odbc::testing::CScratchDatabase;

class DatapoolRefreshFaultTest : public DataPoolFaultTest {
 protected:
  void SetUp() override {
    DataPoolFaultTest::SetUp();
    permanent_ = std::make_unique<CScratchDatabase>(GetParam());
    CreateSchema(permanent_->Db(), DatabaseRole::Permanent);
    permanent_->RunScript(
        "INSERT INTO well_info VALUES ('P1', 'NORTH', 'Pine 1', NULL, 'PR', 'OIL', NULL);"
        "INSERT INTO interval_info VALUES ('P1', 'Z1', 'NORTH')");
    auto* db = new CPermanentDb;
    permanent_->OpenAnother(*db);
    link_.AddPermanentDB(db);
    dbs_.Add(db);
    ConfigureNewInstallation(link_.GetConfig());
    codes_.Add("NORTH");
    link_.SetFilterCodeList(codes_);
    link_.LoadDescriptions();
  }
  void TearDown() override {
    dbs_.RemoveAll();
    DataPoolFaultTest::TearDown();
  }

  int Refresh(IStatusBox* status) {
    CString column = "field_code";
    return Pool().RefreshDBKeyID(&dbs_, &column, codes_, status);
  }

  std::unique_ptr<CScratchDatabase> permanent_;
  CPermDbArray dbs_;  // the link's, not owned here
  CStringArray codes_;
};

TEST_P(DatapoolRefreshFaultTest, ARefreshThatLosesTheDataPoolHalfWayKeepsTheLastCopy) {
  ASSERT_EQ(Refresh(nullptr), 0);
  const std::string keys = "SELECT database_num, completion_key, zone_code, db_identifier FROM perm_dbkeys ORDER BY 2, 3";
  const std::string curves = "SELECT curve_name, dbndx_type FROM avail_curve_list ORDER BY 1, 2";
  const Rows keysBefore = Query(keys);
  const Rows curvesBefore = Query(curves);
  ASSERT_EQ(keysBefore.size(), 2u);
  permanent_->RunScript("INSERT INTO well_info VALUES ('P2', 'NORTH', 'Pine 2', NULL, 'SI', 'GAS', NULL)");
  // By then the completion rows are stored, uncommitted.
  CTriggerStatusBox box("Adding Interval Records to the Data Pool...", [this] { Cut(); });
  int result = 0;
  try {
    result = Refresh(&box);
  } catch (CException* e) {
    e->Delete();
    result = -1;
  }
  EXPECT_TRUE(box.fired);
  EXPECT_NE(result, 0) << "a refresh that did not happen is never reported as done";
  EXPECT_EQ(Query(keys), keysBefore);
  EXPECT_EQ(Query(curves), curvesBefore);
}

INSTANTIATE_TEST_SUITE_P(Databases, DatapoolRefreshFaultTest, ::testing::ValuesIn(vorn::odbc::testing::AllBackends()),
                         [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); });

}  // namespace
