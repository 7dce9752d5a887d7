#include "template_bands.h"

#include <gtest/gtest.h>

#include <string>

using general::FindTemplateBand;

namespace {

struct BandCase {
  const char* what;
  std::string text;
  const char* name;
  std::string body;
};

class TemplateBandLookup : public testing::TestWithParam<BandCase> {};

TEST_P(TemplateBandLookup, FindsTheBodyOfTheNamedBand) {
  const BandCase& c = GetParam();
  EXPECT_EQ(FindTemplateBand(c.text, c.name), c.body) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateBandLookup,
    testing::Values(
        BandCase{"plain band, CRs removed", ":Detail\r\nline 1\r\nline 2\r\n:\r\n", "Detail", "line 1\nline 2\n"},
        BandCase{"trailing blanks after the name", ":Detail   \r\nrow\r\n:", "Detail", "row\n"},
        BandCase{"text after the name is ignored", ":Detail, the rows\r\nrow\r\n:", "Detail", "row\n"},
        BandCase{"digits and underscores in the name", ":_Row2_b\r\nx\r\n:", "_Row2_b", "x\n"},
        BandCase{"names are case-sensitive", ":Detail\r\nx\r\n:", "detail", ""},
        BandCase{"a name cannot start with a digit", ":2Detail\r\nx\r\n:", "2Detail", ""},
        BandCase{"empty body", ":Empty\r\n:\r\n", "Empty", ""},
        BandCase{"the next band line ends a band", ":A\r\na\r\n:B\r\nb\r\n:", "A", "a\n"},
        BandCase{"a band line that ends one band opens the next", ":A\r\na\r\n:B\r\nb\r\n:", "B", "b\n"},
        BandCase{"the first band of that name is used", ":A\r\nfirst\r\n:\r\n:A\r\nsecond\r\n:", "A", "first\n"},
        BandCase{"LF-only line ends make no bands", ":Detail\nrow\n:\n", "Detail", ""},
        BandCase{"a colon after a bare LF opens nothing", ":A\r\na\n:B\r\nb\r\n:", "A", "a\n:B\nb\n"},
        BandCase{"a colon inside a line is text", ":A\r\nx :B\r\n:", "A", "x :B\n"},
        BandCase{"a band that is never closed is not found", ":A\r\nrow\r\n", "A", ""},
        BandCase{"a band line at the very end has no body", "text\r\n:A", "A", ""},
        BandCase{"bands after leading text", "; comment\r\n\r\n:A\r\nrow\r\n:", "A", "row\n"},
        BandCase{"a blank line is part of the body", ":A\r\n\r\nrow\r\n\r\n:", "A", "\nrow\n\n"},
        BandCase{"missing band", ":A\r\nrow\r\n:", "B", ""}));

TEST(TemplateBandScanner, WalksEveryClosedBandInOrder) {
  general::CTemplateBandScanner scanner(":A\r\na\r\n:B\r\n:C\r\nc\r\n:\r\n:D\r\nopen");
  std::string_view name, body;
  std::string seen;
  while (scanner.Next(name, body)) seen += std::string(name) + "=" + std::string(body) + ";";
  EXPECT_EQ(seen, "A=a\r\n;B=;C=c\r\n;");
}

}  // namespace
