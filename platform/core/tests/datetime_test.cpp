#include "core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "core/exceptions.h"

namespace {

// Runs the test in a fixed time zone and puts the previous one back after.
class InTimeZone : public ::testing::Test {
 protected:
  void Use(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_ = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

}  // namespace

TEST(CTimeFormat, FixedLocalTimeFormatsFieldByField) {
  const CTime t(2026, 3, 7, 9, 5, 1);
  EXPECT_EQ(t.Format("%m-%d-%Y,%H:%M:%S"), "03-07-2026,09:05:01");
  EXPECT_EQ(t.Format("%A %a %B %b %p %I %j %y"), "Saturday Sat March Mar AM 09 066 26");
  EXPECT_EQ(t.Format("%#m/%#d/%Y %%"), "3/7/2026 %");
  EXPECT_EQ(t.GetYear(), 2026);
  EXPECT_EQ(t.GetMonth(), 3);
  EXPECT_EQ(t.GetDay(), 7);
  EXPECT_EQ(t.GetHour(), 9);
  EXPECT_EQ(t.GetMinute(), 5);
  EXPECT_EQ(t.GetSecond(), 1);
  EXPECT_EQ(t.GetDayOfWeek(), 7);
}

TEST_F(InTimeZone, SecondsSince1970FollowTheZone) {
  Use("UTC0");
  EXPECT_EQ(CTime(2000, 1, 1, 0, 0, 0).GetTime(), 946684800);
  EXPECT_EQ(CTime(0).Format("%c"), "01/01/70 00:00:00");
  Use("EST5");
  const CTime t(2000, 1, 1, 0, 0, 0);
  EXPECT_EQ(t.GetTime(), 946684800 + 5 * 3600);
  EXPECT_EQ(t.FormatGmt("%Y-%m-%d %H:%M"), "2000-01-01 05:00");
  EXPECT_EQ(t.Format("%z %Z"), "-0500 EST");
}

TEST(CTimeFields, OutOfRangeFieldsThrowInvalidArgument) {
  const int bad[][6] = {{1899, 1, 1, 0, 0, 0}, {2020, 13, 1, 0, 0, 0}, {2020, 1, 0, 0, 0, 0},
                        {2020, 1, 1, 24, 0, 0}, {2020, 1, 1, 0, 60, 0}, {2020, 1, 1, 0, 0, 60}};
  for (const auto& f : bad) {
    bool thrown = false;
    try {
      CTime(f[0], f[1], f[2], f[3], f[4], f[5]);
    } catch (CInvalidArgException* e) {
      thrown = true;
      e->Delete();
    }
    EXPECT_TRUE(thrown) << f[0] << "-" << f[1] << "-" << f[2] << " " << f[3] << ":" << f[4] << ":" << f[5];
  }
  // A day past the month's end runs on into the next month, as mktime does.
  EXPECT_EQ(CTime(2021, 2, 30, 12, 0, 0).Format("%m/%d"), "03/02");
}

TEST(CTimeSpans, DifferencesAndFields) {
  const CTime start(2026, 3, 7, 9, 0, 0);
  const CTimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(span.GetTotalSeconds(), 93784);
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetMinutes(), 3);
  EXPECT_EQ(span.GetSeconds(), 4);
  EXPECT_EQ(span.GetTotalHours(), 26);
  EXPECT_EQ(span.Format("%D days %H:%M:%S"), "1 days 02:03:04");
  const CTime later = start + span;
  EXPECT_EQ(later - start, span);
  EXPECT_LT(start, later);
  EXPECT_EQ(later - span, start);
  EXPECT_EQ(later.Format("%d %H:%M:%S"), "08 11:03:04");
}

TEST(CTimeNow, CurrentTimeIsNow) {
  const std::time_t before = std::time(nullptr);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_GE(now.GetTime(), before);
  EXPECT_LE(now.GetTime(), std::time(nullptr));
}

TEST(OleDates, KnownDatesHaveTheirOleValues) {
  struct Case {
    int year, month, day, hour, minute, second;
    double ole;
    int dayOfWeek;
  };
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0, 7},
      {1899, 12, 30, 6, 0, 0, 0.25, 7},
      {1899, 12, 29, 6, 0, 0, -1.25, 6},
      {1900, 1, 1, 0, 0, 0, 2.0, 2},
      {1970, 1, 1, 0, 0, 0, 25569.0, 5},
      {2000, 1, 1, 0, 0, 0, 36526.0, 7},
      {2024, 2, 29, 18, 0, 0, 45351.75, 5},
      {2026, 3, 7, 12, 0, 0, 46088.5, 7},
      {100, 1, 1, 0, 0, 0, -657434.0, 6},
      {9999, 12, 31, 0, 0, 0, 2958465.0, 6},
  };
  for (const Case& c : cases) {
    COleDateTime dt;
    ASSERT_EQ(dt.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), 0) << c.ole;
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(dt.m_dt, c.ole);
    const COleDateTime back(c.ole);
    EXPECT_EQ(back.GetYear(), c.year) << c.ole;
    EXPECT_EQ(back.GetMonth(), c.month) << c.ole;
    EXPECT_EQ(back.GetDay(), c.day) << c.ole;
    EXPECT_EQ(back.GetHour(), c.hour) << c.ole;
    EXPECT_EQ(back.GetMinute(), c.minute) << c.ole;
    EXPECT_EQ(back.GetSecond(), c.second) << c.ole;
    EXPECT_EQ(back.GetDayOfWeek(), c.dayOfWeek) << c.ole;
  }
  EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
}

