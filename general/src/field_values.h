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
// A number already written out: justified like a text where it fits, tildes over the marker's
// width where it does not (a number is never cut to its first digits); a free field takes it
// as it is.
void SetFieldNumberText(std::string& text, std::string_view field, std::string_view value);

}  // namespace general
