// Whole-number parsers: accepted texts, refusals with their exact messages, and the limits.
#include <gtest/gtest.h>

#include <functional>

#include "controls/integers.h"
#include "core/messages.h"

namespace {

enum class Kind { Long, ULong, Short, UShort, Byte };

// Parses with the named type; the value is widened so that one table serves all five.
BOOL Parse(Kind kind, const CString& text, long long& value, CString* message) {
  auto run = [&](auto parser, auto start) {
    auto v = start;
    const BOOL ok = parser(text, v, message);
    value = static_cast<long long>(v);
    return ok;
  };
  switch (kind) {
    case Kind::Long:
      return run(&CLong::ValidateAndGet, LONG{77});
    case Kind::ULong:
      return run(&CULong::ValidateAndGet, ULONG{77});
    case Kind::Short:
      return run(&CShort::ValidateAndGet, SHORT{77});
    case Kind::UShort:
      return run(&CUShort::ValidateAndGet, USHORT{77});
    case Kind::Byte:
      return run(&CByte::ValidateAndGet, BYTE{77});
  }
  return FALSE;
}

struct Case {
  Kind kind;
  const char* text;
  bool ok;
  long long value;      // 77 (untouched) on failure
  const char* message;  // nullptr: the message is not touched
};

const char* const kNonNumeric = "Non Numeric character found!";
const char* const kSignFirst = "The negative sign must be the 1st character in the string!";

const Case kCases[] = {
    {Kind::Long, "", true, 0, nullptr},
    {Kind::Long, "   ", true, 0, nullptr},
    {Kind::Long, "  -42", true, -42, ""},
    {Kind::Long, "0000000001", true, 1, ""},
    {Kind::Long, "-0", true, 0, ""},
    {Kind::Long, "+5", false, 77, kNonNumeric},
    {Kind::Long, "12 ", false, 77, kNonNumeric},
    {Kind::Long, "1.5", false, 77, kNonNumeric},
    {Kind::Long, "1,000", false, 77, kNonNumeric},
    {Kind::Long, "4-2", false, 77, kSignFirst},
    {Kind::Long, "-", false, 77, kNonNumeric},
    {Kind::Long, "2147483647", true, 2147483647, ""},
    {Kind::Long, "2147483648", false, 77, "The value of 2147483648 exceeds the acceptable maximum of 2147483647!"},
    {Kind::Long, "  2147483648", false, 77, "The value of 2147483648 exceeds the acceptable maximum of 2147483647!"},
    {Kind::Long, "-2147483648", true, -2147483648LL, ""},
    {Kind::Long, "-2147483649", false, 77, "The value of -2147483649 exceeds the acceptable minimum of -2147483648!"},
    {Kind::Long, "00000000001", false, 77, "The value of 00000000001 exceeds the acceptable maximum of 2147483647!"},
    {Kind::Long, "123456789012x", false, 77,
     "The value of 123456789012x exceeds the acceptable maximum of 2147483647!"},

    {Kind::ULong, "", true, 0, nullptr},
    {Kind::ULong, " 17", true, 17, ""},
    {Kind::ULong, "-5", false, 77, "The value of -5 exceeds the acceptable minimum of 0!"},
    {Kind::ULong, "4294967295", true, 4294967295LL, ""},
    {Kind::ULong, "4294967296", false, 77, "The value of 4294967296 exceeds the acceptable maximum of 4294967295!"},
    {Kind::ULong, "3000000000", true, 3000000000LL, ""},
    {Kind::ULong, "12a", false, 77, kNonNumeric},
    {Kind::ULong, "+1", false, 77, kNonNumeric},
    {Kind::ULong, "1-", false, 77, kNonNumeric},

    {Kind::UShort, "65535", true, 65535, ""},
    {Kind::UShort, "65536", false, 77, "The value 65536 exceeds the acceptable maximum of 65535!"},
    {Kind::UShort, "-1", false, 77, "The value of -1 exceeds the acceptable minimum of 0!"},
    {Kind::UShort, "", true, 0, nullptr},

    {Kind::Byte, " 255", true, 255, ""},
    {Kind::Byte, "256", false, 77, "The value of 256 exceeds the acceptable maximum of 255!"},
    {Kind::Byte, "  256", false, 77, "The value of   256 exceeds the acceptable maximum of 255!"},
    {Kind::Byte, "-1", false, 77, "The value of -1 exceeds the acceptable minimum of 0!"},
    {Kind::Byte, "99999999999", false, 77, "The value of 99999999999 exceeds the acceptable maximum of 2147483647!"},
    {Kind::Byte, "x", false, 77, kNonNumeric},

    {Kind::Short, "-32768", true, -32768, ""},
    {Kind::Short, "32767", true, 32767, ""},
    {Kind::Short, "-32769", false, 77, "The value of -32769 exceeds the acceptable minimum of -32768!"},
    {Kind::Short, "32768", false, 77, "The value of 32768 exceeds the acceptable maximum of 32767!"},
    {Kind::Short, "3-", false, 77, kSignFirst},
};

TEST(IntegerParseTest, TextsValuesAndMessages) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " '" << c.text << "'");
    long long value = 0;
    CString message = "untouched";
    EXPECT_EQ(Parse(c.kind, c.text, value, &message), c.ok ? TRUE : FALSE);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(message, c.message ? c.message : "untouched");
    // No message asked for: the same answer.
    EXPECT_EQ(Parse(c.kind, c.text, value, nullptr), c.ok ? TRUE : FALSE);
  }
}

TEST(IntegerParseTest, ParsersShowNoMessageBox) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  CString message;
  LONG value = 0;
  EXPECT_FALSE(CLong::ValidateAndGet("4-2", value, &message));
  EXPECT_FALSE(CByte::Validate("300", &message));
  EXPECT_TRUE(sink.Messages().empty());
}

TEST(IntegerParseTest, TextsOfValues) {
  CString out;
  EXPECT_EQ(CLong::Format(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(CULong::Format(4294967295u), "4294967295");
  EXPECT_EQ(CShort::Format(-32768), "-32768");
  EXPECT_EQ(CUShort::Format(65535), "65535");
  EXPECT_EQ(CByte::Format(255), "255");
  EXPECT_STREQ(CLong::Format(42, out), "42");
  EXPECT_EQ(out, "42");
  EXPECT_STREQ(CByte::Format(0, out), "0");
}

// Every value of the narrow types reads back from its own text.
TEST(IntegerParseTest, NarrowTypesReadTheirWholeRange) {
  for (int v = -32768; v <= 32767; ++v) {
    SHORT s = 0;
    ASSERT_TRUE(CShort::ValidateAndGet(CShort::Format(static_cast<SHORT>(v)), s));
    ASSERT_EQ(s, v);
  }
  for (int v = 0; v <= 65535; ++v) {
    USHORT u = 0;
    ASSERT_TRUE(CUShort::ValidateAndGet(CUShort::Format(static_cast<USHORT>(v)), u));
    ASSERT_EQ(u, v);
  }
}

}  // namespace
