#pragma once
// Fitting cells to their texts, apart from any window: breaking a text into the lines a cell
// shows and the room those lines need, with the text measured by the caller.
#include <functional>
#include <vector>

#include "core/cstring.h"
#include "core/geometry.h"

// The pixels a cell keeps between its edges and its text: on the left and the right, and
// above and below.
constexpr int GX_FIT_MARGIN_X = 3;
constexpr int GX_FIT_MARGIN_Y = 2;

// The width and height of one line of text.
using GXMeasureText = std::function<CSize(const CString& line)>;

// The text's lines: split at its line breaks (CR LF, LF or CR), and, when maxWidth is above 0,
// each line broken at spaces so that it is no wider than maxWidth where a word allows (a word
// wider than that keeps a line of its own). An empty text is one empty line.
std::vector<CString> GXWrapText(const CString& text, int maxWidth, const GXMeasureText& measure);

// The room the lines need inside a cell: the widest line and the lines' heights (an empty
// line counts as high as a line of text), margins included.
CSize GXFitLines(const std::vector<CString>& lines, const GXMeasureText& measure);

// A rough measure for grids without a window: 7 pixels a character, lines 16 pixels high.
CSize GXEstimateTextExtent(const CString& line);
