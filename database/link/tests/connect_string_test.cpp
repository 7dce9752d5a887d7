// Connect strings: the parts of an entry, the stored password form, masking and quoting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/profile.h"
#include "engine/db_library.h"
#include "link/connect_string.h"
#include "link_test_support.h"

namespace {

TEST(ConnectStrings, StripUserAndPassword) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : std::vector<Case>{
           {"Pool;UID=bob;PWD=x1;", "Pool;"},
           {"Pool;UID=bob;", "Pool;"},
           {"Pool;PWD=x1;UID=bob", "Pool;"},
           {"Pool;", "Pool;"},
           {"Pool", "Pool"},
           {"DRIVER={PostgreSQL Unicode};Server=h;UID=bob;PWD={a;b}}c};Port=5", "DRIVER={PostgreSQL Unicode};Server=h;Port=5;"},
           {"DRIVER=SQLite3;Database=/tmp/x.sqlite;", "DRIVER=SQLite3;Database=/tmp/x.sqlite;"},
           // Every one of them, in any case: a corrected login must be the only one.
           {"Pool;UID=old;PWD=x1;uid=older;Pwd={y};UID=bob;", "Pool;"},
       }) {
    CString s(c.in);
    StripUserAndPassword(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(ConnectStrings, DecodingTheStoredPasswordQuotesIt) {
  CString stored;
  ASSERT_TRUE(EncodeString("s3cret!", stored));
  struct Case {
    CString in;
    CString out;
  };
  for (const Case& c : std::vector<Case>{
           {"Pool;UID=bob;PWD=" + stored + ";", "Pool;UID=bob;PWD={s3cret!};"},
           {"Pool;UID=bob;PWD=" + stored, "Pool;UID=bob;PWD={s3cret!};"},
           {"Pool;UID=bob;PWD=;", "Pool;UID=bob;PWD=;"},
           {"Pool;UID=bob;", "Pool;UID=bob;"},
       }) {
    CString s = c.in;
    DecodeConnectPassword(s);
    EXPECT_EQ(s, c.out) << c.in.GetString();
  }
}

TEST(ConnectStrings, DSNGoesOnlyInFrontOfADataSourceName) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : std::vector<Case>{{"ZEB32 DataPool;", "DSN=ZEB32 DataPool;"},
                                         {"Pool;UID=bob;", "DSN=Pool;UID=bob;"},
                                         {"DSN=Pool;", "DSN=Pool;"},
                                         {"DRIVER=SQLite3;Database=/x;", "DRIVER=SQLite3;Database=/x;"},
                                         {"driver={PostgreSQL Unicode};Server=h;", "driver={PostgreSQL Unicode};Server=h;"}}) {
    CString s(c.in);
    PrefixDSN(s);
    EXPECT_EQ(s, c.out);
  }
}

TEST(ConnectStrings, ValuesThatWouldAddKeywordsAreQuoted) {
  CString s("DSN=Pool;");
  AppendLogin(s, "bob", "x;DRIVER=evil;}");
  EXPECT_EQ(s, "DSN=Pool;UID=bob;PWD={x;DRIVER=evil;}}};");
  const std::vector<CConnectPart> parts = ParseConnectString(s);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[2].keyword, "PWD");
  EXPECT_EQ(parts[2].value, "x;DRIVER=evil;}");
  CString odd("DSN=Pool");
  AppendLogin(odd, "a;b", "");
  EXPECT_EQ(odd, "DSN=Pool;UID={a;b};") << "no password part without a password";
  EXPECT_EQ(GetConnectValue(odd, "uid"), "a;b");
}

TEST(ConnectStrings, PasswordsAreMaskedForTheEyes) {
  EXPECT_EQ(MaskConnectPassword("DSN=Pool;UID=bob;PWD={a;b}}c};Port=5;"), "DSN=Pool;UID=bob;PWD=****;Port=5;");
  EXPECT_EQ(MaskConnectPassword("DSN=Pool;UID=bob;"), "DSN=Pool;UID=bob;");
  EXPECT_EQ(MaskPassword("failed for a;b}c here", "a;b}c"), "failed for **** here");
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"DSN=Pool;PWD=plain", "DSN=Pool;PWD=****"},
      {"DSN=Pool;pwd=lower;Port=5", "DSN=Pool;pwd=****;Port=5"},
      {"DSN=Pool;PWD={a}}b}tail;X=1;", "DSN=Pool;PWD=****;X=1;"},
      {"PWD=first;UID=bob;Pwd={second};", "PWD=****;UID=bob;Pwd=****;"},
      {"DSN=Pool;PWD =spaced;", "DSN=Pool;PWD =****;"},
      // A brace left open: the password inside the swallowed rest is masked all the same.
      {"DRIVER=SQLite3;Description={North field;UID=bob;PWD={typed;secret}", "DRIVER=SQLite3;Description={North field;UID=bob;PWD=****"},
      {"DSN=Pool;Description={open;PWD=plain;Port=5", "DSN=Pool;Description={open;PWD=****;Port=5"},
      {"DSN=Pool;PWD={never closed", "DSN=Pool;PWD=****"},
      {"DSN=Pool;XPWD=notapassword;", "DSN=Pool;XPWD=notapassword;"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskConnectPassword(c.in), c.out) << c.in;
}

