#pragma once
// Fills the markers of one field in a band's text with a value.
#include <string>
#include <string_view>

namespace general {

// Every marker called `field`, from the start of the text; text put in for the field is not
// searched again for it.
void SetFieldText(std::string& text, std::string_view field, std::string_view value);
void SetFieldNumber(std::string& text, std::string_view field, double value, int decimals);
void SetFieldInteger(std::string& text, std::string_view field, int value);

}  // namespace general
