#include "field_values.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

struct TextCase {
  const char* what;
  const char* text;
  const char* field;
  const char* value;
  const char* result;
};

class FieldTextValue : public testing::TestWithParam<TextCase> {};

TEST_P(FieldTextValue, FillsEveryMarkerOfTheField) {
  const TextCase& c = GetParam();
  std::string text = c.text;
  general::SetFieldText(text, c.field, c.value);
  EXPECT_EQ(text, c.result) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Justified, FieldTextValue,
    testing::Values(
        TextCase{"left field pads on the right", "|Date####|\n", "Date", "ab", "|ab      |\n"},
        TextCase{"right field pads on the left", "|###Ver|\n", "Ver", "2.1", "|   2.1|\n"},
        TextCase{"value of exactly the width", "|###Ver|\n", "Ver", "123456", "|123456|\n"},
        TextCase{"left field up to 10 wide cuts without dots", "|PTX##|\n", "PTX", "ABCDEFG", "|ABCDE|\n"},
        TextCase{"right field 10 wide cuts without dots", "|######R0H0|\n", "R0H0", "ABCDEFGHIJK",
                 "|ABCDEFGHIJ|\n"},
        TextCase{"right field 14 wide ends a cut with dots", "|##########R0H0|\n", "R0H0", "ABCDEFGHIJKLMNOPQRST",
                 "|ABCDEFGHIJK...|\n"},
        TextCase{"left field 11 wide ends a cut with dots", "|Remark#####|\n", "Remark", "ABCDEFGHIJKL",
                 "|ABCDEFGH...|\n"},
        TextCase{"empty value blanks the field", "|Date####|\n", "Date", "", "|        |\n"}));

INSTANTIATE_TEST_SUITE_P(
    Free, FieldTextValue,
    testing::Values(
        TextCase{"free field takes the value as it is", "Page: **Page|\n", "Page", "12", "Page: 12|\n"},
        TextCase{"a long value pushes the line", "**Name|\n", "Name", "a much longer name", "a much longer name|\n"},
        TextCase{"an empty value removes the marker", "Page: **Page|\n", "Page", "", "Page: |\n"}));

INSTANTIATE_TEST_SUITE_P(
    Lookup, FieldTextValue,
    testing::Values(
        TextCase{"every marker of the name is filled", "A## x ##A **A\n", "A", "1", "1   x   1 1\n"},
        TextCase{"a name the band lacks changes nothing", "|Date####|\n", "Time", "12:00:00", "|Date####|\n"},
        TextCase{"names match exactly", "|Date####|\n", "date", "x", "|Date####|\n"},
        TextCase{"text put in for a field is not searched again for it", "A##|\n", "A", "A##", "A##|\n"},
        TextCase{"markers on later lines", "a **X\nb **X\n", "X", "v", "a v\nb v\n"}));

