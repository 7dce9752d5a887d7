#pragma once
// The example database behind a Data Pool of the test's own, with the example's identifiers
// copied in and one user curve "X" (12 monthly points from 01/01/2020) on the first completion.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/messages.h"
#include "curvesheets/add_page_model.h"
#include "curvesheets/sheet_hooks.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "engine/database_link.h"
#include "engine/first_run.h"
#include "general/family_ini.h"
#include "scratch_folder.h"

class DataPoolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("data_pool");
    setenv("ZEB_HOME", (folder_.string() + "/").c_str(), 1);
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, folder_ / "tarn_valley.sqlite");
    ASSERT_TRUE(EnsureDefaultDatabases());
    general::WriteFamilyIni(general::kOdbcSection, general::kPermanentDbConnectKey,
                            SQLiteConnectString((folder_ / "tarn_valley.sqlite").c_str()));
    CDatabaseLink link;
    ASSERT_EQ(link.Connect(nullptr), 0);
    CStringArray fields;
    fields.Add("NORTH");
    fields.Add("SOUTH");
    ASSERT_EQ(link.RefreshDatapool(fields, nullptr, nullptr), 0);
    const CDBKeyIDArray* ids = link.GetDBKeyIDArray();
    identifier_ = ids->GetAt(ids->Find("T-101", "N/A"))->GetIdentifier();
    auto previous = SetCurveDataDialog([](CCurveObj&) { return 1; });
    CString name;
    CAddPageModel add(&link, &name);
    add.Load();
    add.createFor = identifier_;
    add.newName = "X";
    add.points = 12;
    add.x = {true, kMonthly, CDate(2020, 1, 1).JulianValue(), 0};
    add.y = {false, kMonthly, 50, 2};
    add.CopyOrCreate();
    SetCurveDataDialog(previous);
    ASSERT_TRUE(link.IsCurveAvailable("T-101", "N/A", "X"));
    link.Disconnect();
  }
  void TearDown() override { unsetenv("ZEB_HOME"); }

  // The curve "X" of the first completion, with its dates, read through the link (which it
  // connects), drawn in red.
  static CCurveObj ReadExampleCurve(CDatabaseLink& link) {
    CCurveObj curve;
    EXPECT_EQ(link.Connect(nullptr), 0);
    CDBKeyIDArray* ids = link.GetDBKeyIDArray();
    EXPECT_EQ(link.GetCurveData(*ids->GetAt(ids->Find("T-101", "N/A")), "X", curve), 0);
    curve.SetLineColor(RGB(255, 0, 0));
    return curve;
  }

  std::filesystem::path folder_;
  CString identifier_;
  CRecordingMessageSink messages_;
  CScopedMessageSink sink_{&messages_};
};
