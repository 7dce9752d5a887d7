#include "link/connect_string.h"

#include <strings.h>

#include <algorithm>
#include <cstring>


namespace {

bool NeedsBraces(const CString& value) {
  if (value.IsEmpty()) return false;
  return value.FindOneOf(";{}") >= 0 || value[0] == ' ' || value[value.GetLength() - 1] == ' ';
}

bool IsKeyword(const CConnectPart& part, const char* keyword) { return part.keyword.CompareNoCase(keyword) == 0; }

CString Join(const std::vector<CConnectPart>& parts) {
  CString text;
  for (const CConnectPart& p : parts) text += p.text + ";";
  return text;
}

// Removes every part of the keyword; FALSE when there is none.
bool RemoveParts(std::vector<CConnectPart>& parts, const char* keyword) {
  const auto before = parts.size();
  std::erase_if(parts, [keyword](const CConnectPart& p) { return IsKeyword(p, keyword); });
  return parts.size() != before;
}

// Where the value that starts at `at` ends: behind its closing brace when it is braced ("}}"
// inside it), else at the next ";"; the end of the text when nothing closes it. `closed` says
// whether a braced value found its brace.
std::size_t ValueEnd(const std::string& s, std::size_t at, bool* closed = nullptr) {
  if (closed) *closed = true;
  if (at >= s.size() || s[at] != '{') return std::min(s.find(';', at), s.size());
  for (++at; at < s.size(); ++at) {
    if (s[at] != '}') continue;
    if (at + 1 < s.size() && s[at + 1] == '}') {
      ++at;
      continue;
    }
    return at + 1;
  }
  if (closed) *closed = false;
  return s.size();
}

bool IsPasswordKeywordAt(const std::string& s, std::size_t at) {
  if (at + 3 > s.size() || strncasecmp(s.c_str() + at, "PWD", 3) != 0) return false;
  // A keyword starts the text or follows a ";", a brace or a blank, whatever value it may be in.
  if (at > 0 && std::strchr(";{} \t", s[at - 1]) == nullptr) return false;
  std::size_t equals = at + 3;
  while (equals < s.size() && (s[equals] == ' ' || s[equals] == '\t')) ++equals;
  return equals < s.size() && s[equals] == '=';
}

// The stored form's characters: printable, without blank, quotes, ";", "=" and braces, which a
// connect string or an INI line could take for something else.
constexpr char kStoredAlphabet[] =
    "!#$%&()*+,-./0123456789:<>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz|~";
constexpr int kAlphabetSize = sizeof(kStoredAlphabet) - 1;
constexpr int kMaxPassword = 30;
constexpr int kKey[] = {17, 5, 43, 29, 61, 11, 37, 2, 53, 23, 71, 41, 7};

int AlphabetIndex(char c) {
  const char* at = c ? std::strchr(kStoredAlphabet, c) : nullptr;
  return at ? static_cast<int>(at - kStoredAlphabet) : -1;
}

int Shift(int seed, int position) {
  return seed + 3 * position + kKey[position % static_cast<int>(std::size(kKey))];
}

}  // namespace

std::vector<CConnectPart> ParseConnectString(const CString& connect) {
  std::vector<CConnectPart> parts;
  const std::string& s = connect.str();
  std::size_t at = 0;
  while (at < s.size()) {
    const std::size_t start = at;
    const std::size_t stop = s.find_first_of("=;", at);
    CConnectPart part;
    if (stop == std::string::npos || s[stop] == ';') {
      // A part without "=": the data source name of an INI entry.
      at = stop == std::string::npos ? s.size() : stop;
      part.value = s.substr(start, at - start);
    } else {
      part.keyword = s.substr(start, stop - start);
      at = stop + 1;
      if (at < s.size() && s[at] == '{') {
        std::string value;
        for (++at; at < s.size(); ++at) {
          if (s[at] == '}') {
            if (at + 1 < s.size() && s[at + 1] == '}') {
              value += '}';
              ++at;
              continue;
            }
            ++at;
            break;
          }
          value += s[at];
        }
        part.value = value;
        at = s.find(';', at);
        if (at == std::string::npos) at = s.size();
      } else {
        const std::size_t end = s.find(';', at);
        const std::size_t valueEnd = end == std::string::npos ? s.size() : end;
        part.value = s.substr(at, valueEnd - at);
        at = valueEnd;
      }
    }
    part.text = s.substr(start, at - start);
    if (!part.text.IsEmpty()) parts.push_back(part);
    if (at < s.size()) ++at;  // the ";"
  }
  return parts;
}

CString FormatConnectPart(const CString& keyword, const CString& value) {
  if (keyword.CompareNoCase("PWD") != 0 && !NeedsBraces(value)) return keyword + "=" + value + ";";
  CString quoted = value;
  quoted.Replace("}", "}}");
  return keyword + "={" + quoted + "};";
}

void PrefixDSN(CString& connect) {
  const std::vector<CConnectPart> parts = ParseConnectString(connect);
  if (parts.empty() || parts.front().keyword.IsEmpty()) connect = "DSN=" + connect;
}

void DecodeConnectPassword(CString& connect) {
  std::vector<CConnectPart> parts = ParseConnectString(connect);
  for (CConnectPart& p : parts) {
    if (!IsKeyword(p, "PWD")) continue;
    if (p.value.IsEmpty()) return;
    CString password;
    DeEncodeString(p.value, password);
    CString formatted = FormatConnectPart(p.keyword, password);
    p.text = formatted.Left(formatted.GetLength() - 1);
    connect = Join(parts);
    return;
  }
}

