// Bad input on the data pages' rules without windows: values out of range or missing in the
// well-data tables, each refused with one message that names the row and field and says what
// it must be; a table that holds is accepted.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>

#include "core/no_value.h"
#include "model/dataentry/well_data_model.h"
#include "model/history/well_data.h"

namespace vorn::model::testing {
namespace {

constexpr double kNone = vorn::kNoValue;

struct Row {
  const char* what;
  EWellTable table;
  std::function<void(CWellData&)> fill;
  const char* message;  // empty: accepted
};

void Viscosities(CWellData& data, std::initializer_list<std::array<double, 3>> rows) {
  data.InsertViscosityRows(0, static_cast<int>(rows.size()));
  int i = 0;
  for (const auto& row : rows) {
    data.SetViscosityP(i, row[0]);
    data.SetViscosityUo(i, row[1]);
    data.SetViscosityUg(i, row[2]);
    ++i;
  }
}

void FBHPs(CWellData& data, std::initializer_list<std::array<double, 2>> rows) {
  data.InsertFBHPRows(0, static_cast<int>(rows.size()));
  int i = 0;
  for (const auto& row : rows) {
    data.SetFBHPDays(i, row[0]);
    data.SetFBHPValue(i, row[1]);
    ++i;
  }
}

TEST(WellTableBadInput, EachBadValueIsRefusedNamingItsRowAndField) {
  const Row rows[] = {
      {"viscosities that hold", EWellTable::kViscosity,
       [](CWellData& d) { Viscosities(d, {{1000, 1.2, 0.015}, {3000, 0.9, 0.02}}); }, ""},
      {"a zero oil viscosity", EWellTable::kViscosity,
       [](CWellData& d) { Viscosities(d, {{1000, 0.0, 0.015}, {3000, 0.9, 0.02}}); },
       "Row 1: Uo must be a viscosity above 0 cp."},
      {"a negative gas viscosity", EWellTable::kViscosity,
       [](CWellData& d) { Viscosities(d, {{1000, 1.2, 0.015}, {3000, 0.9, -0.02}}); },
       "Row 2: Ug must be a viscosity above 0 cp."},
      {"1e308 psi", EWellTable::kViscosity, [](CWellData& d) { Viscosities(d, {{1e308, 1.2, 0.015}}); },
       "Row 1: P must be a pressure above 0 and at most 30000 psia."},
      {"a cell left without a number", EWellTable::kViscosity, [](CWellData& d) { Viscosities(d, {{kNone, 1.2, 0.015}}); },
       "Row 1: P must be a pressure above 0 and at most 30000 psia."},
      {"an FBHP that holds", EWellTable::kFBHP, [](CWellData& d) { FBHPs(d, {{30, 1500}, {60, 1400}}); }, ""},
      {"an FBHP of 40000 psia", EWellTable::kFBHP, [](CWellData& d) { FBHPs(d, {{30, 1500}, {60, 40000}}); },
       "Row 2: FBHP must be a pressure above 0 and at most 30000 psia."},
  };
  for (const Row& row : rows) {
    CWellData data;
    row.fill(data);
    const CPageCommit result = CheckWellTable(data, row.table, 0.2);
    EXPECT_EQ(result.committed, *row.message == 0) << row.what;
    EXPECT_EQ(result.message, row.message) << row.what;
  }
}

}  // namespace
}  // namespace vorn::model::testing
