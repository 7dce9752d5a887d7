// The tubing and casing catalogue read from a data source: the example database's TUBING and
// CASING tables, and the catalogues that cannot be read (the family's default data source
// "TUBING" among them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "family_settings.h"
#include "general/tubing.h"

namespace general::test {
namespace {

// A copy of the example database; the user data sources of a private odbc.ini, which names
// none.
class TubingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database_ = settings_.Path("catalogue.sqlite");
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, database_);
    settings_.Write("odbc.ini", "");
    if (const char* old = std::getenv("ODBCINI")) savedIni_ = old;
    setenv("ODBCINI", settings_.Path("odbc.ini").c_str(), 1);
  }
  void TearDown() override {
    if (savedIni_) {
      setenv("ODBCINI", savedIni_->c_str(), 1);
    } else {
      unsetenv("ODBCINI");
    }
  }

  // The family's form of a connect string.
  CString Connect() const { return CString("ODBC;DRIVER=SQLite3;Database=") + database_.c_str() + ";"; }

  FamilySettings settings_;
  std::string database_;
  std::optional<std::string> savedIni_;
};

void ExpectTube(const CTube* tube, double sizeOD, double couplingOD, double id, const char* grade, double weight,
                double drift) {
  ASSERT_NE(tube, nullptr);
  EXPECT_EQ(tube->m_dSizeOD, sizeOD);
  EXPECT_EQ(tube->m_dOD, couplingOD);
  EXPECT_EQ(tube->m_dID, id);
  EXPECT_EQ(tube->m_strGrade, grade);
  EXPECT_EQ(tube->m_dWeightPerFoot, weight);
  EXPECT_EQ(tube->m_dDriftDiameter, drift);
}

TEST_F(TubingTest, TheTubingDataSourceGivesItsTubingAndItsCasingTablesInTheirOrder) {
  CTubingDBase tubing(0);
  ASSERT_TRUE(tubing.Open("Tarn Valley", FALSE, FALSE, Connect(), TRUE));
  CTubeArray tubes;
  ASSERT_EQ(tubing.GetTubes(tubes), 7) << settings_.Messages().LastText().GetString();
  ExpectTube(tubes.GetAt(0), 1.900, 2.500, 1.610, "J-55", 2.90, 1.516);
  ExpectTube(tubes.GetAt(6), 4.500, 5.563, 3.958, "N-80", 12.75, 3.833);
  // A second read appends after what the array holds.
  EXPECT_EQ(tubing.GetTubes(tubes), 7);
  EXPECT_EQ(tubes.GetSize(), 14);

  CTubingDBase casing(1);
  ASSERT_TRUE(casing.Open("Tarn Valley", FALSE, FALSE, Connect(), TRUE));
  CTubeArray casings;
  ASSERT_EQ(casing.GetTubes(casings), 4);
  ExpectTube(casings.GetAt(3), 9.625, 10.625, 8.835, "N-80", 40.00, 8.679);
  EXPECT_TRUE(settings_.Messages().Messages().empty());
}

TEST_F(TubingTest, CataloguesThatCannotBeReadGiveNoTubes) {
  struct Case {
    const char* what;
    const char* setup;  // run on the copy first
    bool named;         // opened by name and connect string, else as the family's "TUBING"
    int kind;
    const char* message;  // shown, or "" for none
  };
  const Case cases[] = {
      {"an empty table", "DELETE FROM TUBING", true, 0, ""},
      {"no such table", "DROP TABLE CASING", true, 1, ""},
      {"no data source TUBING", "", false, 0, "Unable to open Database TUBING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(database_);
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, database_);
    if (*c.setup) {
      CDatabase db;
      ASSERT_TRUE(db.OpenEx(Connect().Mid(5), CDatabase::noOdbcDialog));
      db.ExecuteSQL(c.setup);
      db.Close();
    }
    settings_.Messages().Clear();
    CTubingDBase catalogue(c.kind);
    if (c.named) {
      ASSERT_TRUE(catalogue.Open("Tarn Valley", FALSE, FALSE, Connect(), TRUE));
    }
    CTubeArray tubes;
    EXPECT_EQ(catalogue.GetTubes(tubes), 0);
    EXPECT_EQ(tubes.GetSize(), 0);
    if (*c.message) {
      ASSERT_EQ(settings_.Messages().Messages().size(), 1u);
      EXPECT_EQ(settings_.Messages().Messages()[0].text, c.message);
      EXPECT_EQ(settings_.Messages().Messages()[0].caption, "Error");
    } else {
      EXPECT_TRUE(settings_.Messages().Messages().empty()) << settings_.Messages().LastText().GetString();
    }
  }
}

TEST(TubeTest, ANewTubeHasNoGradeAndTheArrayGivesNullOutsideItself) {
  CTube tube;
  EXPECT_EQ(tube.m_strGrade, "N/A");
  EXPECT_EQ(tube.m_dSizeOD + tube.m_dOD + tube.m_dID + tube.m_dWeightPerFoot + tube.m_dDriftDiameter, 0.0);
  CTubeArray tubes;
  tubes.Add(new CTube(tube));
  EXPECT_NE(tubes.GetAt(0), nullptr);
  EXPECT_EQ(tubes.GetAt(-1), nullptr);
  EXPECT_EQ(tubes.GetAt(1), nullptr);
  tubes.Clean();
  EXPECT_EQ(tubes.GetSize(), 0);
}

}  // namespace
}  // namespace general::test
