#pragma once
// Multi-line texts of the project file (the log, a case description), written as a line count
// and that many lines. Line breaks are CR LF in the file; a text from a control may hold lone
// LFs or CRs, so the writer makes every break CR LF first and the count always matches.
#include <vector>

#include "core/cstring.h"

namespace vorn::model {

// The text with every line break (CR LF, a lone LF, a lone CR) written as CR LF.
CString WithCrLfBreaks(const CString& text);
// The lines of the text, one more than its line breaks of any kind.
std::vector<CString> TextLines(const CString& text);
// The lines joined by CR LF, with no break after the last.
CString JoinedLines(const std::vector<CString>& lines);

}  // namespace vorn::model
