#include "value_messages.h"

#include <string>

namespace kaldor::messages {

namespace {

CString Exceeds(std::string_view text, const char* bound, std::string_view limit, bool ofText) {
  std::string message = ofText ? "The value of " : "The value ";
  message.append(text).append(" exceeds the acceptable ").append(bound).append(" of ").append(limit).append("!");
  return CString(std::move(message));
}

}  // namespace

CString BelowMinimum(std::string_view text, std::string_view limit, bool ofText) {
  return Exceeds(text, "minimum", limit, ofText);
}

CString AboveMaximum(std::string_view text, std::string_view limit, bool ofText) {
  return Exceeds(text, "maximum", limit, ofText);
}

}  // namespace kaldor::messages
