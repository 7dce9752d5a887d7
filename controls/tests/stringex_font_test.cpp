// The one-line text form of font records, both ways.
#include <gtest/gtest.h>

#include <cstring>

#include "controls/stringex.h"

namespace {

LOGFONT Arial() {
  LOGFONT f;
  f.lfHeight = -13;
  f.lfWidth = 0;
  f.lfEscapement = 900;
  f.lfOrientation = 900;
  f.lfWeight = 700;
  f.lfItalic = 1;
  f.lfUnderline = 0;
  f.lfStrikeOut = 0;
  f.lfCharSet = 0;
  f.lfOutPrecision = 3;
  f.lfClipPrecision = 2;
  f.lfQuality = 1;
  f.lfPitchAndFamily = 34;
  std::strcpy(f.lfFaceName, "Arial");
  return f;
}

bool SameFont(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(StringFontTest, TextFormOfARecord) {
  CString out;
  EXPECT_EQ(CStringEx::FormatFromFont(Arial(), out), "-13,0,900,900,700,1,0,0,0,3,2,1,34,Arial");
  CStringEx member;
  member.FormatFromFont(Arial());
  EXPECT_EQ(member, out);
}

TEST(StringFontTest, TextReadsBackIntoTheSameRecord) {
  LOGFONT original = Arial();
  original.lfCharSet = 255;
  std::strcpy(original.lfFaceName, "Liberation Sans Narrow Bold It");
  CString text;
  CStringEx::FormatFromFont(original, text);
  LOGFONT read;
  ASSERT_TRUE(CStringEx::FormatToFont(text, read));
  EXPECT_TRUE(SameFont(read, original));
  LOGFONT viaMember;
  EXPECT_TRUE(CStringEx(text).FormatToFont(viaMember));
  EXPECT_TRUE(SameFont(viaMember, original));
}

TEST(StringFontTest, RefusedTextsLeaveTheRecord) {
  const CString refused[] = {
      "-13,0,900,900,700,1,0,0,0,3,2,1,34,",            // no face name: thirteen fields
      "-13,0,900,900,700,1,0,0,0,3,2,1,34,Arial,Bold",  // a comma in the face name
      "-13,0,900,900,700,256,0,0,0,3,2,1,34,Arial",     // 256 is no byte
      "-13,0,900,900,700,-1,0,0,0,3,2,1,34,Arial",
      "-13,0,900,900,2147483648,1,0,0,0,3,2,1,34,Arial",  // beyond a long
      "-13,0,9x0,900,700,1,0,0,0,3,2,1,34,Arial",
      "-13,0,900,900,700,1,0,0,0,3,2,1,34,ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",  // 32 characters
      "",
  };
  for (const CString& text : refused) {
    LOGFONT font = Arial();
    EXPECT_FALSE(CStringEx::FormatToFont(text, font)) << text.GetString();
    EXPECT_TRUE(SameFont(font, Arial())) << text.GetString();
  }
  LOGFONT font;
  EXPECT_TRUE(CStringEx::FormatToFont("1,2,3,4,5,6,7,8,9,10,11,12,13,ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", font));
  EXPECT_STREQ(font.lfFaceName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
}

TEST(StringFontTest, AFaceNameFillingItsArrayIsReadNoFurther) {
  LOGFONT font = Arial();
  std::memset(font.lfFaceName, 'F', sizeof font.lfFaceName);
  CString text;
  CStringEx::FormatFromFont(font, text);
  EXPECT_EQ(text, "-13,0,900,900,700,1,0,0,0,3,2,1,34," + CString('F', LF_FACESIZE));
}

}  // namespace
