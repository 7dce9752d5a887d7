#include "number_texts.h"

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

std::string IntegerText(int value) { return Text(static_cast<double>(value), 0, FALSE); }

}  // namespace general
