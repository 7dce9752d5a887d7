#pragma once
// The production history import as a user reaches it, shared by the tests that drive it: the
// example permanent database made the program's own (copied into the test's settings folder,
// the default databases made around it; the program's first connection fills the Data Pool),
// and the Production History sheet's options page set to extract the wells from the database
// by name.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_sheet_fixture.h"
#include "engine/first_run.h"

namespace vorn::shell::test {

inline constexpr int kTableValues = 1295;
inline constexpr int kFromDatabase = 1296;
inline constexpr int kFromMap = 1297;
inline constexpr int kByName = 1298;
inline constexpr int kSelect = 1299;

inline void UseExampleDatabase(const std::filesystem::path& example, const std::filesystem::path& settings) {
  std::filesystem::copy_file(example, settings / "permanent.sqlite");
  CString error;
  ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.GetString();
}

// On the sheet's options page (false until it shows): extract from the database, wells by name.
inline bool ChooseExtractByName(wxDialog& dialog) {
  if (!SheetOf(dialog) || !Control(dialog, kSelect)) return false;
  const auto check = [&](int id, int on) { static_cast<CButton*>(Control(dialog, id))->SetCheck(on); };
  check(kTableValues, 0);
  check(kFromDatabase, 1);
  Click(dialog, kFromDatabase);
  check(kFromMap, 0);
  check(kByName, 1);
  Click(dialog, kByName);
  return true;
}

}  // namespace vorn::shell::test