TEST(ConnectStrings, WhatIdentifiesTheDatabaseOfAnEntry) {
  const struct {
    const char* entry;
    const char* shown;
  } cases[] = {
      {"DRIVER=SQLite3;Database=/home/u/.config/zeb/datapool.sqlite;", "datapool.sqlite in /home/u/.config/zeb"},
      {"DRIVER=SQLite3;Database=local.sqlite;", "local.sqlite"},
      {"DRIVER=SQLite3;Database=/d/perm.sqlite;Description={North field};PWD=x", "North field"},
      {"DRIVER={PostgreSQL Unicode};Server=db.example;Port=5432;Database=wells;UID=bob;PWD={s;e}}cret};",
       "wells on db.example:5432"},
      {"DRIVER={PostgreSQL Unicode};Servername=db;Database=wells;", "wells on db"},
      {"ZEB32 DataPool;UID=pool;PWD=4C6B;", "ZEB32 DataPool"},
      {"DSN=Wells;UID=bob;PWD=secret;", "Wells"},
      {"DRIVER=SQLite3;UID=bob;PWD=secret;", "DRIVER=SQLite3;"},
      {"DRIVER=SQLite3;Database=/d/x.sqlite;Description={North field;PWD=secret", "DRIVER=SQLite3;Database=/d/x.sqlite;Description=..."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConnectionDisplayName(c.entry), c.shown) << c.entry;
    EXPECT_EQ(ConnectionDisplayName(c.entry).Find("secret"), -1) << c.entry;
  }
}

TEST(ConnectStrings, ABraceLeftOpenIsFound) {
  for (const char* open : {"DSN=Pool;Description={North field", "DRIVER={SQLite3;Database=x;", "DSN=P;PWD={a}}",
                           "DSN=P;Description={a;Y={b"}) {
    EXPECT_TRUE(HasUnclosedBrace(open)) << open;
  }
  for (const char* closed : {"DSN=Pool;Description={North field};", "DRIVER={PostgreSQL Unicode};Server=h;",
                             "DSN=P;PWD={a}}b};", "Pool;UID=bob;", "", "DSN=P;Note=a}b;"}) {
    EXPECT_FALSE(HasUnclosedBrace(closed)) << closed;
  }
  EXPECT_EQ(MaskPassword("text", ""), "text");
}

TEST(StoredPasswords, RoundTripPrintableAndOneLonger) {
  for (const char* password : {"", "a", "s3cret!", "ZZZZZZZZZZ", "~|`_^]\\[@?><:9/.-,+*)(&%$#!", "123456789012345678901234567890"}) {
    CString stored, back;
    ASSERT_TRUE(EncodeString(password, stored)) << password;
    EXPECT_EQ(stored.GetLength(), CString(password).GetLength() + 1);
    EXPECT_EQ(stored.FindOneOf(" ;={}\"'"), -1) << stored.GetString();
    if (CString(password).GetLength() > 2) {
      EXPECT_EQ(stored.Find(password), -1) << "the stored form does not show the password";
    }
    DeEncodeString(stored, back);
    EXPECT_EQ(back, password);
  }
  CString stored;
  EXPECT_FALSE(EncodeString("1234567890123456789012345678901", stored)) << "more than 30 characters";
  EXPECT_FALSE(EncodeString("with blank", stored));
  EXPECT_FALSE(EncodeString("semi;colon", stored));
  EXPECT_TRUE(stored.IsEmpty());
}

TEST(UserIDs, TheUserOfAnINIEntry) {
  ScopedSettingsFolder settings;
  const CString ini = GetFamilyIniPath();
  WritePrivateProfileString("ODBC32 Info", "DB1Connect", "Perm;UID=bob;PWD=xyz;", ini);
  WritePrivateProfileString("ODBC32 Info", "DB2Connect", "Perm2;", ini);
  WritePrivateProfileString("ODBC32 Info", "DB3Connect", "DRIVER={PostgreSQL Unicode};UID=alice", ini);
  CString user("stale");
  GetUserIDFromZEBINI(user, 1);
  EXPECT_EQ(user, "bob");
  GetUserIDFromZEBINI(user, 2);
  EXPECT_EQ(user, "");
  GetUserIDFromZEBINI(user, 3);
  EXPECT_EQ(user, "alice");
  GetUserIDFromZEBINI(user, 9);
  EXPECT_EQ(user, "");
}

}  // namespace
