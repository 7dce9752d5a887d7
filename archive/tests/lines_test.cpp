// Value lines, key matching, section search and line counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_fixture.h"
#include "kipnor32_tests_resources.h"

namespace vorn::archive::testing {
namespace {

using LinesTest = ArchiveTest;

TEST_F(LinesTest, WritesKeyedUnkeyedAndEmptyKeyLinesWithCrLf) {
  const std::string bytes = Written([](CArchiveEx& ar) {
    ar.Write(CString("abc"), nullptr);
    ar.Write(CString(), nullptr);
    ar.Write(CString("x"), CString());
    ar.Write(3, "Size");
    ar.Write(1.03, "Archive Version Number");
    ar.Write(2.0, "Two");
    ar.Write(DBL_MIN, "None");
    ar.WriteSectionHeader("PVT Data");
    EXPECT_EQ(ar.GetCurLineNum(), 8);
  });
  EXPECT_EQ(bytes,
            "abc\r\n\r\n=x\r\nSize=3\r\nArchive Version Number=1.03\r\nTwo=2.\r\nNone=??\r\n[PVT Data]\r\n");
}

TEST_F(LinesTest, KeyIdsAreLookedUpAndAMissingStringIsAnErrorThatWritesNothing) {
  const std::string bytes = Written([](CArchiveEx& ar) {
    ar.WriteSectionHeader(IDS_TEST_SECTION);
    ar.Write(7, IDS_TEST_KEY);
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.Write(8, 64999u); }));
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.WriteSectionHeader(64999u); }));
  });
  EXPECT_EQ(bytes, "[Test Section]\r\nTest Key=7\r\n");
  ASSERT_EQ(sink_.Messages().size(), 2u);
  EXPECT_EQ(sink_.Messages()[0].text,
            CString("An error occurred while writing to line 2!\nFile Name: " + PathOf("written.vrn")));
}

TEST_F(LinesTest, KeyedTextWithLineEndsStaysOneLineAndUnkeyedTextIsWrittenAsGiven) {
  const std::string bytes = Written([](CArchiveEx& ar) {
    ar.Write(CString("North\r\nBlock\nA\rB"), "Name");
    ar.Write(CString("line 1\r\nline 2"), nullptr);
  });
  EXPECT_EQ(bytes, "Name=North  Block A B\r\nline 1\r\nline 2\r\n");
  Reading(bytes, [](CArchiveEx& ar) {
    CString name;
    EXPECT_TRUE(ar.Read(name, "Name"));
    EXPECT_EQ(name, "North  Block A B");
  });
}

struct KeyCase {
  const char* line;
  const char* key;
  bool matches;
  const char* value;
};

class KeyMatchingTest : public ArchiveTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMatchingTest, MatchesKeyFollowedByEqualsIgnoringCaseOnly) {
  const KeyCase& c = GetParam();
  Reading(std::string(c.line) + "\r\nnext\r\n", [&](CArchiveEx& ar) {
    CString key(c.key);
    CString value("untouched");
    EXPECT_EQ(ar.Read(value, &key), c.matches ? TRUE : FALSE);
    if (c.matches) {
      EXPECT_EQ(value, c.value);
    }
    // Matched or not, the line is consumed.
    CString next;
    EXPECT_TRUE(ar.ReadString(next));
    EXPECT_EQ(next, "next");
  }, FALSE);
}

INSTANTIATE_TEST_SUITE_P(Lines, KeyMatchingTest,
                         ::testing::Values(KeyCase{"size=3", "Size", true, "3"},
                                           KeyCase{"Sizes=3", "Size", false, ""},
                                           KeyCase{"Size = 3", "Size", false, ""},
                                           KeyCase{"Siz", "Size", false, ""},
                                           KeyCase{"Size", "Size", false, ""},
                                           KeyCase{"Name= A ", "Name", true, " A "},
                                           KeyCase{"Name=a=b", "Name", true, "a=b"},
                                           KeyCase{"[Size]", "Size", false, ""}),
                         [](const auto& info) { return CaseName(info.index, info.param.line); });

