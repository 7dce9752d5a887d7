#pragma once
// The graph's default fonts are all Times New Roman, clip precision 2 and quality 1.
#include <cstring>

#include "core/logfont.h"

namespace torvix {

inline LOGFONT TimesFont(LONG height, LONG weight, BYTE outPrecision, LONG escapement = 0) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfEscapement = escapement;
  font.lfOrientation = escapement;
  font.lfOutPrecision = outPrecision;
  font.lfClipPrecision = 2;
  font.lfQuality = 1;
  std::strcpy(font.lfFaceName, "Times New Roman");
  return font;
}

}  // namespace torvix
