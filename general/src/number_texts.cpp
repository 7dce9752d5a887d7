#include "number_texts.h"

#include <charconv>

#include "controls/double.h"

namespace general {
namespace {

std::string Text(double value, int decimals, int scientific) {
  char buffer[256];
  return CDouble::Format(value, buffer, decimals, TRUE, scientific);
}

}  // namespace

std::string FixedNumberText(double value, int decimals) { return Text(value, decimals, FALSE); }

std::string ScientificNumberText(double value, int decimals) { return Text(value, decimals, TRUE); }

// The same text as CDouble::Format with no decimals gives a whole number (and CLong::Format),
// at a fraction of the cost: page numbers and row counts are set on every row of a table.
std::string IntegerText(int value) {
  char text[16];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
}

}  // namespace general
