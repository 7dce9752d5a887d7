#pragma once
// Reading SQL text the way a driver does: quoted texts ('it''s'), quoted names ("a b"), line
// comments (-- ...) and block comments (/* ... */) are passed over, so markers and semicolons
// inside them do not count.
#include <string_view>
#include <vector>

#include "core/cstring.h"

namespace vorn::odbc {

// Offsets of the "?" parameter markers outside quotes and comments, in text order.
std::vector<int> FindParameterMarkers(std::string_view sql);

// The statements of a script, split at semicolons outside quotes and comments, trimmed;
// statements that hold nothing but blanks and comments are left out.
std::vector<CString> SplitStatements(std::string_view script);

// Text the layer sends: valid UTF-8 without NUL characters.
bool IsValidText(std::string_view text);
// Characters (code points) of valid UTF-8 text.
int CountCharacters(std::string_view text);

}  // namespace vorn::odbc
