#include "core/cstring.h"

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions.h"

TEST(CStringSearch, FindsFromStartAndRefusesOutOfRangeStart) {
  const CString s("abcabc");
  EXPECT_EQ(s.Find('c'), 2);
  EXPECT_EQ(s.Find('c', 3), 5);
  EXPECT_EQ(s.Find("bc", 2), 4);
  EXPECT_EQ(s.Find("zz"), -1);
  EXPECT_EQ(s.Find('a', 99), -1);
  EXPECT_EQ(s.Find("", 0), 0);
  EXPECT_EQ(s.ReverseFind('a'), 3);
  EXPECT_EQ(s.FindOneOf("xc"), 2);
  EXPECT_EQ(CString().Find('a'), -1);
  EXPECT_EQ(CString().Find(""), 0);
}

TEST(CStringExtract, ClampsArgumentsOutsideTheText) {
  const CString s("Hello");
  EXPECT_EQ(s.Mid(1, 3), "ell");
  EXPECT_EQ(s.Mid(3), "lo");
  EXPECT_EQ(s.Mid(9), "");
  EXPECT_EQ(s.Mid(-2, 2), "He");
  EXPECT_EQ(s.Mid(2, 99), "llo");
  EXPECT_EQ(s.Left(99), "Hello");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(2), "lo");
  EXPECT_EQ(s.Right(99), "Hello");
  EXPECT_EQ(CString().Mid(0, 1), "");
}

TEST(CStringEdit, TrimReplaceRemoveInsertDelete) {
  CString s("  \t pad \r\n");
  EXPECT_EQ(s.Trim(), "pad");
  CString z("00120");
  EXPECT_EQ(z.TrimLeft('0'), "120");
  EXPECT_EQ(z.TrimRight("0"), "12");
  CString r("a.b.c");
  EXPECT_EQ(r.Replace(".", "::"), 2);
  EXPECT_EQ(r, "a::b::c");
  EXPECT_EQ(r.Replace("", "x"), 0);
  EXPECT_EQ(r.Replace("::", ""), 2);
  EXPECT_EQ(r, "abc");
  EXPECT_EQ(r.Remove('b'), 1);
  EXPECT_EQ(r.Insert(1, "XY"), 4);
  EXPECT_EQ(r, "aXYc");
  EXPECT_EQ(r.Insert(99, '!'), 5);
  EXPECT_EQ(r, "aXYc!");
  EXPECT_EQ(r.Delete(1, 2), 3);
  EXPECT_EQ(r, "ac!");
  EXPECT_EQ(r.Delete(2, 50), 2);
  EXPECT_EQ(CString("MiXeD").MakeUpper(), "MIXED");
  EXPECT_EQ(CString("MiXeD").MakeLower(), "mixed");
}

TEST(CStringCompare, OrdinalAndCaseInsensitive) {
  EXPECT_EQ(CString("abc").Compare("abd"), -1);
  EXPECT_EQ(CString("abd").Compare("abc"), 1);
  EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
  EXPECT_EQ(CString("ab").CompareNoCase("ABC"), -1);
  EXPECT_EQ(CString().Compare(nullptr), 0);
  EXPECT_TRUE(CString("a") < "b");
  EXPECT_TRUE("a" == CString("a"));
}

TEST(CStringFormat, HasNoLengthLimit) {
  const std::string big(100000, 'x');
  CString s;
  s.Format("[%s|%d]", big.c_str(), 42);
  EXPECT_EQ(s.GetLength(), 100000 + 5);
  EXPECT_EQ(s.Right(4), "|42]");
  s.AppendFormat("%05.1f", 2.25);
  EXPECT_EQ(s.Right(5), "002.2");
  EXPECT_EQ(FormatString("%s-%s", "a", "b"), "a-b");
}

TEST(CStringBuffer, ReleaseTakesLengthToFirstNul) {
  CString s("abc");
  char* p = s.GetBuffer(10);
  std::snprintf(p, 11, "%s", "wxyz");
  s.ReleaseBuffer();
  EXPECT_EQ(s, "wxyz");
  p = s.GetBuffer(0);
  p[1] = '\0';
  s.ReleaseBuffer();
  EXPECT_EQ(s, "w");
  s.GetBufferSetLength(3)[2] = 'q';
  s.ReleaseBuffer(3);
  EXPECT_EQ(s.GetLength(), 3);
}

TEST(CStringTokenize, SkipsLeadingDelimitersAndEndsWithMinusOne) {
  const CString s(",,a,,bc,");
  int pos = 0;
  EXPECT_EQ(s.Tokenize(",", pos), "a");
  EXPECT_EQ(s.Tokenize(",", pos), "bc");
  EXPECT_EQ(s.Tokenize(",", pos), "");
  EXPECT_EQ(pos, -1);
}

TEST(CStringAccess, OutOfRangeIndexThrowsInvalidArgument) {
  CString s("ab");
  EXPECT_EQ(s[1], 'b');
  try {
    s.GetAt(2);
    FAIL() << "no exception";
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
    e->Delete();
  }
  try {
    s.SetAt(-1, 'x');
    FAIL() << "no exception";
  } catch (CInvalidArgException* e) {
    e->Delete();
  }
}
