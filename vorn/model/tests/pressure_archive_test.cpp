// The pressure history's section of the project file: the golden text byte for byte, files
// before version 2.1 with 30 flag words, damaged sections and counts the file cannot hold.
#include <ostream>
#include <string>

#include "model/history/pressure.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

constexpr const char* kGolden = "pressure.golden";

// The history of the golden text but for one word: a new entry, and one with a deselected p/z
// point and 1 1 1 in word 30. The golden's second entry is also not eligible for kind 5, which
// only a file gives: a run's eligibility is not stored.
void FillGoldenHistory(CPressureArray& history) {
  history.Add(new CPressure(0.0, 3000.0));
  auto* second = new CPressure(365.25, 2750.125);
  second->SetSelected(3, 0);
  second->SetSelected(30, 257);
  history.Add(second);
}

// The golden text with the second entry eligible for kind 5, as FillGoldenHistory writes it.
std::string WithSecondEligibleForKind5(std::string golden) {
  const std::string second = "Pressure=2750.125\r\n1 0 1\r\n1 0 1\r\n1 0 1\r\n0 0 1\r\n1 0 1\r\n1 0 0\r\n";
  const std::size_t at = golden.find(second);
  if (at != std::string::npos) golden.replace(at + second.size() - 7, 7, "1 0 1\r\n");
  return golden;
}

class PressureArchiveTest : public ModelTest {
 protected:
  // The text as an old file holds it: each entry's last flag line (word 30) left out.
  static std::string WithoutLastFlagLines(const std::string& text) {
    std::string out;
    int flagLine = -1;  // flag lines seen since the last "Pressure" line, -1 outside an entry
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find("\r\n", start);
      const std::string line = text.substr(start, end + 2 - start);
      start = end + 2;
      if (flagLine >= 0) ++flagLine;
      if (flagLine == CPressure::kFlagWords) {
        flagLine = -1;
        continue;
      }
      if (line.rfind("Pressure=", 0) == 0) flagLine = 0;
      out += line;
    }
    return out;
  }

  CPressureArray read_;
};

TEST_F(PressureArchiveTest, WritesTheGoldenTextAndReadsItBackByteForByte) {
  CPressureArray history;
  FillGoldenHistory(history);
  const std::string filled = WithSecondEligibleForKind5(Golden(kGolden));
  ASSERT_NE(filled, Golden(kGolden));
  EXPECT_EQ(Written([&](CArchiveEx& ar) { history.Serialize(ar); }), filled);
  // An analysis run marks the point not eligible for kind 5; the file keeps what it held.
  history.GetAt(1)->SetEligible(5, 0);
  EXPECT_EQ(history.GetAt(1)->IsEligible(5), 0);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { history.Serialize(ar); }), filled);

  Reading(Golden(kGolden), [&](CArchiveEx& ar) { read_.Serialize(ar); });
  ASSERT_EQ(read_.GetCount(), 2);
  EXPECT_EQ(read_.GetAt(1)->GetDate(), 365.25);
  EXPECT_EQ(read_.GetAt(1)->GetPressure(), 2750.125);
  EXPECT_EQ(read_.GetAt(1)->IsPointSelected(3), 0);
  EXPECT_EQ(read_.GetAt(1)->IsEligible(3), 1);
  EXPECT_EQ(read_.GetAt(1)->IsEligible(5), 0);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read_.Serialize(ar); }), Golden(kGolden));
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(PressureArchiveTest, ANewEntryWrites31FlagLinesOfOneZeroOne) {
  CPressureArray history;
  history.Add(new CPressure(12.0, 2000.0));
  const std::string text = Written([&](CArchiveEx& ar) { history.Serialize(ar); });
  const std::string entry = "\r\nDate=12.\r\nPressure=2000.\r\n";
  const std::size_t at = text.find(entry);
  ASSERT_NE(at, std::string::npos) << text;
  std::string flags;
  for (int k = 0; k < CPressure::kFlagWords; ++k) flags += "1 0 1\r\n";
  EXPECT_EQ(text.substr(at + entry.size()), flags);
}

