#include "field_markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using general::FieldForm;
using general::FieldMarker;

const char* FormName(FieldForm form) {
  switch (form) {
    case FieldForm::kLeft: return "left";
    case FieldForm::kRight: return "right";
    case FieldForm::kFree: return "free";
    case FieldForm::kBlock: return "block";
  }
  return "?";
}

// Every marker of the text as "name:form@start+width", separated by blanks.
std::string Markers(const std::string& text) {
  std::string out;
  FieldMarker m;
  for (std::size_t from = 0; general::NextFieldMarker(text, from, m); from = m.end) {
    if (!out.empty()) out += ' ';
    out += std::string(m.name) + ":" + FormName(m.form) + "@" + std::to_string(m.start) + "+" +
           std::to_string(m.Width());
  }
  return out;
}

struct MarkerCase {
  const char* text;
  const char* markers;
};

class FieldMarkerScan : public testing::TestWithParam<MarkerCase> {};

TEST_P(FieldMarkerScan, ClassifiesEveryMarker) {
  EXPECT_EQ(Markers(GetParam().text), GetParam().markers) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldMarkerScan,
    testing::Values(
        MarkerCase{"  Date####  \n", "Date:left@2+8"},
        MarkerCase{"Vorn ###Ver\n", "Ver:right@5+6"},
        MarkerCase{"Page: **Page\n", "Page:free@6+6"},
        MarkerCase{"SlopeTitle** \n", "SlopeTitle:block@0+12"},
        MarkerCase{"##########R0H0\n", "R0H0:right@0+14"},
        MarkerCase{"PTX##|\n", "PTX:left@0+5"},
        MarkerCase{"R2H0###\n", "R2H0:left@0+7"},
        // one '#' or '*' makes no marker
        MarkerCase{"a#b #c *d e*f\n", ""},
        // two asterisks between words: a block field of the first word, the second is text
        MarkerCase{"Slope**Title\n", "Slope:block@0+7"},
        // three asterisks before a word are no free field; the word after them is plain
        MarkerCase{"***Name\n", ""},
        MarkerCase{"Date####Time####\n", "Date:left@0+8 Time:left@8+8"},
        MarkerCase{"x**Name**y\n", "x:block@0+3 Name:block@3+6"},
        MarkerCase{"9abc## ab9##\n", "abc:left@1+5 ab9:left@7+5"},
        MarkerCase{"##9x ##_x1\n", "_x1:right@5+5"},
        MarkerCase{"con***********\n", "con:block@0+14"},
        // a marker that reaches the end of the text is not complete
        MarkerCase{"**Page", ""},
        MarkerCase{"Left## **Free\n", "Left:left@0+6 Free:free@7+6"}));

TEST(FieldMarkerLookup, TakesTheFirstMarkerOfThatNameFromTheStart) {
  const std::string text = "A## B## A##\n";
  FieldMarker m;
  ASSERT_TRUE(general::FindFieldMarker(text, "A", 0, m));
  EXPECT_EQ(m.start, 0u);
  ASSERT_TRUE(general::FindFieldMarker(text, "A", m.end, m));
  EXPECT_EQ(m.start, 8u);
  EXPECT_FALSE(general::FindFieldMarker(text, "A", m.end, m));
  EXPECT_FALSE(general::FindFieldMarker(text, "AB", 0, m));
  EXPECT_FALSE(general::FindFieldMarker(text, "a", 0, m));
}

TEST(FieldMarkerScan, ARegionLeavesTheScanOutsideWithoutStarHashOrAWordAtItsEnd) {
  const struct {
    const char* region;
    bool outside;
  } cases[] = {{"", true},          {"  12.50", true},      {"1.235e+008", true}, {"~~~~~~", true},
               {"-0.25   ", true},  {"ab  ", true},         {"ab", false},        {"x12", false},
               {"12x", false},      {"a_", false},          {"12 ab 34", true},   {"ab##", false},
               {"**x", false},      {"12345678#", false},   {"1234567*9", false}, {"12345678 x", false},
               {"abcdefgh ", true}, {"ABCDEFGHIJK...", true}};
  for (const auto& c : cases) EXPECT_EQ(general::LeavesScanOutside(c.region), c.outside) << '"' << c.region << '"';
}

TEST(FieldMarkerScan, AllMarkersAreThoseOfASuccessiveScan) {
  const std::string text = "A##B## x##y **Free  ##Right Block**\n";
  std::vector<FieldMarker> scanned;
  FieldMarker m;
  for (std::size_t from = 0; general::NextFieldMarker(text, from, m); from = m.end) scanned.push_back(m);
  const std::vector<FieldMarker> all = general::AllFieldMarkers(text);
  ASSERT_EQ(all.size(), scanned.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].start, scanned[i].start);
    EXPECT_EQ(all[i].end, scanned[i].end);
    EXPECT_EQ(all[i].name, scanned[i].name);
  }
}

}  // namespace