INSTANTIATE_TEST_SUITE_P(
    Block, FieldTextValue,
    testing::Values(
        TextCase{"three words wrap over three copies of the line", "[Note*******]\n", "Note",
                 "abcd efghijklmno pqrs", "[abcd       ]\n[efghijklmno]\n[pqrs       ]\n"},
        TextCase{"an empty value removes the whole line", "top\n[Note*******]\nbottom\n", "Note", "",
                 "top\nbottom\n"},
        TextCase{"the first line of the text can be removed", "[Note*******]\nbottom\n", "Note", "", "bottom\n"},
        TextCase{"a short value is padded", "[Note*******]\n", "Note", "ab", "[ab         ]\n"},
        TextCase{"blanks inside a line are kept", "[Note*******]\n", "Note", "a  b", "[a  b       ]\n"},
        TextCase{"a word that fills the slice drops its blanks", "[Ab**]\n", "Ab", "abcd efgh", "[abcd]\n[efgh]\n"},
        TextCase{"a word longer than the slice is split", "[Tx***]\n", "Tx", "abcdefghijkl",
                 "[abcde]\n[fghij]\n[kl   ]\n"},
        TextCase{"CR LF breaks the line", "[Note*******]\n", "Note", "a\r\nb", "[a          ]\n[b          ]\n"},
        TextCase{"two CR LFs leave a blank line", "[Tx***]\n", "Tx", "a\r\n\r\nb", "[a    ]\n[     ]\n[b    ]\n"},
        TextCase{"a lone LF breaks the line too", "[Note*******]\n", "Note", "a\nb", "[a          ]\n[b          ]\n"},
        TextCase{"a lone CR breaks the line too", "[Note*******]\n", "Note", "a\rb", "[a          ]\n[b          ]\n"},
        TextCase{"a closing line break adds no line", "[Tx***]\n", "Tx", "a\r\n", "[a    ]\n"},
        TextCase{"leading blanks wider than the slice", "[Tx***]\n", "Tx", "       x", "[     ]\n[x    ]\n"},
        TextCase{"the lines around the marker's line stay", "a\n[Tx***]\nb\n", "Tx", "abcdefg",
                 "a\n[abcde]\n[fg   ]\nb\n"},
        TextCase{"other markers on the line are repeated as they stand", "Tx*** ##N\n", "Tx", "abcdefg",
                 "abcde ##N\nfg    ##N\n"}));

TEST(FieldBlockValue, FieldsSetLaterAreFilledOnEveryCopy) {
  std::string text = "B: [Block*******] after **Free\n";
  general::SetFieldText(text, "Block", "one two three four");
  general::SetFieldText(text, "Free", "F");
  EXPECT_EQ(text, "B: [one two     ] after F\nB: [three four  ] after F\n");
}

struct NumberCase {
  const char* what;
  const char* text;
  double value;
  int decimals;
  const char* result;
};

class FieldNumberValue : public testing::TestWithParam<NumberCase> {};

TEST_P(FieldNumberValue, ShowsTheFormThatFits) {
  const NumberCase& c = GetParam();
  std::string text = c.text;
  general::SetFieldNumber(text, "V", c.value, c.decimals);
  EXPECT_EQ(text, c.result) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNumberValue,
    testing::Values(
        NumberCase{"a large value prefers the scientific form", "|#########V|\n", 2.5e6, 2, "| 2.50e+006|\n"},
        NumberCase{"exponents have three digits", "|#########V|\n", 1.5e7, 2, "| 1.50e+007|\n"},
        NumberCase{"neither form fits: tildes", "|#######V|\n", 2.5e6, 2, "|~~~~~~~~|\n"},
        NumberCase{"a small value falls back to the fixed form", "|#####V|\n", 0.05, 3, "| 0.050|\n"},
        NumberCase{"a small value in its scientific form", "|#########V|\n", 0.05, 3, "|5.000e-002|\n"},
        NumberCase{"zero is fixed", "|#####V|\n", 0.0, 2, "|  0.00|\n"},
        NumberCase{"0.1 is fixed", "|#####V|\n", 0.1, 2, "|  0.10|\n"},
        NumberCase{"just below a million is fixed", "|#########V|\n", 999999.0, 1, "|  999999.0|\n"},
        NumberCase{"a million is scientific even where fixed would fit", "|#########V|\n", 1e6, 0,
                   "|    1e+006|\n"},
        NumberCase{"a fixed value too wide for both forms", "|#######V|\n", 123456.789, 3, "|~~~~~~~~|\n"},
        NumberCase{"negative values", "|#####V|\n", -0.5, 2, "| -0.50|\n"},
        NumberCase{"a tiny value that only the fixed form fits", "|#####V|\n", 0.0001234, 2, "|  0.00|\n"},
        NumberCase{"at and above 1e20 there is no fixed form", "|#########V|\n", 1e20, 2, "| 1.00e+020|\n"},
        NumberCase{"left field puts the blanks on the right", "|V#######|\n", 0.05, 3, "|0.050   |\n"},
        NumberCase{"left field tildes", "|V##|\n", 12345.0, 0, "|~~~|\n"},
        NumberCase{"block field right-justifies on one line", "|V*******|\n", 1.5, 2, "|    1.50|\n"},
        NumberCase{"free field shows the first form whole", "|**V|\n", 2.5e6, 2, "|2.50e+006|\n"},
        NumberCase{"the no-value marker shows ??", "|#####V|\n", DBL_MIN, 2, "|    ??|\n"},
        NumberCase{"decimals past 30 show ??", "|#####V|\n", 1.0, 31, "|    ??|\n"},
        NumberCase{"a missing field changes nothing", "|###W|\n", 1.0, 2, "|###W|\n"}));

