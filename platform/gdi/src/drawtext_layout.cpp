#include "drawtext_layout.h"

namespace vorn::gdi {

namespace {

struct Paragraph {
  std::string text;
  int underline = -1;
};

Paragraph StripPrefixes(std::string_view text) {
  Paragraph p;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && p.underline < 0) p.underline = static_cast<int>(p.text.size());
    } else if (text[i] == '&') {
      continue;  // a lone '&' at the end shows nothing
    }
    p.text += text[i];
  }
  return p;
}

std::vector<Paragraph> SplitParagraphs(const Paragraph& all, bool singleLine) {
  std::vector<Paragraph> out(1);
  for (std::size_t i = 0; i < all.text.size(); ++i) {
    const char c = all.text[i];
    if (c == '\r' || c == '\n') {
      if (singleLine) continue;
      if (c == '\r' && i + 1 < all.text.size() && all.text[i + 1] == '\n') ++i;
      out.emplace_back();
      continue;
    }
    if (static_cast<int>(i) == all.underline) out.back().underline = static_cast<int>(out.back().text.size());
    out.back().text += c;
  }
  return out;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Greedy breaking at spaces.
void BreakWords(const Paragraph& p, int width, const MeasureText& measure, std::vector<TextLine>& lines) {
  const std::string& t = p.text;
  std::size_t start = 0;
  while (true) {
    std::size_t end = start;  // end of the text that fits so far
    std::size_t scan = start;
    bool any = false;
    while (scan < t.size()) {
      std::size_t wordEnd = t.find(' ', scan);
      if (wordEnd == std::string::npos) wordEnd = t.size();
      const std::string candidate = TrimRight(t.substr(start, wordEnd - start));
      if (any && measure(candidate) > width) break;
      end = wordEnd;
      any = true;
      scan = wordEnd;
      while (scan < t.size() && t[scan] == ' ') ++scan;
    }
    TextLine line;
    line.text = TrimRight(t.substr(start, end - start));
    line.width = measure(line.text);
    if (p.underline >= static_cast<int>(start) && p.underline < static_cast<int>(start + line.text.size())) {
      line.underline = p.underline - static_cast<int>(start);
    }
    lines.push_back(std::move(line));
    start = scan;
    if (start >= t.size()) return;
  }
}

}  // namespace

std::vector<TextLine> LayoutDrawText(std::string_view text, UINT format, int width, const MeasureText& measure) {
  const Paragraph all = (format & DT_NOPREFIX) ? Paragraph{std::string(text), -1} : StripPrefixes(text);
  std::vector<TextLine> lines;
  for (const Paragraph& p : SplitParagraphs(all, (format & DT_SINGLELINE) != 0)) {
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && !p.text.empty()) {
      BreakWords(p, width, measure, lines);
    } else {
      lines.push_back(TextLine{p.text, measure(p.text), p.underline});
    }
  }
  return lines;
}

}  // namespace vorn::gdi
