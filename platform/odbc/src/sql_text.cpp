#include "odbc/sql_text.h"

namespace vorn::odbc {

namespace {

// Walks the text and calls `code` for every character that is outside quotes and comments.
template <class Visit>
void ForEachCodeCharacter(std::string_view sql, Visit&& code) {
  const std::size_t n = sql.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      // A doubled quote inside stands for itself.
      for (++i; i < n; ++i) {
        if (sql[i] != c) continue;
        if (i + 1 < n && sql[i + 1] == c) {
          ++i;
          continue;
        }
        break;
      }
      ++i;
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      while (i < n && sql[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      const std::size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
    } else {
      code(i);
      ++i;
    }
  }
}

bool HoldsCode(std::string_view statement) {
  bool found = false;
  ForEachCodeCharacter(statement, [&](std::size_t i) {
    const char c = statement[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') found = true;
  });
  return found;
}

}  // namespace

std::vector<int> FindParameterMarkers(std::string_view sql) {
  std::vector<int> markers;
  ForEachCodeCharacter(sql, [&](std::size_t i) {
    if (sql[i] == '?') markers.push_back(static_cast<int>(i));
  });
  return markers;
}

std::vector<CString> SplitStatements(std::string_view script) {
  std::vector<std::size_t> ends;
  ForEachCodeCharacter(script, [&](std::size_t i) {
    if (script[i] == ';') ends.push_back(i);
  });
  ends.push_back(script.size());
  std::vector<CString> statements;
  std::size_t start = 0;
  for (std::size_t end : ends) {
    const std::string_view piece = script.substr(start, end - start);
    if (HoldsCode(piece)) {
      CString text(piece);
      statements.push_back(text.Trim());
    }
    start = end + 1;
  }
  return statements;
}

bool IsValidText(std::string_view text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == 0) return false;
    int length;
    unsigned minimum;
    unsigned cp;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      length = 2, minimum = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3, minimum = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4, minimum = 0x10000, cp = b & 0x07;
    } else {
      return false;
    }
    if (i + length > n) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace vorn::odbc