struct IntegerCase {
  const char* text;
  int value;
  const char* result;
};

class FieldIntegerValue : public testing::TestWithParam<IntegerCase> {};

TEST_P(FieldIntegerValue, ShowsTheDigitsOrTildes) {
  std::string text = GetParam().text;
  general::SetFieldInteger(text, "N", GetParam().value);
  EXPECT_EQ(text, GetParam().result) << GetParam().text << " " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldIntegerValue,
                         testing::Values(IntegerCase{"|###N|\n", 42, "|  42|\n"},
                                         IntegerCase{"|###N|\n", -7, "|  -7|\n"},
                                         IntegerCase{"|###N|\n", 1234, "|1234|\n"},
                                         IntegerCase{"|###N|\n", 12345, "|~~~~|\n"},
                                         IntegerCase{"|N###|\n", 42, "|42  |\n"},
                                         IntegerCase{"|N###|\n", -12345, "|~~~~|\n"},
                                         IntegerCase{"|N***|\n", 42, "|  42|\n"},
                                         IntegerCase{"|**N|\n", 1234567, "|1234567|\n"},
                                         IntegerCase{"|**N|\n", INT_MIN, "|-2147483648|\n"}));

struct NumberTextCase {
  const char* text;
  const char* value;
  const char* result;
};

class FieldNumberText : public testing::TestWithParam<NumberTextCase> {};

// A written-out number is justified where it fits and never cut to its first digits.
TEST_P(FieldNumberText, ShowsTheWholeNumberOrTildes) {
  std::string text = GetParam().text;
  general::SetFieldNumberText(text, "V", GetParam().value);
  EXPECT_EQ(text, GetParam().result) << GetParam().text << " " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldNumberText,
                         testing::Values(NumberTextCase{"|######V|\n", "0.050", "|  0.050|\n"},
                                         NumberTextCase{"|######V|\n", "1234567", "|1234567|\n"},
                                         NumberTextCase{"|######V|\n", "12345678", "|~~~~~~~|\n"},
                                         NumberTextCase{"|##########V|\n", "123456789012.000", "|~~~~~~~~~~~|\n"},
                                         NumberTextCase{"|V######|\n", "-1.5", "|-1.5   |\n"},
                                         NumberTextCase{"|V***|\n", "2.5", "| 2.5|\n"},
                                         NumberTextCase{"|**V|\n", "1.000e+010", "|1.000e+010|\n"},
                                         NumberTextCase{"|###V|\n", "??", "|  ??|\n"}));

// Fills through the index of the template's markers give the text the scan gives, also where a
// value changes what the scan finds: a word or a marker made with the text beside it, a free or
// block field that moves the rest.
struct Fill {
  enum Kind { kText, kNumber, kInteger, kNumberText } kind;
  const char* field;
  const char* text;
  double number;
  int decimals;
};

struct IndexedCase {
  const char* what;
  const char* text;
  std::vector<Fill> fills;
  bool indexServesToTheEnd;
};

class IndexedFills : public testing::TestWithParam<IndexedCase> {};

