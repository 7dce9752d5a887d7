// Random doubles of every magnitude and random texts come back exactly as they were written.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "archive_fixture.h"

namespace vorn::archive::testing {
namespace {

std::vector<double> Doubles() {
  std::vector<double> values = {0.0,
                                -0.0,
                                1e-300,
                                -1e-300,
                                1e300,
                                -1e300,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::denorm_min(),
                                std::nextafter(DBL_MIN, 0.0),
                                std::nextafter(DBL_MIN, 1.0),
                                std::nextafter(DBL_MAX, 0.0),
                                DBL_MIN,
                                DBL_MAX,
                                -DBL_MAX,
                                3.1234567e-6,
                                4.9e-13,
                                0.1,
                                9007199254740993.0,
                                123456789012345678.0};
  std::mt19937_64 random(20240216);
  // Any bit pattern that is a finite number: every exponent, denormals included.
  for (int i = 0; i < 3000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
  for (int i = 0; i < 1000; ++i) values.push_back(ordinary(random));
  return values;
}

std::vector<CString> Texts() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> byte(1, 255);
  std::vector<CString> texts = {CString(), CString(" leading and trailing "), CString("a=b=c"), CString("[Section]"),
                                CString("??")};
  for (int i = 0; i < 500; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) {
      const char ch = static_cast<char>(byte(random));
      // Line ends are replaced in keyed values; that form is tested on its own.
      text += ch == '\r' || ch == '\n' ? ' ' : ch;
    }
    texts.emplace_back(text);
  }
  return texts;
}

using RoundTripTest = ArchiveTest;

TEST_F(RoundTripTest, EveryDoubleReadsBackBitForBitInFixedNotation) {
  const std::vector<double> values = Doubles();
  const std::string bytes = Written([&](CArchiveEx& ar) {
    for (double value : values) ar.Write(value, "X");
  });
  EXPECT_EQ(bytes.find_first_of("eE"), std::string::npos) << "saved numbers carry no exponent";
  Reading(bytes, [&](CArchiveEx& ar) {
    for (double expected : values) {
      double read = 12345;
      ASSERT_TRUE(ar.Read(read, "X"));
      ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << expected;
    }
  });
}

TEST_F(RoundTripTest, DoublePointsReadBackBitForBit) {
  const std::vector<double> values = Doubles();
  const std::string bytes = Written([&](CArchiveEx& ar) {
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
      DPOINT point{values[i], values[i + 1]};
      ar.Write(point, "P");
    }
  });
  Reading(bytes, [&](CArchiveEx& ar) {
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
      DPOINT read{};
      ASSERT_TRUE(ar.Read(read, "P"));
      ASSERT_EQ(std::bit_cast<std::uint64_t>(read.x), std::bit_cast<std::uint64_t>(values[i]));
      ASSERT_EQ(std::bit_cast<std::uint64_t>(read.y), std::bit_cast<std::uint64_t>(values[i + 1]));
    }
  });
}

TEST_F(RoundTripTest, TextsReadBackExactlyKeyedAndUnkeyed) {
  const std::vector<CString> texts = Texts();
  const std::string bytes = Written([&](CArchiveEx& ar) {
    for (const CString& text : texts) {
      ar.Write(text, "Text");
      ar.Write(text, nullptr);
    }
  });
  Reading(bytes, [&](CArchiveEx& ar) {
    for (const CString& expected : texts) {
      CString keyed;
      CString unkeyed;
      ASSERT_TRUE(ar.Read(keyed, "Text"));
      ASSERT_TRUE(ar.Read(unkeyed, nullptr));
      ASSERT_EQ(keyed, expected);
      ASSERT_EQ(unkeyed, expected);
    }
  });
}

}  // namespace
}  // namespace vorn::archive::testing