TEST_F(PressureArchiveTest, AFlagLineOfOneOneOneIsEligibleOneAndSelected257) {
  Reading(Golden(kGolden), [&](CArchiveEx& ar) { read_.Serialize(ar); });
  ASSERT_EQ(read_.GetCount(), 2);
  EXPECT_EQ(read_.GetAt(1)->IsEligible(30), 1);
  EXPECT_EQ(read_.GetAt(1)->IsPointSelected(30), 257);
}

TEST_F(PressureArchiveTest, FilesBeforeVersion21Hold30FlagWords) {
  const std::string old = WithoutLastFlagLines(Golden(kGolden));
  ASSERT_LT(old.size(), Golden(kGolden).size());
  for (double version : {1.0, 2.0, 2.09}) {
    CPressureArray read;
    ReadingVersion(old, version, [&](CArchiveEx& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetCount(), 2) << version;
    // Word 30 keeps its new value; the rest is as written.
    EXPECT_EQ(read.GetAt(1)->GetFlagWord(30), CPressure::kNewFlags) << version;
    EXPECT_EQ(read.GetAt(1)->IsPointSelected(3), 0) << version;
    EXPECT_EQ(read.GetAt(1)->GetPressure(), 2750.125) << version;
  }
  EXPECT_TRUE(sink_.Messages().empty());
  // Saving again writes all 31.
  CPressureArray read;
  ReadingVersion(old, 2.0, [&](CArchiveEx& ar) { read.Serialize(ar); });
  read.GetAt(1)->SetSelected(30, 257);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden(kGolden));
}

TEST_F(PressureArchiveTest, AVersion21FileReadsAll31Words) {
  ReadingVersion(Golden(kGolden), 2.1, [&](CArchiveEx& ar) { read_.Serialize(ar); });
  ASSERT_EQ(read_.GetCount(), 2);
  EXPECT_EQ(read_.GetAt(1)->IsPointSelected(30), 257);
}

struct Damage {
  const char* what;
  const char* from;
  const char* to;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class PressureDamageTest : public PressureArchiveTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PressureDamageTest, FailsWithFileErrorAndKeepsTheOldHistory) {
  const std::string damaged = Replaced(Golden(kGolden), GetParam().from, GetParam().to);
  read_.Add(new CPressure(1.0, 1111.0));
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(damaged, [&](CArchiveEx& ar) { read_.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  ASSERT_EQ(read_.GetCount(), 1);
  EXPECT_EQ(read_.GetAt(0)->GetPressure(), 1111.0);
}

TEST_P(PressureDamageTest, WithoutErrorReportsFailsQuietlyAndKeepsTheOldHistory) {
  const std::string damaged = Replaced(Golden(kGolden), GetParam().from, GetParam().to);
  read_.Add(new CPressure(1.0, 1111.0));
  bool hadErrors = false;
  Reading(damaged, [&](CArchiveEx& ar) {
    read_.Serialize(ar);
    hadErrors = ar.HadErrors() != FALSE;
  }, FALSE);
  EXPECT_TRUE(hadErrors);
  ASSERT_EQ(read_.GetCount(), 1);
  EXPECT_EQ(read_.GetAt(0)->GetPressure(), 1111.0);
}

TEST_F(PressureArchiveTest, AFileCutInsideTheFlagLinesFailsAndKeepsTheOldHistory) {
  const std::string golden = Golden(kGolden);
  const std::string cut = golden.substr(0, golden.size() - 5 * 7);
  read_.Add(new CPressure(1.0, 1111.0));
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(cut, [&](CArchiveEx& ar) { read_.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  ASSERT_EQ(read_.GetCount(), 1);
  EXPECT_EQ(read_.GetAt(0)->GetPressure(), 1111.0);
}

const Damage kDamages[] = {
    {"MissingSection", "[CPressure Array]", "[Pressure Array]"},
    {"BadCount", "Size=2", "Size=two"},
    {"NegativeCount", "Size=2", "Size=-2"},
    {"CountBeyondTheFile", "Size=2", "Size=3"},
    {"HugeCount", "Size=2", "Size=2000000000"},
    {"WrongKey", "Pressure=2750.125", "Pres=2750.125"},
    {"BadPressure", "Pressure=2750.125", "Pressure=high"},
    {"BadFlagLine", "0 0 1\r\n", "0 x 1\r\n"},
    {"FlagByteOutOfRange", "0 0 1\r\n", "0 256 1\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Damages, PressureDamageTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vorn::model::testing
