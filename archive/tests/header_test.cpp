// The archive header, the version checks and the "File Error" report.
#include <gtest/gtest.h>

#include "archive_fixture.h"

namespace vorn::archive::testing {
namespace {

using HeaderTest = ArchiveTest;

std::string Header(const char* archiveVersion, const char* name, const char* version) {
  return std::string("[Archive Header]\r\nArchive Version Number=") + archiveVersion + "\r\nApplication Name=" + name +
         "\r\nApplication Version Number=" + version + "\r\n";
}

TEST_F(HeaderTest, WritesTheFourHeaderLines) {
  EXPECT_EQ(Written([](CArchiveEx& ar) { EXPECT_TRUE(ar.WriteHeader()); }), Header("1.03", "Vorn", "2.16"));
}

TEST_F(HeaderTest, ReadsTheStoredVersionsAfterSkippingLinesBeforeTheHeader) {
  Reading("junk\r\n\r\n" + Header("1.02", "Vorn Project", "2.1"), [](CArchiveEx& ar) {
    EXPECT_EQ(ar.GetArchiveVersion(), 1.03);
    EXPECT_EQ(ar.GetApplVersion(), 2.16);
    EXPECT_TRUE(ar.ReadHeader());
    EXPECT_EQ(ar.GetArchiveVersion(), 1.02);
    EXPECT_EQ(ar.GetApplVersion(), 2.1);
    EXPECT_EQ(ar.GetCurLineNum(), 6);
  });
}

TEST_F(HeaderTest, NewerArchiveVersionIsToldEvenWithReportingOff) {
  Reading(Header("1.04", "Vorn", "2.16"), [&](CArchiveEx& ar) {
    EXPECT_FALSE(ar.ReadHeader());
    EXPECT_EQ(ar.GetArchiveVersion(), 1.04);
    EXPECT_EQ(ar.GetApplVersion(), 2.16);
  }, FALSE);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  const auto& box = sink_.Messages()[0];
  EXPECT_EQ(box.text, "The File Archive Version Number 1.040000 is greater than the Archive Libraries Version Number 1.030000!");
  EXPECT_EQ(box.caption, "ERROR");
  EXPECT_EQ(box.type, MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
}

TEST_F(HeaderTest, ApplicationNameMustBeContainedWithItsCase) {
  struct Case {
    const char* stored;
    const char* ours;
    bool ok;
  };
  for (const Case& c : {Case{"Reservoir Tool 2", "Reservoir Tool", true}, Case{"reservoir tool", "Reservoir Tool", false},
                        Case{"Anything", "", true}}) {
    const std::string path = PathOf("read.vrn");
    Put(path, Header("1.03", c.stored, "2.16"));
    CFile file(path.c_str(), CFile::modeRead);
    CArchive outer(&file, CArchive::load);
    CArchiveEx archive(&outer, c.ours, kAppVersion, FALSE);
    EXPECT_EQ(archive.ReadHeader(), c.ok ? TRUE : FALSE) << c.stored << " / " << c.ours;
  }
}

TEST_F(HeaderTest, FileErrorNamesLineFileAndEntryAndThrows) {
  std::string file;
  for (int i = 1; i < 57; ++i) file += "Line=" + std::to_string(i) + "\r\n";
  file += "Wrong=1\r\n";
  Reading(file, [&](CArchiveEx& ar) {
    CString line;
    for (int i = 1; i < 57; ++i) ar.ReadString(line);
    int value = 0;
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.Read(value, "Pressure"); }));
  });
  ASSERT_EQ(sink_.Messages().size(), 1u);
  const auto& box = sink_.Messages()[0];
  EXPECT_EQ(box.text, CString(ReadErrorText(57, "Pressure")));
  EXPECT_EQ(box.caption, "File Error");
  EXPECT_EQ(box.type, MB_OK | MB_ICONSTOP);
}

TEST_F(HeaderTest, HandleErrorWithoutEntryHasNoEntryLineAndReportingOffShowsNothing) {
  Reading("", [&](CArchiveEx& ar) {
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.HandleError(""); }));
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.HandleError(nullptr); }));
  });
  ASSERT_EQ(sink_.Messages().size(), 2u);
  EXPECT_EQ(sink_.Messages()[0].text, CString(ReadErrorText(0)));
  EXPECT_EQ(sink_.Messages()[1].text, CString(ReadErrorText(0)));
  sink_.Clear();
  Reading("", [&](CArchiveEx& ar) { EXPECT_FALSE(ar.HandleError("Size")); }, FALSE);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(HeaderTest, ReadingGoesOnWhereTheCallersArchiveStoppedAndHandsBackAfter) {
  const std::string path = PathOf("read.vrn");
  Put(path, "first\r\n" + Header("1.03", "Vorn", "2.16") + "after\r\n");
  CFile file(path.c_str(), CFile::modeRead);
  CArchive outer(&file, CArchive::load);
  CString line;
  ASSERT_TRUE(outer.ReadString(line));
  {
    CArchiveEx archive(&outer, kAppName, kAppVersion, TRUE);
    EXPECT_TRUE(archive.ReadHeader());
    EXPECT_EQ(archive.GetCurLineNum(), 4);
  }
  ASSERT_TRUE(outer.ReadString(line));
  EXPECT_EQ(line, "after");
}

TEST_F(HeaderTest, MessagesNameTheFileGivenBySetArchive) {
  const std::string other = PathOf("other.vrn");
  Put(other, "");
  CFile otherFile(other.c_str(), CFile::modeRead);
  CArchive otherArchive(&otherFile, CArchive::load);
  Reading("", [&](CArchiveEx& ar) {
    ar.SetArchive(otherArchive);
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.HandleError("X"); }));
  });
  EXPECT_EQ(sink_.LastText(), CString("An error occurred while reading from line 0!\nFile Name: " + other + "\nSection/Entry: X"));
}

}  // namespace
}  // namespace vorn::archive::testing
