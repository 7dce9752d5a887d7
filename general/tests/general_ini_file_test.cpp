#include "general/general_ini_file.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "dates/date.h"
#include "family_settings.h"

namespace {

using general::test::FamilySettings;

// A tracker with the members the INI file stores, as the window layer's has them.
struct Tracker {
  CRect m_rect{1, 1, 1, 1};
  UINT m_nStyle = 99;
  CSize m_sizeMin{3, 3};
  int m_nHandleSize = 7;
  int m_other = 42;  // not stored: a read keeps what a new tracker has
};

class IniFileTest : public ::testing::Test {
 protected:
  // The text stored under the key, as a second reader sees it.
  CString Stored(const char* key) const {
    CString value;
    GetPrivateProfileString("S", key, "<none>", value, path_.c_str());
    return value;
  }
  void Store(const char* key, const char* value) const { WritePrivateProfileString("S", key, value, path_.c_str()); }

  FamilySettings settings_;
  std::string path_ = settings_.Path("test.ini");
  CGeneralIniFile ini_{path_.c_str()};
};

TEST_F(IniFileTest, QuotedTextsReadAsTheCallerWroteThem) {
  struct Case {
    const char* stored;
    const char* read;
  };
  const Case cases[] = {
      {"\"abc\"", "abc"},      // one pair of quotes is taken off
      {"\"\"", "\"\""},        // two quotes alone stay
      {"\"abc", "\"abc"},      // a quote at the start only stays
      {"\"\"abc\"\"", "\"abc\""},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    Store("k", c.stored);
    CString value = "untouched";
    ASSERT_TRUE(ini_.GetProfile("S", "k", value)) << c.stored;
    EXPECT_EQ(value, c.read) << c.stored;
  }
}

TEST_F(IniFileTest, TextsRoundTripThroughTheQuotesTheWriteAdds) {
  struct Case {
    const char* written;
    const char* stored;
  };
  const Case cases[] = {
      {"abc ", "\"abc \""},  // a trailing blank survives in quotes
      {"\"abc\"", "\"\"abc\"\""},
      {"\"\"", "\"\"\"\""},
      {"\"", "\"\"\""},
      {"abc", "abc"},
      {"", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ini_.WriteProfile("S", "k", c.written)) << c.written;
    EXPECT_EQ(Stored("k"), c.stored) << c.written;
    CString value;
    ASSERT_TRUE(ini_.GetProfile("S", "k", value)) << c.written;
    EXPECT_EQ(value, c.written);
  }
}

TEST_F(IniFileTest, AMissingKeyAndTheSentinelLeaveTheOutputAlone) {
  CString value = "untouched";
  EXPECT_FALSE(ini_.GetProfile("S", "missing", value));
  Store("k", CGeneralIniFile::kMissing);
  EXPECT_FALSE(ini_.GetProfile("S", "k", value));
  EXPECT_EQ(value, "untouched");
  int number = 5;
  EXPECT_FALSE(ini_.GetProfile("S", "k", &number));
  EXPECT_EQ(number, 5);
}

TEST_F(IniFileTest, ANullValueRemovesTheKey) {
  ASSERT_TRUE(ini_.WriteProfile("S", "k", "v"));
  ASSERT_TRUE(ini_.WriteProfile("S", "k", static_cast<const char*>(nullptr)));
  EXPECT_EQ(Stored("k"), "<none>");
}

TEST_F(IniFileTest, BufferReadsCopyOnlyWhatFits) {
  Store("long", std::string(999, 'x').c_str());
  CString value;
  ASSERT_TRUE(ini_.GetProfile("S", "long", value));
  EXPECT_EQ(value.GetLength(), 999);

  Store("k", "12345");
  char buffer[8] = "old";
  EXPECT_TRUE(ini_.GetProfile("S", "k", buffer, 6));  // 5 characters in 6
  EXPECT_STREQ(buffer, "12345");
  std::strcpy(buffer, "old");
  EXPECT_FALSE(ini_.GetProfile("S", "k", buffer, 5));
  EXPECT_STREQ(buffer, "old");
}

TEST_F(IniFileTest, AnEmptyFileNameMeansTheApplicationProfile) {
  const CGeneralIniFile profile;
  EXPECT_EQ(profile.FileName(), GetApplicationProfilePath());
  ASSERT_TRUE(profile.WriteProfile("Report View Settings", "Face", "Courier New "));
  CString value;
  ASSERT_TRUE(profile.GetProfile("Report View Settings", "Face", value));
  EXPECT_EQ(value, "Courier New ");
  EXPECT_EQ(GetProfileString("Report View Settings", "Face"), "\"Courier New \"");
}

TEST_F(IniFileTest, NumbersReadAndWrite) {
  ASSERT_TRUE(ini_.WriteProfile("S", "int", -12));
  ASSERT_TRUE(ini_.WriteProfile("S", "long", 70000L));
  ASSERT_TRUE(ini_.WriteProfile("S", "byte", static_cast<BYTE>(200)));
  ASSERT_TRUE(ini_.WriteProfile("S", "uint", 4000000000u));
  ASSERT_TRUE(ini_.WriteProfile("S", "double", 2460375.0));
  int i = 0;
  long l = 0;
  BYTE b = 0;
  UINT u = 0;
  double d = 0;
  ASSERT_TRUE(ini_.GetProfile("S", "int", &i));
  ASSERT_TRUE(ini_.GetProfile("S", "long", &l));
  ASSERT_TRUE(ini_.GetProfile("S", "byte", &b));
  ASSERT_TRUE(ini_.GetProfile("S", "uint", &u));
  ASSERT_TRUE(ini_.GetProfile("S", "double", &d));
  EXPECT_EQ(i, -12);
  EXPECT_EQ(l, 70000);
  EXPECT_EQ(b, 200);
  EXPECT_EQ(u, 4000000000u);
  EXPECT_EQ(d, 2460375.0);

  Store("bad", "12x");
  i = 5;
  EXPECT_FALSE(ini_.GetProfile("S", "bad", &i));
  EXPECT_EQ(i, 5);
  Store("big", "300");
  b = 1;
  EXPECT_FALSE(ini_.GetProfile("S", "big", &b));
  EXPECT_EQ(b, 1);
}

TEST_F(IniFileTest, AnEmptyNumberReadsAsZeroOrNoValue) {
  Store("empty", "");
  int i = 5;
  double d = 5;
  ASSERT_TRUE(ini_.GetProfile("S", "empty", &i));
  ASSERT_TRUE(ini_.GetProfile("S", "empty", &d));
  EXPECT_EQ(i, 0);
  EXPECT_EQ(d, DBL_MIN);
}

TEST_F(IniFileTest, ColoursAreThreeWholeNumbersUpTo255) {
  struct Case {
    const char* stored;
    bool read;
    COLORREF colour;
  };
  const Case cases[] = {
      {"255 0 128", true, 255u | (128u << 16)},
      {"1 2 3 4", true, 1u | (2u << 8) | (3u << 16)},
      {"256 0 0", false, 0},
      {"-1 0 0", false, 0},
      {"-2 0 0", false, 0},
      {"abc 0 0", false, 0},
      {"300 0 0", false, 0},
      {"0 +5 0", false, 0},
      {"1 2", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    Store("LineRed Green Blue", c.stored);
    COLORREF colour = 0xABCDEF;
    EXPECT_EQ(ini_.GetProfile("S", &colour, "Line") != 0, c.read) << c.stored;
    EXPECT_EQ(colour, c.read ? c.colour : 0xABCDEFu) << c.stored;
  }
  const COLORREF orange = 255u | (128u << 8);
  ASSERT_TRUE(ini_.WriteProfile("S", &orange, "Fill"));
  EXPECT_EQ(Stored("FillRed Green Blue"), "255 128 0");
  ASSERT_TRUE(ini_.WriteProfileColor("S", "Plain", &orange));
  COLORREF back = 0;
  ASSERT_TRUE(ini_.GetProfileColor("S", "Plain", &back));
  EXPECT_EQ(back, orange);
}

TEST_F(IniFileTest, RectanglesAndSizesUseTheirSuffixes) {
  const RECT rect{10, -20, 300, 400};
  ASSERT_TRUE(ini_.WriteProfile("S", &rect, "Window"));
  EXPECT_EQ(Stored("WindowRect left top right bottom"), "10 -20 300 400");
  RECT back{};
  ASSERT_TRUE(ini_.GetProfile("S", &back, "Window"));
  EXPECT_EQ(CRect(back), CRect(rect));

  Store("ShortRect left top right bottom", "1 2 3");
  RECT untouched{9, 9, 9, 9};
  EXPECT_FALSE(ini_.GetProfile("S", &untouched, "Short"));
  EXPECT_EQ(CRect(untouched), CRect(9, 9, 9, 9));

  Store("Panecx cy", "10 20");
  CSize size;
  ASSERT_TRUE(ini_.GetProfile("S", size, "Pane"));
  EXPECT_EQ(size, CSize(10, 20));
  Store("Halfcx cy", "10");
  EXPECT_FALSE(ini_.GetProfile("S", size, "Half"));
  ASSERT_TRUE(ini_.WriteProfile("S", CSize(-3, 4), "Other"));
  EXPECT_EQ(Stored("Othercx cy"), "-3 4");
}

TEST_F(IniFileTest, DatesAreStoredAsTheirJulianValue) {
  const CDate date(2024, 3, 5);
  ASSERT_TRUE(ini_.WriteProfile("S", date, "Start"));
  EXPECT_EQ(Stored("StartDate"), CString("2460375."));
  CDate back;
  ASSERT_TRUE(ini_.GetProfile("S", back, "Start"));
  EXPECT_EQ(back, date);
}

TEST_F(IniFileTest, ATrackerIsReadWholeOrNotAtAll) {
  Tracker written;
  written.m_rect = CRect(5, 6, 70, 80);
  written.m_nStyle = 12;
  written.m_sizeMin = CSize(4, 5);
  written.m_nHandleSize = 9;
  ASSERT_TRUE(ini_.WriteProfile("S", written, "Box"));
  EXPECT_EQ(Stored("BoxRectTracker"), "12");
  EXPECT_EQ(Stored("BoxRectTrackerRect left top right bottom"), "5 6 70 80");
  EXPECT_EQ(Stored("BoxRectTrackercx cy"), "4 5");

  Tracker read;
  read.m_other = 1;
  ASSERT_TRUE(ini_.GetProfile("S", read, "Box"));
  EXPECT_EQ(read.m_rect, written.m_rect);
  EXPECT_EQ(read.m_nStyle, 12u);
  EXPECT_EQ(read.m_sizeMin, CSize(4, 5));
  EXPECT_EQ(read.m_nHandleSize, 9);
  EXPECT_EQ(read.m_other, 42);  // as a new tracker has it

  Store("BoxRectTrackercx cy", "4");
  Tracker untouched;
  untouched.m_nStyle = 1;
  EXPECT_FALSE(ini_.GetProfile("S", untouched, "Box"));
  EXPECT_EQ(untouched.m_nStyle, 1u);
}

LOGFONT ArialBold() {
  LOGFONT font{};
  font.lfHeight = -13;
  font.lfWidth = 0;
  font.lfEscapement = 900;
  font.lfOrientation = 900;
  font.lfWeight = 700;
  font.lfItalic = 1;
  font.lfUnderline = 0;
  font.lfStrikeOut = 1;
  font.lfCharSet = 0;
  font.lfOutPrecision = 3;
  font.lfClipPrecision = 2;
  font.lfQuality = 1;
  font.lfPitchAndFamily = 34;
  std::strcpy(font.lfFaceName, "Arial");
  return font;
}

bool SameFont(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(IniFileTest, FontsRoundTripInFourteenKeys) {
  const LOGFONT font = ArialBold();
  ASSERT_TRUE(ini_.WriteProfile("S", &font, "Title"));
  EXPECT_EQ(Stored("TitleHeight"), "-13");
  EXPECT_EQ(Stored("TitlePitch and family"), "34");
  EXPECT_EQ(Stored("TitleFace name"), "Arial");
  LOGFONT back{};
  ASSERT_TRUE(ini_.GetProfile("S", &back, "Title"));
  EXPECT_TRUE(SameFont(back, font));
}

TEST_F(IniFileTest, AFontMayLackItsHeightButNothingElse) {
  const LOGFONT font = ArialBold();
  ASSERT_TRUE(ini_.WriteProfile("S", &font, "Title"));
  Store("TitleHeight", nullptr);
  LOGFONT back{};
  ASSERT_TRUE(ini_.GetProfile("S", &back, "Title"));
  EXPECT_EQ(back.lfHeight, 0);
  EXPECT_EQ(back.lfWeight, 700);

  LOGFONT untouched = font;
  Store("TitleFace name", std::string(32, 'F').c_str());
  EXPECT_FALSE(ini_.GetProfile("S", &untouched, "Title"));
  Store("TitleFace name", std::string(31, 'F').c_str());
  EXPECT_TRUE(ini_.GetProfile("S", &back, "Title"));
  Store("TitleQuality", nullptr);
  untouched = font;
  EXPECT_FALSE(ini_.GetProfile("S", &untouched, "Title"));
  EXPECT_TRUE(SameFont(untouched, font));
}

}  // namespace
