#pragma once
// How DrawText breaks text into lines: at line ends (unless single-line) and, with
// DT_WORDBREAK, between words where a line would pass the width. A word longer than the width
// keeps a line of its own. Without DT_NOPREFIX "&x" shows x underlined and "&&" shows "&".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/gditypes.h"

namespace vorn::gdi {

struct TextLine {
  std::string text;
  int width = 0;
  int underline = -1;  // byte offset of the underlined character in text, or -1
};

using MeasureText = std::function<int(std::string_view)>;

std::vector<TextLine> LayoutDrawText(std::string_view text, UINT format, int width, const MeasureText& measure);

}  // namespace vorn::gdi
