#include "core/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/exceptions.h"

namespace {

unsigned char Lower(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

int Sign(int v) { return (v > 0) - (v < 0); }

bool InSet(char c, const char* set) { return c != '\0' && set && std::strchr(set, c) != nullptr; }

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

char CString::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  return s_[index];
}

void CString::SetAt(int index, char ch) {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  s_[index] = ch;
}

int CString::Compare(const char* other) const { return Sign(std::strcmp(s_.c_str(), other ? other : "")); }

int CString::CompareNoCase(const char* other) const {
  const char* a = s_.c_str();
  const char* b = other ? other : "";
  for (;; ++a, ++b) {
    const unsigned char ca = Lower(*a), cb = Lower(*b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::max(first, 0);
  count = std::max(count, 0);
  if (first >= GetLength()) return CString();
  count = std::min(count, GetLength() - first);
  return CString(s_.substr(first, count));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(s_.substr(s_.size() - count));
}

CString CString::SpanIncluding(const char* charSet) const {
  int n = 0;
  while (n < GetLength() && InSet(s_[n], charSet)) ++n;
  return Left(n);
}

CString CString::SpanExcluding(const char* charSet) const {
  int n = 0;
  while (n < GetLength() && !InSet(s_[n], charSet)) ++n;
  return Left(n);
}

CString CString::Tokenize(const char* tokens, int& start) const {
  if (start < 0) start = 0;
  while (start < GetLength() && InSet(s_[start], tokens)) ++start;
  if (start >= GetLength()) {
    start = -1;
    return CString();
  }
  int end = start;
  while (end < GetLength() && !InSet(s_[end], tokens)) ++end;
  CString token = Mid(start, end - start);
  start = end + 1;
  return token;
}

CString& CString::MakeUpper() {
  for (char& c : s_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : s_) c = static_cast<char>(Lower(c));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

int CString::Replace(char oldChar, char newChar) {
  int n = 0;
  for (char& c : s_) {
    if (c == oldChar) {
      c = newChar;
      ++n;
    }
  }
  return n;
}

int CString::Replace(const char* oldText, const char* newText) {
  if (!oldText || !*oldText) return 0;
  const std::string from(oldText), to(newText ? newText : "");
  std::string out;
  int n = 0;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = s_.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(s_, pos, hit - pos);
    out += to;
    ++n;
  }
  if (n == 0) return 0;
  out.append(s_, pos, std::string::npos);
  s_ = std::move(out);
  return n;
}

int CString::Remove(char ch) {
  const auto before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, char ch) {
  const char text[2] = {ch, '\0'};
  return Insert(index, text);
}

int CString::Insert(int index, const char* text) {
  index = std::clamp(index, 0, GetLength());
  if (text) s_.insert(static_cast<std::size_t>(index), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) s_.erase(index, std::min(count, GetLength() - index));
  return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft() {
  std::size_t n = 0;
  while (n < s_.size() && IsSpace(s_[n])) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(char target) {
  std::size_t n = 0;
  while (n < s_.size() && s_[n] == target) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(const char* targets) {
  std::size_t n = 0;
  while (n < s_.size() && InSet(s_[n], targets)) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimRight() {
  while (!s_.empty() && IsSpace(s_.back())) s_.pop_back();
  return *this;
}

CString& CString::TrimRight(char target) {
  while (!s_.empty() && s_.back() == target) s_.pop_back();
  return *this;
}

CString& CString::TrimRight(const char* targets) {
  while (!s_.empty() && InSet(s_.back(), targets)) s_.pop_back();
  return *this;
}

void CString::Truncate(int length) {
  if (length < 0) AfxThrowInvalidArgException();
  if (length < GetLength()) s_.resize(length);
}

int CString::Find(char ch, int start) const {
  if (start < 0) start = 0;
  if (start >= GetLength()) return -1;
  const auto hit = s_.find(ch, start);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::Find(const char* sub, int start) const {
  if (!sub) return -1;
  if (start < 0) start = 0;
  if (start > GetLength()) return -1;
  const auto hit = s_.find(sub, start);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(char ch) const {
  const auto hit = s_.rfind(ch);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(const char* charSet) const {
  if (!charSet || !*charSet) return -1;
  const auto hit = s_.find_first_of(charSet);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

void CString::FormatV(const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  const int needed = std::vsnprintf(nullptr, 0, format, args);
  if (needed < 0) {
    va_end(again);
    AfxThrowInvalidArgException();
  }
  std::string out(static_cast<std::size_t>(needed) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, again);
  va_end(again);
  out.resize(needed);
  s_ = std::move(out);
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  CString more;
  va_list args;
  va_start(args, format);
  more.FormatV(format, args);
  va_end(args);
  s_ += more.s_;
}

char* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(minLength);
  return s_.data();
}

char* CString::GetBufferSetLength(int length) {
  s_.resize(std::max(length, 0));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    s_.resize(std::strlen(s_.c_str()));
  } else {
    s_.resize(std::min<std::size_t>(newLength, s_.size()));
  }
}

CString FormatString(const char* format, ...) {
  CString out;
  va_list args;
  va_start(args, format);
  out.FormatV(format, args);
  va_end(args);
  return out;
}