void StripUserAndPassword(CString& connect) {
  std::vector<CConnectPart> parts = ParseConnectString(connect);
  const bool user = RemoveParts(parts, "UID");
  const bool password = RemoveParts(parts, "PWD");
  if (user || password) connect = Join(parts);
}

void AppendLogin(CString& connect, const CString& user, const CString& password) {
  if (user.IsEmpty()) return;
  if (!connect.IsEmpty() && connect[connect.GetLength() - 1] != ';') connect += ";";
  connect += FormatConnectPart("UID", user);
  if (!password.IsEmpty()) connect += FormatConnectPart("PWD", password);
}

CString GetConnectValue(const CString& connect, const char* keyword) {
  for (const CConnectPart& p : ParseConnectString(connect)) {
    if (IsKeyword(p, keyword)) return p.value;
  }
  return CString();
}

CString MaskConnectPassword(const CString& connect) {
  // Read as text rather than as parts, so that a password stays hidden in an entry whose parts
  // cannot be told apart (a brace left open takes the rest of the entry into one value).
  const std::string& s = connect.str();
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < s.size(); ++at) {
    if (!IsPasswordKeywordAt(s, at)) continue;
    const std::size_t value = s.find('=', at) + 1;
    std::size_t end = ValueEnd(s, value);
    // What follows a closing brace up to the ";" belongs to the part.
    end = std::min(s.find(';', end), s.size());
    masked += s.substr(copied, value - copied) + "****";
    copied = end;
    at = end == 0 ? 0 : end - 1;
  }
  if (copied == 0) return connect;
  masked += s.substr(copied);
  return masked.c_str();
}

bool HasUnclosedBrace(const CString& connect) {
  const std::string& s = connect.str();
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t stop = s.find_first_of("=;", at);
    if (stop == std::string::npos) return false;
    if (s[stop] == ';') {
      at = stop + 1;
      continue;
    }
    bool closed = true;
    const std::size_t end = ValueEnd(s, stop + 1, &closed);
    if (!closed) return true;
    at = std::min(s.find(';', end), s.size()) + 1;
  }
  return false;
}

CString MaskPassword(const CString& text, const CString& password) {
  if (password.IsEmpty()) return text;
  CString masked = text;
  masked.Replace(password, "****");
  return masked;
}

BOOL EncodeString(const CString& password, CString& stored) {
  stored.Empty();
  const int n = password.GetLength();
  if (n > kMaxPassword) return FALSE;
  int sum = n;
  for (int i = 0; i < n; ++i) {
    const int index = AlphabetIndex(password[i]);
    if (index < 0) return FALSE;
    sum += (i + 1) * index;
  }
  const int seed = sum % kAlphabetSize;
  CString form(kStoredAlphabet[seed]);
  for (int i = 0; i < n; ++i) form += kStoredAlphabet[(AlphabetIndex(password[i]) + Shift(seed, i)) % kAlphabetSize];
  stored = form;
  return TRUE;
}

void DeEncodeString(const CString& stored, CString& password) {
  password.Empty();
  const int seed = stored.IsEmpty() ? -1 : AlphabetIndex(stored[0]);
  if (seed < 0 || stored.GetLength() > kMaxPassword + 1) return;
  CString plain;
  for (int i = 1; i < stored.GetLength(); ++i) {
    const int index = AlphabetIndex(stored[i]);
    if (index < 0) return;
    const int shift = Shift(seed, i - 1) % kAlphabetSize;
    plain += kStoredAlphabet[(index - shift + kAlphabetSize) % kAlphabetSize];
  }
  password = plain;
}

CString ConnectionDisplayName(const CString& entry) {
  if (HasUnclosedBrace(entry)) {
    const int brace = entry.Find('{');
    return MaskConnectPassword(entry.Left(brace)) + "...";
  }
  const std::vector<CConnectPart> parts = ParseConnectString(entry);
  const auto value = [&](std::initializer_list<const char*> keywords) {
    for (const char* keyword : keywords) {
      for (const CConnectPart& p : parts) {
        if (IsKeyword(p, keyword) && !p.value.IsEmpty()) return p.value;
      }
    }
    return CString();
  };
  if (CString description = value({"Description"}); !description.IsEmpty()) return description;
  if (!parts.empty() && parts.front().keyword.IsEmpty() && !parts.front().value.IsEmpty()) return parts.front().value;
  if (CString source = value({"DSN", "FILEDSN"}); !source.IsEmpty()) return source;
  CString database = value({"Database", "DBQ", "DBNAME"});
  // A file by its name first, so that a narrow list still shows what tells it apart.
  if (const int slash = database.ReverseFind('/'); slash > 0 && slash + 1 < database.GetLength()) {
    database = database.Mid(slash + 1) + " in " + database.Left(slash);
  }
  const CString server = value({"Server", "Servername", "Host"});
  if (!database.IsEmpty() && !server.IsEmpty()) {
    const CString port = value({"Port"});
    return database + " on " + server + (port.IsEmpty() ? CString() : ":" + port);
  }
  if (!database.IsEmpty()) return database;
  CString shown = entry;
  StripUserAndPassword(shown);
  return MaskConnectPassword(shown);
}