// Keys are compared a word of 8 bytes at a time, the last word overlapping: lengths on either
// side of one, two and three words, with one byte changed, or its case changed, at each place.
TEST_F(LinesTest, AKeyOfAnyLengthMatchesOnlyWhenEveryByteButItsCaseAgrees) {
  struct Line {
    std::string fileKey;
    std::string key;
    bool matches;
  };
  std::vector<Line> lines;
  for (std::size_t length : {1u, 2u, 7u, 8u, 9u, 15u, 16u, 17u, 23u, 24u, 25u}) {
    std::string key;
    for (std::size_t i = 0; i < length; ++i) key += static_cast<char>('a' + i % 26);
    lines.push_back({key, key, true});
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = key;
      changed[at] = '#';
      lines.push_back({changed, key, false});
      std::string upper = key;
      upper[at] = static_cast<char>(upper[at] - 'a' + 'A');
      lines.push_back({upper, key, true});
    }
  }
  std::string bytes;
  for (const Line& line : lines) bytes += line.fileKey + "=1\r\n";
  Reading(bytes, [&](CArchiveEx& ar) {
    for (const Line& line : lines) {
      int value = 0;
      EXPECT_EQ(ar.Read(value, CString(line.key.c_str())), line.matches ? TRUE : FALSE)
          << "file key " << line.fileKey << ", key " << line.key;
    }
  }, FALSE);
}

TEST_F(LinesTest, PointerKeyReceivesTheFileSpellingAndReferenceKeyIsLeftAlone) {
  Reading("size=3\r\nSIZE=4\r\n", [](CArchiveEx& ar) {
    CString pointerKey("Size");
    int value = 0;
    EXPECT_TRUE(ar.Read(value, &pointerKey));
    EXPECT_EQ(pointerKey, "size");
    const CString referenceKey("Size");
    EXPECT_TRUE(ar.Read(value, referenceKey));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(referenceKey, "Size");
  });
}

TEST_F(LinesTest, EmptyKeySplitsAtTheFirstEqualsAndNullKeyTakesTheWholeLine) {
  Reading("Pressure=3000=1\r\nno equals\r\n[Any Section]\r\n", [](CArchiveEx& ar) {
    CString key;
    CString value;
    EXPECT_TRUE(ar.Read(value, &key));
    EXPECT_EQ(key, "Pressure");
    EXPECT_EQ(value, "3000=1");
    key = "stale";
    key.Empty();
    EXPECT_TRUE(ar.Read(value, &key));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "no equals");
    EXPECT_TRUE(ar.Read(value, nullptr));
    EXPECT_EQ(value, "[Any Section]");
  });
}

TEST_F(LinesTest, LinesEndAtLfOrCrLfKeepTheirSpacesAndTheLastMayLackItsEnd) {
  Reading("  a  \r\nb\nc\r\rd\r\n\r\nlast", [](CArchiveEx& ar) {
    CString line;
    const char* expected[] = {"  a  ", "b", "c\r\rd", "", "last"};
    for (const char* text : expected) {
      ASSERT_TRUE(ar.ReadString(line));
      EXPECT_EQ(line, text);
    }
    EXPECT_FALSE(ar.ReadString(line));
    EXPECT_EQ(ar.GetCurLineNum(), 5);
  });
  EXPECT_TRUE(sink_.Messages().empty());
}

struct TypedCase {
  const char* value;
  bool ok;
  long expected;
};

class IntegerReadTest : public ArchiveTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(IntegerReadTest, ParsesWithTheNumberRulesAndLeavesTheVariableOnFailure) {
  const TypedCase& c = GetParam();
  Reading(std::string("Size=") + c.value + "\r\n", [&](CArchiveEx& ar) {
    int value = -77;
    EXPECT_EQ(ar.Read(value, "Size"), c.ok ? TRUE : FALSE);
    EXPECT_EQ(value, c.ok ? c.expected : -77);
  }, FALSE);
}

INSTANTIATE_TEST_SUITE_P(Lines, IntegerReadTest,
                         ::testing::Values(TypedCase{"3", true, 3}, TypedCase{"", true, 0},
                                           TypedCase{"  -42", true, -42}, TypedCase{"3x", false, 0},
                                           TypedCase{"+5", false, 0}, TypedCase{"2147483648", false, 0},
                                           TypedCase{"-2147483648", true, -2147483648L}),
                         [](const auto& info) { return CaseName(info.index, info.param.value); });

