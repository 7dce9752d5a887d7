// Reading and writing date texts: the accepted forms, the messages of refused texts, and the
// texts of the four styles.
#include <gtest/gtest.h>

#include <vector>

#include "core/messages.h"
#include "dates/date.h"

namespace {

constexpr unsigned kAllShortStyles = (1u << CDate::MMsDDsYY) | (1u << CDate::MMsYYYY) | (1u << CDate::MMsYY);

CDate DateAccepting(unsigned styles) {
  CDate date(0);
  for (int s = CDate::MMsDDsYY; s <= CDate::MMsYY; ++s) {
    if ((styles >> s) & 1u) date.MakeStyleValid(static_cast<CDate::DATE_STYLE>(s), 1);
  }
  return date;
}

struct GoodText {
  const char* text;
  unsigned styles;
  int year, month, day;
};

const GoodText kGoodTexts[] = {
    {"01/01/2000", 0, 2000, 1, 1},
    {"1/1/2000", 0, 2000, 1, 1},
    {"12/31/1999", 0, 1999, 12, 31},
    {"  03/15/2020\t", 0, 2020, 3, 15},
    {"03-15-2020", 0, 2020, 3, 15},
    {"03\\15\\2020", 0, 2020, 3, 15},
    {"02/29/2000", 0, 2000, 2, 29},
    {"02/29/2400", 0, 2400, 2, 29},
    {"01/01/0001", 0, 1, 1, 1},
    {"12/31/9999", 0, 9999, 12, 31},
    {"12/31/20", 1u << CDate::MMsDDsYY, 2020, 12, 31},
    {"1/1/00", 1u << CDate::MMsDDsYY, 2000, 1, 1},
    {"12/31/49", 1u << CDate::MMsDDsYY, 2049, 12, 31},
    {"01/01/50", 1u << CDate::MMsDDsYY, 1950, 1, 1},
    {"06/15/99", 1u << CDate::MMsDDsYY, 1999, 6, 15},
    {"03/2020", 1u << CDate::MMsYYYY, 2020, 3, 1},
    {"3/20", 1u << CDate::MMsYY, 2020, 3, 1},
    {"07/04/1976", kAllShortStyles, 1976, 7, 4},
};

TEST(DateTextTest, AcceptedTextsGiveTheirDay) {
  for (const GoodText& g : kGoodTexts) {
    SCOPED_TRACE(g.text);
    CDate date = DateAccepting(g.styles);
    CString message = "untouched";
    ASSERT_TRUE(date.ValidateAndSet(g.text, &message));
    EXPECT_EQ(date.GetYear(), g.year);
    EXPECT_EQ(date.GetMonth(), g.month);
    EXPECT_EQ(date.GetDay(), g.day);
    EXPECT_EQ(date.JulianValue(), CDate(g.year, g.month, g.day).JulianValue());
  }
}

struct BadText {
  const char* text;
  unsigned styles;
  const char* message;
};

const BadText kBadTexts[] = {
    {"", 0, "No date was entered. Enter the date as mm/dd/yyyy."},
    {"   ", 0, "No date was entered. Enter the date as mm/dd/yyyy."},
    {"13/01/2001", 0, "\"13/01/2001\" is not a date: the month must be from 1 to 12."},
    {"00/10/2001", 0, "\"00/10/2001\" is not a date: the month must be from 1 to 12."},
    {"02/30/2001", 0, "\"02/30/2001\" is not a date: the day must be from 1 to 28 in February 2001."},
    {"02/29/1900", 0, "\"02/29/1900\" is not a date: the day must be from 1 to 28 in February 1900."},
    {"02/29/2001", 0, "\"02/29/2001\" is not a date: the day must be from 1 to 28 in February 2001."},
    {"04/31/2001", 0, "\"04/31/2001\" is not a date: the day must be from 1 to 30 in April 2001."},
    {"01/00/2001", 0, "\"01/00/2001\" is not a date: the day must be from 1 to 31 in January 2001."},
    {"01/01/0000", 0, "\"01/01/0000\" is not a date: the year must be from 1 to 9999."},
    {"12/31/20", 0, "\"12/31/20\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03/2020", 0, "\"03/2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"abc", 0, "\"abc\" is not a date. Enter the date as mm/dd/yyyy."},
    {"1/2/3/2000", 0, "\"1/2/3/2000\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03/15-2020", 0, "\"03/15-2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03//2020", 0, "\"03//2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"003/15/2020", 0, "\"003/15/2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03/15/020", 0, "\"03/15/020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"3.15.2020", 0, "\"3.15.2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"/03/15/2020", 0, "\"/03/15/2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03/15/2020/", 0, "\"03/15/2020/\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03 /15/2020", 0, "\"03 /15/2020\" is not a date. Enter the date as mm/dd/yyyy."},
    {"03/15/2020x", 0, "\"03/15/2020x\" is not a date. Enter the date as mm/dd/yyyy."},
    {"2/30/01", 1u << CDate::MMsDDsYY, "\"2/30/01\" is not a date: the day must be from 1 to 28 in February 2001."},
    {"12/31", 1u << CDate::MMsDDsYY, "\"12/31\" is not a date. Enter the date as mm/dd/yyyy or mm/dd/yy."},
    {"13/2020", 1u << CDate::MMsYYYY, "\"13/2020\" is not a date: the month must be from 1 to 12."},
    {"x", kAllShortStyles, "\"x\" is not a date. Enter the date as mm/dd/yyyy, mm/dd/yy, mm/yyyy or mm/yy."},
    {"0123456789012345678901234567890123456789012345", 0,
     "\"0123456789012345678901234567890123456789...\" is not a date. Enter the date as mm/dd/yyyy."},
};

TEST(DateTextTest, RefusedTextsSayWhyAndLeaveTheDate) {
  for (const BadText& b : kBadTexts) {
    SCOPED_TRACE(b.text);
    CDate date = DateAccepting(b.styles);
    date = 2451545.0;
    CString message;
    EXPECT_FALSE(date.ValidateAndSet(b.text, &message));
    EXPECT_EQ(message, b.message);
    EXPECT_EQ(date.JulianValue(), 2451545.0);
    EXPECT_FALSE(date.NewDate(b.text));
    EXPECT_EQ(date.JulianValue(), 2451545.0);
  }
}

TEST(DateTextTest, CheckingShowsNoMessageBox) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  CString message;
  EXPECT_FALSE(CDate::Validate("02/30/2001", &message));
  EXPECT_FALSE(CDate::Validate("02/30/2001"));
  EXPECT_TRUE(sink.Messages().empty());
}

