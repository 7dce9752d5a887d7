#pragma once
// Text handed to the device as UTF-8: valid UTF-8 stays, anything else is read as
// Windows-1252, the code page older files were written in.
#include <string>
#include <string_view>

namespace vorn::gdi {

std::string ToUtf8(std::string_view text);
// The number of characters of UTF-8 text.
int CharacterCount(std::string_view utf8);

}  // namespace vorn::gdi
