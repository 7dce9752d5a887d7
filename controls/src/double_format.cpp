// CDouble's texts: the display form with its automatic decimals, and the exact form of saved
// numbers.
#include <charconv>
#include <cstring>

#include "controls/double.h"
#include "decimal_digits.h"
#include "marker_values.h"

namespace {

constexpr int kMaxFormatDecimals = 30;
constexpr std::size_t kMaxFormatText = 255;

// Decimals shown when the caller leaves them to the value (a negative value always gets 12).
int AutomaticDecimals(double value) {
  if (value < 100.0) return 12;
  if (value < 1000.0) return 11;
  if (value < 10000.0) return 9;
  if (value < 100000.0) return 6;
  if (value < 1000000.0) return 2;
  return 6;
}

std::size_t CopyText(std::string_view text, char* out) {
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return text.size();
}

// Drops trailing zeros of a fixed text; the point and the first character stay.
std::size_t TrimTrailingZeros(const char* text, std::size_t length) {
  while (length > 1 && text[length - 1] == '0') --length;
  return length;
}

// Cuts a fixed text `decimals` digits after its point, at the point itself for 0 decimals.
std::size_t CutAfterDecimals(const char* text, std::size_t length, int decimals) {
  const char* point = static_cast<const char*>(std::memchr(text, '.', length));
  if (!point) return length;
  const std::size_t end = static_cast<std::size_t>(point - text) + (decimals > 0 ? 1 + decimals : 0);
  return end < length ? end : length;
}

// The display text into `out` (256 characters); returns the length.
std::size_t FormatText(double value, int decimals, int round, int scientific, char* out) {
  if (decimals > kMaxFormatDecimals) return CopyText(kaldor::kNoDataText, out);
  if (const std::string_view marker = kaldor::MarkerText(value); !marker.empty()) return CopyText(marker, out);

  const bool givenDecimals = round != 0 && decimals >= 0;
  const int printed = givenDecimals ? decimals : AutomaticDecimals(value);
  char text[kaldor::kFixedTextCapacity];
  std::size_t length = 0;
  bool fixed = scientific == 0;
  if (fixed) {
    length = kaldor::WriteFixed(value, printed, text);
    // A text too long to show (magnitudes near 1e250 and above) keeps its value in
    // scientific notation rather than being cut.
    fixed = length <= kMaxFormatText;
  }
  if (!fixed) {
    length = kaldor::WriteScientific(value, printed, text);
  } else if (decimals == -1) {
    length = TrimTrailingZeros(text, length);
  } else if (!givenDecimals && decimals >= 0) {
    length = CutAfterDecimals(text, length, decimals);
  }
  return CopyText(std::string_view(text, length), out);
}

}  // namespace

CString CDouble::Format(double value, int decimals, int round, int scientific) {
  char text[kMaxFormatText + 1];
  const std::size_t length = FormatText(value, decimals, round, scientific, text);
  return CString(text, static_cast<int>(length));
}

const char* CDouble::Format(double value, CString& out, int decimals, int round, int scientific) {
  out = Format(value, decimals, round, scientific);
  return out;
}

char* CDouble::Format(double value, char* buffer, int decimals, int round, int scientific) {
  FormatText(value, decimals, round, scientific, buffer);
  return buffer;
}

CDouble::operator CString() const { return Format(m_value, m_decimals, m_round, 0); }

CString CDouble::FormatExact(double value) {
  if (const std::string_view marker = kaldor::MarkerText(value); !marker.empty()) return CString(marker);
  // The shortest fixed text that reads back as the value: at most 17 significant digits,
  // padded with zeros to the point or from it.
  char text[512];
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed);
  if (!std::memchr(text, '.', static_cast<std::size_t>(end - text))) *end++ = '.';
  return CString(text, static_cast<int>(end - text));
}