TEST(OleDates, FieldsRoundToTheNearestSecond) {
  const COleDateTime almostMidnight(36526.0 + 86399.6 / 86400.0);
  EXPECT_EQ(almostMidnight.Format("%Y-%m-%d %H:%M:%S"), "2000-01-02 00:00:00");
  const COleDateTime beforeEpoch(-0.9999999);  // 30 Dec 1899 23:59:59.99
  EXPECT_EQ(beforeEpoch.Format("%Y-%m-%d %H:%M:%S"), "1899-12-31 00:00:00");
  EXPECT_EQ(COleDateTime(46088.378483796296).Format("%m-%d-%Y,%H:%M:%S"), "03-07-2026,09:05:01");
}

TEST(OleDates, OutOfRangeFieldsOrValuesAreInvalid) {
  const int bad[][6] = {{2021, 2, 29, 0, 0, 0}, {2020, 13, 1, 0, 0, 0}, {2020, 4, 31, 0, 0, 0}, {99, 1, 1, 0, 0, 0},
                        {10000, 1, 1, 0, 0, 0}, {2020, 1, 1, 24, 0, 0}, {2020, 1, 1, 0, -1, 0}, {2020, 1, 1, 0, 0, 60}};
  for (const auto& f : bad) {
    COleDateTime dt(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(dt.SetDateTime(f[0], f[1], f[2], f[3], f[4], f[5]), 1) << f[0] << "-" << f[1] << "-" << f[2];
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dt.GetYear(), -1);
    EXPECT_EQ(dt.Format("%Y"), "Invalid DateTime");
  }
  for (const double value : {2958466.0, -657435.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(COleDateTime(value).GetStatus(), COleDateTime::invalid) << value;
  }
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  EXPECT_EQ(none.Format("%Y"), "");
  EXPECT_EQ(none.Format(), "");
}

TEST(OleDateFormat, CodesSpeakTheCLocale) {
  const COleDateTime dt(2026, 3, 7, 21, 5, 1);
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"%m/%d/%Y", "03/07/2026"},       {"%m\\%d\\%y", "03\\07\\26"},  {"%A, %B %d", "Saturday, March 07"},
      {"%a %b %e", "Sat Mar  7"},      {"%I:%M %p", "09:05 PM"},       {"%H%M%S", "210501"},
      {"%j %U %W %w %u", "066 09 09 6 6"}, {"%x", "03/07/26"},          {"%X", "21:05:01"},
      {"%c", "03/07/26 21:05:01"},     {"%#x", "Saturday, March 7, 2026"}, {"%F %T", "2026-03-07 21:05:01"},
      {"%#d.%#m.%Y", "7.3.2026"},      {"MMDDYYYY", "MMDDYYYY"},        {"100%% %q", "100% %q"},
      {"%", "%"},                      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dt.Format(c.format), c.text) << c.format;
  EXPECT_EQ(dt.Format(static_cast<const char*>(nullptr)), "");
}

TEST(OleDateFormat, PlainFormatLeavesOutMidnightAndTheEpochDay) {
  EXPECT_EQ(COleDateTime(2026, 3, 7, 0, 0, 0).Format(), "03/07/2026");
  EXPECT_EQ(COleDateTime(2026, 3, 7, 9, 5, 1).Format(), "03/07/2026 09:05:01");
  EXPECT_EQ(COleDateTime(0.25).Format(), "06:00:00");
  EXPECT_EQ(COleDateTime(0.0).Format(), "12/30/1899");
  EXPECT_EQ(COleDateTime(2026, 3, 7, 9, 5, 1).Format(VAR_DATEVALUEONLY), "03/07/2026");
  EXPECT_EQ(COleDateTime(2026, 3, 7, 9, 5, 1).Format(VAR_TIMEVALUEONLY), "09:05:01");
  COleDateTime bad;
  bad.SetDate(2021, 2, 29);
  EXPECT_EQ(bad.Format(), "Invalid DateTime");
}

