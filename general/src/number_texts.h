#pragma once
// The system's number texts as report fields show them.
#include <string>

namespace general {

// "%.*f" and "%.*e" (three-digit exponent) at `decimals`; "??" for the no-value marker.
std::string FixedNumberText(double value, int decimals);
std::string ScientificNumberText(double value, int decimals);
// The decimal digits of the value, with a leading '-' when negative.
std::string IntegerText(int value);

}  // namespace general
