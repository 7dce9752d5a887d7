#pragma once
// Report tables as a spreadsheet takes them: the blanks that separate number columns become
// tabs, so a pasted table lands in columns.
#include "core/cstring.h"

// A run of blanks becomes one tab when a digit stands just before it, or just after it, or a
// sign followed by a digit stands just after it; other runs (between words) stay as they are.
CString TabSeparatedColumns(const CString& text);
