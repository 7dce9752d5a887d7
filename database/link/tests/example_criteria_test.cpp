// Criteria over the example database (a copy of examples/tarn_valley.sqlite as the permanent
// database of a first run's Data Pool): the wells each selects, local well names included.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/messages.h"
#include "core/profile.h"
#include "engine/database_link.h"
#include "engine/first_run.h"
#include "link_test_support.h"
#include "typed_criteria.h"

namespace {

TEST(ExampleDatabaseCriteria, EachCriterionSelectsItsWells) {
  ScopedSettingsFolder settings;
  CRecordingMessageSink messages;
  CScopedMessageSink sink(&messages);
  CString error;
  ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.GetString();
  const std::filesystem::path copy = std::filesystem::path(settings.Path()) / "tarn_valley.sqlite";
  std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, copy);
  WritePrivateProfileString("ODBC32 Info", "DB1Connect", SQLiteConnectString(copy.string().c_str()), GetFamilyIniPath());
  CDatabaseLink link;
  ASSERT_EQ(link.Connect(nullptr), 0) << messages.LastText().str();
  CStringArray fields;
  fields.Add("NORTH");
  fields.Add("SOUTH");
  ASSERT_EQ(link.RefreshDatapool(fields, nullptr, nullptr), 0) << messages.LastText().str();

  const WellSelectionCriteriaDialog previous = GetWellSelectionCriteriaDialog();
  const struct {
    std::vector<CString> rows;
    const char* wells;
  } cases[] = {
      {{"Status=SI - Shut In"}, "T-105"},
      {{"Status=PR"}, "T-101 T-102 T-103"},
      {{"Status=PR", "Type=GAS"}, "T-103"},
      {{"Field=NORTH - Tarn North", "Status=IN", "Status=SI"}, "T-104"},
      {{"Well Name=Tarn 101"}, "T-101"},
      // T-102 is known by its local name, and by that alone.
      {{"Well Name=Tarn 102 Nord"}, "T-102"},
      {{"Well Name=Tarn 102"}, ""},
      {{"Well Name=Tarn 10"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.rows.begin(), c.rows.end())));
    SetWellSelectionCriteriaDialog([&](CDatabaseLink& l, const CStringArray&, CWnd*) {
      return std::make_unique<CTypedCriteria>(l, c.rows, IWellSelectionCriteria::kCompletionsOnly);
    });
    CDBKeyIDArray selection;
    ASSERT_EQ(link.WellSelectionCriteriaDlg(&selection, nullptr), 1);
    selection.SortArray(1);
    std::string wells;
    for (int i = 0; i < selection.GetSize(); ++i) wells += (i ? " " : "") + selection[i]->GetCompletionKey().str();
    EXPECT_EQ(wells, c.wells);
  }
  SetWellSelectionCriteriaDialog(previous);
}

}  // namespace
