#pragma once
// Finds a band in a report template text. Lines end in CR LF; a bare LF does not end a line,
// so a ':' after it opens nothing.
#include <string>
#include <string_view>

namespace general {

// The body of the first band called `name` (case-sensitive), CRs removed; empty when the text
// holds no such band or the band is not closed.
std::string FindTemplateBand(std::string_view text, std::string_view name);

// Walks the bands of a template one after the other.
class CTemplateBandScanner {
 public:
  explicit CTemplateBandScanner(std::string_view text) : m_text(text) {}
  // The next band's name and raw body (CRs still in it); false when no closed band is left.
  bool Next(std::string_view& name, std::string_view& body);

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

}  // namespace general