TEST_F(LinesTest, NarrowAndUnsignedTypesKeepTheirRanges) {
  Reading("B=255\r\nB=256\r\nU=4294967295\r\nU=-1\r\nL=-7\r\n", [](CArchiveEx& ar) {
    BYTE byte = 9;
    EXPECT_TRUE(ar.Read(byte, "B"));
    EXPECT_EQ(byte, 255);
    EXPECT_FALSE(ar.Read(byte, "B"));
    EXPECT_EQ(byte, 255);
    UINT unsignedValue = 0;
    EXPECT_TRUE(ar.Read(unsignedValue, "U"));
    EXPECT_EQ(unsignedValue, 4294967295u);
    EXPECT_FALSE(ar.Read(unsignedValue, "U"));
    long longValue = 0;
    EXPECT_TRUE(ar.Read(longValue, "L"));
    EXPECT_EQ(longValue, -7);
  }, FALSE);
}

TEST_F(LinesTest, BlankDoubleIsNoDataAndTheMarkerTextsReadAsTheirValues) {
  Reading("D=\r\nD=??\r\nD=+INF\r\nD=-INF\r\nD=1.#IND\r\nD=0.000003123457\r\nD=1e5\r\n", [](CArchiveEx& ar) {
    const double expected[] = {DBL_MIN, DBL_MIN, DBL_MAX, -DBL_MAX, DBL_MAX, 0.000003123457};
    for (double value : expected) {
      double read = 0;
      EXPECT_TRUE(ar.Read(read, "D"));
      EXPECT_EQ(read, value);
    }
    // Saved numbers never carry an exponent.
    double read = 5;
    EXPECT_FALSE(ar.Read(read, "D"));
    EXPECT_EQ(read, 5);
  }, FALSE);
}

TEST_F(LinesTest, SectionSearchMovesForwardIgnoringCaseOnTheWholeLine) {
  const std::string file = "[PVT Data] \r\nskipped\r\n[pvt data]\r\nKey=1\r\n";
  Reading(file, [](CArchiveEx& ar) {
    EXPECT_TRUE(ar.GoToSection("PVT Data"));
    EXPECT_EQ(ar.GetCurLineNum(), 3);
    // Behind the current position: not found, and the search ends at the end of the file.
    EXPECT_FALSE(ar.GoToSection("PVT Data"));
    EXPECT_EQ(ar.GetCurLineNum(), 4);
  }, FALSE);
  Reading(file, [&](CArchiveEx& ar) {
    EXPECT_TRUE(ar.GoToSection(IDS_TEST_PVT_SECTION));
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.GoToSection("Missing"); }));
    EXPECT_EQ(sink_.LastText(), CString(ReadErrorText(4, "Missing")));
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.GoToSection(64999u); }));
  });
}

TEST_F(LinesTest, ReadSectionHeaderTakesTheNextBracketedLine) {
  Reading("[]\r\n [X]\r\nplain\r\n[X]   \r\n[ Y ]\r\n", [](CArchiveEx& ar) {
    CString name;
    EXPECT_TRUE(ar.ReadSectionHeader(name));
    EXPECT_EQ(name, "X");
    EXPECT_EQ(ar.GetCurLineNum(), 4);
    EXPECT_TRUE(ar.ReadSectionHeader(name));
    EXPECT_EQ(name, " Y ");
    EXPECT_FALSE(ar.ReadSectionHeader(name));
  }, FALSE);
}

TEST_F(LinesTest, EndOfFileFailsAKeyedReadWithTheKeyButNotAPlainLineRead) {
  // The keyed read says the file is cut short, once: a later read there fails without a box.
  Reading("", [&](CArchiveEx& ar) {
    CString line;
    EXPECT_FALSE(ar.ReadString(line));
    EXPECT_TRUE(sink_.Messages().empty());
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.Read(line, "Name"); }));
    EXPECT_EQ(sink_.LastText(), CString(ReadErrorText(0, "Name", true)));
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.Read(line, nullptr); }));
    EXPECT_EQ(sink_.Messages().size(), 1u);
  });
}

TEST_F(LinesTest, HeaderAndOneEmptyLineCountFiveLines) {
  Written([](CArchiveEx& ar) {
    ar.WriteHeader();
    ar.Write(CString(), nullptr);
    EXPECT_EQ(ar.GetCurLineNum(), 5);
  });
}

}  // namespace
}  // namespace vorn::archive::testing
