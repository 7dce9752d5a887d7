// Writes whose connection is lost half way: on SQLite the connection is closed under the
// write, on PostgreSQL the server (one of this test's own) is stopped. The write reports a
// failure, and the curves stored before read back as they were.
#include "fault_fixture.h"

namespace {

class FaultTest : public DataPoolFaultTest {
 protected:
  void SetUp() override {
    DataPoolFaultTest::SetUp();
    link_.GetConfig().intervalTables = TRUE;
    link_.LoadDescriptions();
  }
  static CCurveObj Monthly(const char* name, int points, double base) {
    CCurveObj curve;
    auto* list = new CURVEPOINT[static_cast<std::size_t>(points)];
    for (int i = 0; i < points; ++i) list[i] = {1, CDate::Increment(Day(2000, 1, 1), 'M', i), base + i};
    curve.SetCurvePtr(points, list);
    curve.SetName(name);
    curve.SetCompletionKey("D1");
    curve.SetXType('J');
    curve.SetXIncrementText("MONTH");
    return curve;
  }
};

TEST_P(FaultTest, AUserCurveReplacedWhenTheConnectionIsLostStaysAsItWas) {
  CCurveObjectArray first;
  first.Add(new CCurveObj(Monthly("PRESSURE", 3, 3000)));
  ASSERT_EQ(Pool().WriteUserDefinedDataToDatabase(first, nullptr), 1);
  const Rows before = Query("SELECT num_points, X_min, X_max, Y_min, Y_max FROM completion_userdef_curves");

  CCurveObjectArray second;
  second.Add(new CCurveObj(Monthly("PRESSURE", 40, 100)));
  // Shown after the old row is deleted, before the new one is sent.
  CTriggerStatusBox box("Saving the PRESSURE Curve...", [this] { Cut(); });
  int result = 1;
  try {
    result = Pool().WriteUserDefinedDataToDatabase(second, &box);
  } catch (CException* e) {
    e->Delete();
    result = -1;
  }
  EXPECT_TRUE(box.fired);
  EXPECT_NE(result, 1) << "a write that did not happen is never reported as done";
  EXPECT_EQ(Query("SELECT num_points, X_min, X_max, Y_min, Y_max FROM completion_userdef_curves"), before);
  EXPECT_EQ(before.size(), 1u);
}

TEST_P(FaultTest, APeriodicCurveMergedWhenTheConnectionIsLostStaysAsItWas) {
  CCurveObjectArray first;
  first.Add(new CCurveObj(Monthly("OIL", 25, 10)));
  ASSERT_EQ(Pool().WriteUserDefinedDataToDatabase(first, nullptr), 1);
  const std::string query = "SELECT prod_date, OIL FROM dp_monthly_production ORDER BY prod_date";
  const Rows before = Query(query);
  ASSERT_EQ(before.size(), 25u);

  CCurveObjectArray second;
  second.Add(new CCurveObj(Monthly("OIL", 20, 500)));
  // Ten rows are changed by then.
  CTriggerStatusBox box("Updated 11 Points for OIL", [this] { Cut(); });
  bool failed = false;
  try {
    failed = Pool().WriteUserDefinedDataToDatabase(second, &box) != 1;
  } catch (CDBException* e) {
    e->Delete();
    failed = true;
  }
  EXPECT_TRUE(box.fired);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Query(query), before);
  EXPECT_EQ(Query("SELECT count(*) FROM completion_pidata_xref"), (Rows{{"1"}}));
}

INSTANTIATE_TEST_SUITE_P(Databases, FaultTest, ::testing::ValuesIn(vorn::odbc::testing::AllBackends()),
                         [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); });

}  // namespace
