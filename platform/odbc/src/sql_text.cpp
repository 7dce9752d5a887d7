#include "odbc/sql_text.h"

namespace vorn::odbc {

namespace {

enum class Piece { Code, Quoted, Comment };

// Walks the text in pieces: single code characters, whole quoted texts or names (a doubled
// quote inside stands for itself), whole comments.
template <class Visit>
void ForEachPiece(std::string_view sql, Visit&& visit) {
  const std::size_t n = sql.size();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t start = i;
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      for (++i; i < n; ++i) {
        if (sql[i] != c) continue;
        if (i + 1 < n && sql[i + 1] == c) {
          ++i;
          continue;
        }
        break;
      }
      i = i < n ? i + 1 : n;
      visit(Piece::Quoted, sql.substr(start, i - start), start);
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      while (i < n && sql[i] != '\n') ++i;
      visit(Piece::Comment, sql.substr(start, i - start), start);
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      const std::size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
      visit(Piece::Comment, sql.substr(start, i - start), start);
    } else {
      ++i;
      visit(Piece::Code, sql.substr(start, 1), start);
    }
  }
}

}  // namespace

std::vector<int> FindParameterMarkers(std::string_view sql) {
  std::vector<int> markers;
  ForEachPiece(sql, [&](Piece kind, std::string_view text, std::size_t at) {
    if (kind == Piece::Code && text[0] == '?') markers.push_back(static_cast<int>(at));
  });
  return markers;
}

std::vector<CString> SplitStatements(std::string_view script) {
  // Comments are left out: some drivers take a semicolon inside one for the end of the statement.
  std::vector<CString> statements;
  std::string current;
  auto finish = [&] {
    CString text(current);
    text.Trim();
    if (!text.IsEmpty()) statements.push_back(text);
    current.clear();
  };
  ForEachPiece(script, [&](Piece kind, std::string_view text, std::size_t) {
    if (kind == Piece::Comment) {
      current += ' ';
    } else if (kind == Piece::Code && text[0] == ';') {
      finish();
    } else {
      current.append(text);
    }
  });
  finish();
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
