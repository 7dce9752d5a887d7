// What a load steps over: entries beyond the count of a list, which the next save would lose,
// and failures a reader recovers from, which do not fail the load.
#include <gtest/gtest.h>

#include "archive_fixture.h"

namespace vorn::archive::testing {
namespace {

using UnreadEntriesTest = ArchiveTest;

// Reads "Size" and that many entries of the list section, then looks for what follows.
void ReadList(CArchiveEx& ar, const char* section, const char* entryStart) {
  int size = 0;
  ASSERT_TRUE(ar.GoToSection(section));
  ASSERT_TRUE(ar.Read(size, "Size"));
  for (int i = 0; i < size; ++i) {
    double date = 0;
    ASSERT_TRUE(ar.Read(date, "Date"));
  }
  ar.ExpectNoMoreEntries(section, entryStart);
}

struct UnreadCase {
  const char* name;
  const char* file;
  std::vector<CString> notes;
};

class EntriesBeyondTheCount : public ArchiveTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(EntriesBeyondTheCount, AreCountedUntilTheNextSectionOrTheEnd) {
  const UnreadCase& c = GetParam();
  Reading(c.file, [&](CArchiveEx& ar) {
    ReadList(ar, "Surveys", "Date=");
    CString opening;
    ASSERT_TRUE(ar.Read(opening, nullptr));  // the next record's empty line, or an entry's
    if (ar.GoToSection("Next")) ar.ReadToEnd();
    EXPECT_EQ(ar.GetUnreadEntryNotes(), c.notes);
  }, FALSE);
  EXPECT_TRUE(sink_.Messages().empty());
}

const UnreadCase kUnreadCases[] = {
    {"NoneBeyond", "[Surveys]\r\nSize=2\r\nDate=1.\r\nDate=2.\r\n\r\n[Next]\r\n", {}},
    {"ManyBeyond", "[Surveys]\r\nSize=1\r\nDate=1.\r\nDate=2.\r\nx=1\r\ndate=3.\r\n\r\n[Next]\r\n",
     {"2 entries beyond the count of section Surveys were not read"}},
    {"OneReadAsTheNextOpeningLine", "[Surveys]\r\nSize=1\r\nDate=1.\r\nDate=2.\r\n[Next]\r\n",
     {"1 entry beyond the count of section Surveys was not read"}},
    {"KeysAfterAnotherSectionAreNotTheList", "[Surveys]\r\nSize=1\r\nDate=1.\r\n\r\n[Other]\r\nDate=7.\r\n[Next]\r\n", {}},
    {"AfterTheNextSectionNothingCounts", "[Surveys]\r\nSize=1\r\nDate=1.\r\n\r\n[Next]\r\nDate=2.\r\n", {}},
};

INSTANTIATE_TEST_SUITE_P(Lists, EntriesBeyondTheCount, ::testing::ValuesIn(kUnreadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnreadEntriesTest, RecordsWithSectionsOfTheirOwnAreCountedToTheEndBesideTheLastList) {
  const char* file =
      "[Records]\r\nSize=1\r\n[Record]\r\n[Surveys]\r\nSize=1\r\nDate=1.\r\nDate=2.\r\n"
      "[Record]\r\n[Surveys]\r\nSize=0\r\n[record]\r\n";
  Reading(file, [](CArchiveEx& ar) {
    int records = 0;
    ASSERT_TRUE(ar.GoToSection("Records"));
    ASSERT_TRUE(ar.Read(records, "Size"));
    ASSERT_TRUE(ar.GoToSection("Record"));
    ReadList(ar, "Surveys", "Date=");
    ar.ExpectNoMoreEntries("Records", "[Record]");
    ar.ReadToEnd();
    EXPECT_EQ(ar.GetUnreadEntryNotes(),
              (std::vector<CString>{"1 entry beyond the count of section Surveys was not read",
                                    "2 entries beyond the count of section Records were not read"}));
  });
}

TEST_F(UnreadEntriesTest, ARecoveredFailureDoesNotFailTheLoad) {
  Reading("State=x\r\nState=32\r\n", [](CArchiveEx& ar) {
    const int before = ar.GetErrorCount();
    int state = 0;
    EXPECT_FALSE(ar.Read(state, "State"));
    EXPECT_TRUE(ar.HadErrors());
    EXPECT_TRUE(ar.CanSkipFailedLine());
    ar.ForgetErrorsSince(before);
    EXPECT_FALSE(ar.HadErrors());
    EXPECT_TRUE(ar.Read(state, "State"));
    EXPECT_EQ(state, 32);
    EXPECT_FALSE(ar.Read(state, "State"));
    EXPECT_FALSE(ar.CanSkipFailedLine()) << "the end of the file";
    EXPECT_TRUE(ar.HadErrors());
  }, FALSE);
}

}  // namespace
}  // namespace vorn::archive::testing
