#pragma once
// The messages of the number parsers, in English, built in code.
#include <string_view>

#include "core/cstring.h"

namespace kaldor::messages {

inline constexpr const char* kNonNumeric = "Non Numeric character found!";
inline constexpr const char* kNegativeSignFirst = "The negative sign must be the 1st character in the string!";
inline constexpr const char* kMoreThanOnePoint = "More than 1 decimal point character was found in the string!";

// "The value of <text> exceeds the acceptable minimum of <limit>!"; `ofText` false gives the
// wording "The value <text> exceeds ...".
CString BelowMinimum(std::string_view text, std::string_view limit, bool ofText = true);
CString AboveMaximum(std::string_view text, std::string_view limit, bool ofText = true);

}  // namespace kaldor::messages