TEST(OleDateParse, ReadsDatesAndTimes) {
  struct Case {
    const char* text;
    DWORD flags;
    int year, month, day, hour, minute, second;
  };
  const Case cases[] = {
      {"03/07/2026", 0, 2026, 3, 7, 0, 0, 0},
      {"3/7/2026", 0, 2026, 3, 7, 0, 0, 0},
      {"03/07/2026 09:05:01", 0, 2026, 3, 7, 9, 5, 1},
      {"  12/31/1999   23:59:59  ", 0, 1999, 12, 31, 23, 59, 59},
      {"03/07/2026 9:05", 0, 2026, 3, 7, 9, 5, 0},
      {"03/07/2026 9:05 pm", 0, 2026, 3, 7, 21, 5, 0},
      {"03/07/2026 12:30:00 AM", 0, 2026, 3, 7, 0, 30, 0},
      {"03-07-2026", 0, 2026, 3, 7, 0, 0, 0},
      {"03/07/26", 0, 2026, 3, 7, 0, 0, 0},
      {"03/07/45", 0, 1945, 3, 7, 0, 0, 0},
      {"02/29/2024", 0, 2024, 2, 29, 0, 0, 0},
      {"2026-03-07", 0, 2026, 3, 7, 0, 0, 0},
      {"2026-03-07T09:05:01", 0, 2026, 3, 7, 9, 5, 1},
      {"09:05:01", 0, 1899, 12, 30, 9, 5, 1},
      {"03/07/2026 09:05:01", VAR_DATEVALUEONLY, 2026, 3, 7, 0, 0, 0},
      {"03/07/2026 09:05:01", VAR_TIMEVALUEONLY, 1899, 12, 30, 9, 5, 1},
  };
  for (const Case& c : cases) {
    COleDateTime parsed;
    ASSERT_TRUE(parsed.ParseDateTime(c.text, c.flags)) << c.text;
    COleDateTime expected(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(parsed.GetStatus(), COleDateTime::valid) << c.text;
    EXPECT_DOUBLE_EQ(parsed.m_dt, expected.m_dt) << c.text;
  }
}

TEST(OleDateParse, TextThatDoesNotReadLeavesAnInvalidZeroDate) {
  const char* const texts[] = {
      "",           "   ",          "hello",          "13/01/2020",        "02/30/2020",          "00/10/2020",
      "1/1/0050",   "03/07",        "03/07/2026 25:00", "03/07/2026 10:61", "03/07/2026 10:00:60", "03/07/2026 junk",
      "03-07/2026", "3//2026",      "123/1/2020",     "03/07/12345",       "13:00 PM",            "0:30 AM",
      "9:",         "03/07/2026 9", "2026-13-01",     "99999999999999999999/1/1",
  };
  for (const char* text : texts) {
    COleDateTime dt(2000, 1, 1, 0, 0, 0);
    EXPECT_FALSE(dt.ParseDateTime(text)) << '"' << text << '"';
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid) << '"' << text << '"';
    EXPECT_EQ(dt.m_dt, 0.0) << '"' << text << '"';
    EXPECT_EQ(dt.Format(), "Invalid DateTime");
  }
  COleDateTime none;
  EXPECT_FALSE(none.ParseDateTime(nullptr));
  EXPECT_EQ(none.GetStatus(), COleDateTime::invalid);
}

TEST(OleDateArithmetic, OrderAndSpansCountTimeForwardsBefore1899) {
  const COleDateTime morning(1899, 12, 29, 6, 0, 0);   // -1.25
  const COleDateTime evening(1899, 12, 29, 18, 0, 0);  // -1.75
  EXPECT_LT(evening.m_dt, morning.m_dt);
  EXPECT_TRUE(morning < evening);
  EXPECT_DOUBLE_EQ((evening - morning).GetTotalHours(), 12.0);

  const COleDateTime later = morning + COleDateTimeSpan(1, 18, 0, 0);
  EXPECT_EQ(later.Format("%Y-%m-%d %H:%M"), "1899-12-31 00:00");
  EXPECT_DOUBLE_EQ(later.m_dt, 1.0);
  EXPECT_EQ(later - COleDateTimeSpan(1, 18, 0, 0), morning);
  EXPECT_DOUBLE_EQ((COleDateTime(2000, 3, 1, 0, 0, 0) - COleDateTime(2000, 2, 1, 0, 0, 0)).GetTotalDays(), 29.0);

  COleDateTime bad;
  bad.SetDate(2021, 2, 29);
  EXPECT_EQ((bad + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ((bad - later).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(OleDateNow, CurrentTimeIsTheLocalTimeOfTheClock) {
  const COleDateTime now = COleDateTime::GetCurrentTime();
  ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
  const COleDateTime fromClock(std::time(nullptr));
  EXPECT_NEAR((fromClock - now).GetTotalSeconds(), 0.0, 2.0);
  const CTime clock = CTime::GetCurrentTime();
  EXPECT_EQ(COleDateTime(clock.GetTime()).Format("%Y-%m-%d %H:%M:%S"), clock.Format("%Y-%m-%d %H:%M:%S"));
}