TEST(DateTextTest, StaticReadersTakeTheLongFormOnly) {
  double day = -1.0;
  EXPECT_TRUE(CDate::JulianValue("01/01/2000", &day));
  EXPECT_EQ(day, 2451545.0);
  EXPECT_FALSE(CDate::JulianValue("01/01/00", &day));
  EXPECT_FALSE(CDate::JulianValue("", &day));
  EXPECT_EQ(day, 2451545.0);
  EXPECT_TRUE(CDate::Validate("7/4/1976"));
  EXPECT_EQ(CDate(CString("07/04/1976")).JulianValue(), CDate(1976, 7, 4).JulianValue());
  EXPECT_EQ(CDate(CString("07/04/76")).JulianValue(), 0.0);
}

TEST(DateTextTest, StylesCanBeTakenBackButNotTheLongForm) {
  CDate date(0);
  date.MakeStyleValid(CDate::MMsDDsYY, 1);
  EXPECT_TRUE(date.NewDate("01/02/03"));
  date.MakeStyleValid(CDate::MMsDDsYY, 0);
  EXPECT_FALSE(date.NewDate("01/02/04"));
  date.MakeStyleValid(CDate::MMsDDsYYYY, 0);
  EXPECT_TRUE(date.IsStyleValid(CDate::MMsDDsYYYY));
  EXPECT_TRUE(date.NewDate("01/02/2004"));
}

struct StyleText {
  double dayNumber;
  int style;
  char separator;
  const char* text;
};