void Apply(std::string& text, const Fill& f, general::FieldIndex* index) {
  switch (f.kind) {
    case Fill::kText:
      general::SetFieldText(text, f.field, f.text, index);
      break;
    case Fill::kNumber:
      general::SetFieldNumber(text, f.field, f.number, f.decimals, index);
      break;
    case Fill::kInteger:
      general::SetFieldInteger(text, f.field, static_cast<int>(f.number), index);
      break;
    case Fill::kNumberText:
      general::SetFieldNumberText(text, f.field, f.text, index);
      break;
  }
}

TEST_P(IndexedFills, GiveTheTextTheScanGives) {
  const IndexedCase& c = GetParam();
  const std::vector<general::FieldMarker> markers = general::AllFieldMarkers(c.text);
  general::FieldIndex index;
  index.Reset(&markers);
  std::string indexed = c.text, scanned = c.text;
  for (const Fill& f : c.fills) {
    Apply(indexed, f, &index);
    Apply(scanned, f, nullptr);
    ASSERT_EQ(indexed, scanned) << c.what << " after " << f.field;
    // While in use, the index knows exactly which markers are left (the writer skips the
    // continuation field by it).
    if (index.InUse()) {
      bool scannedHasB = false;
      for (const general::FieldMarker& m : general::AllFieldMarkers(scanned)) scannedHasB |= m.name == "B";
      EXPECT_EQ(general::MayHoldField(indexed, "B", &index), scannedHasB) << c.what << " after " << f.field;
    }
  }
  EXPECT_EQ(index.InUse(), c.indexServesToTheEnd) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndexedFills,
    testing::Values(
        IndexedCase{"a row of numbers",
                    "  ####Step  Date######  ##Pressure  ##########Gp  ##########Wp  B##\n",
                    {{Fill::kInteger, "Step", "", 12, 0},
                     {Fill::kText, "Date", "07/04/2026", 0, 0},
                     {Fill::kNumber, "Pressure", "", 3999.88, 2},
                     {Fill::kNumber, "Gp", "", 14814.81, 3},
                     {Fill::kNumberText, "Wp", "1.000e+010", 0, 0},
                     {Fill::kText, "B", "ok", 0, 0}},
                    true},
        IndexedCase{"a word run into the next marker hides it",
                    "A##B## B##\n",
                    {{Fill::kText, "A", "xyz", 0, 0}, {Fill::kText, "B", "1", 0, 0}},
                    false},
        IndexedCase{"digits run into the next marker leave it",
                    "A##B## B##\n",
                    {{Fill::kText, "A", "123", 0, 0}, {Fill::kText, "B", "1", 0, 0}},
                    true},
        IndexedCase{"a value that makes a marker of the same field",
                    "A#### B##\n",
                    {{Fill::kText, "A", "B##", 0, 0}, {Fill::kText, "B", "zz", 0, 0}},
                    false},
        IndexedCase{"a free field moves the rest",
                    "**A B## B##\n",
                    {{Fill::kText, "A", "a longer text", 0, 0}, {Fill::kText, "B", "1", 0, 0}},
                    false},
        IndexedCase{"a block field wraps over lines",
                    "A***** B##\n",
                    {{Fill::kText, "A", "one two three", 0, 0}, {Fill::kText, "B", "1", 0, 0}},
                    false},
        IndexedCase{"a cut text and tildes",
                    "Remark##### ###N B##\n",
                    {{Fill::kText, "Remark", "ABCDEFGHIJKL", 0, 0},
                     {Fill::kInteger, "N", "", 123456, 0},
                     {Fill::kText, "B", "1", 0, 0}},
                    true},
        IndexedCase{"a field filled twice and one never there",
                    "B## x B## y\n",
                    {{Fill::kText, "B", "1", 0, 0}, {Fill::kText, "B", "2", 0, 0}, {Fill::kText, "C", "3", 0, 0}},
                    true}));

}  // namespace