const StyleText kStyleTexts[] = {
    {2451545.0, CDate::MMsDDsYYYY, '/', "01/01/2000"},    {2451545.0, CDate::MMsDDsYY, '/', "01/01/00"},
    {2451545.0, CDate::MMsYYYY, '/', "01/2000"},          {2451545.0, CDate::MMsYY, '/', "01/00"},
    {2458924.0, CDate::MMsDDsYYYY, '\\', "03\\15\\2020"}, {2458924.0, CDate::MMsDDsYYYY, '-', "03-15-2020"},
    {2415020.0, CDate::MMsDDsYY, '/', "12/31/99"},        {1721426.0, CDate::MMsDDsYYYY, '/', "01/01/0001"},
    {5373484.0, CDate::MMsDDsYYYY, '/', "12/31/9999"},    {2451545.3, CDate::MMsDDsYYYY, '/', "01/01/2000"},
    {0.0, CDate::MMsDDsYYYY, '/', "\?\?/\?\?/\?\?\?\?"},  {0.0, CDate::MMsDDsYY, '/', "\?\?/\?\?/\?\?"},
    {0.0, CDate::MMsYYYY, '/', "\?\?/\?\?\?\?"},          {DBL_MAX, CDate::MMsYY, '-', "\?\?-\?\?"},
};

TEST(DateTextTest, StylesWriteTheirTexts) {
  for (const StyleText& s : kStyleTexts) {
    SCOPED_TRACE(s.text);
    CString out = "old";
    EXPECT_TRUE(CDate::FormatStyle(s.dayNumber, s.style, out, s.separator));
    EXPECT_EQ(out, s.text);
    char buffer[16];
    using BufferFormat = char* (*)(double, char*, char);
    const BufferFormat formats[] = {&CDate::FmtMMsDDsYYYY, &CDate::FmtMMsDDsYY, &CDate::FmtMMsYYYY, &CDate::FmtMMsYY};
    EXPECT_STREQ(formats[s.style](s.dayNumber, buffer, s.separator), s.text);
  }
  CString out = "old";
  EXPECT_FALSE(CDate::FormatStyle(2451545.0, 4, out));
  EXPECT_EQ(out, "old");
}

TEST(DateTextTest, MembersWriteTheDatesOwnDay) {
  const CDate date(2020, 3, 15);
  CString out;
  EXPECT_STREQ(date.FmtMMsDDsYYYY(out), "03/15/2020");
  EXPECT_STREQ(date.FmtMMsDDsYY(out, '\\'), "03\\15\\20");
  EXPECT_STREQ(date.FmtMMsYYYY(out), "03/2020");
  EXPECT_STREQ(date.FmtMMsYY(out), "03/20");
  char buffer[16];
  EXPECT_STREQ(date.FmtMMsDDsYYYY(buffer, '-'), "03-15-2020");
}

TEST(DateTextTest, YearFractions) {
  struct Case {
    double dayNumber;
    const char* text;
  };
  const Case cases[] = {
      {CDate(2000, 1, 1).JulianValue(), "2000.0000"},
      {CDate(2000, 7, 2).JulianValue(), "2000.5000"},
      {CDate(2001, 12, 31).JulianValue(), "2001.9972"},
      {CDate(2001, 7, 2).JulianValue(), "2001.4986"},
      {0.0, "\?\?\?\?.\?\?\?\?"},
  };
  for (const Case& c : cases) {
    CString out;
    EXPECT_STREQ(CDate::FmtYYYYFFFF(c.dayNumber, out), c.text);
    char buffer[16];
    EXPECT_STREQ(CDate::FmtYYYYFFFF(c.dayNumber, buffer), c.text);
  }
}

// What the archive writes must read back as the same day, over the whole calendar.
TEST(DateTextTest, WrittenDatesReadBack) {
  for (double day = 1721426.0; day <= 5373484.0; day += 997.0) {
    CString text;
    CDate::FmtMMsDDsYYYY(day, text);
    CDate read(0);
    ASSERT_TRUE(read.NewDate(text)) << text.GetString();
    ASSERT_EQ(read.JulianValue(), day) << text.GetString();
  }
}

}  // namespace
