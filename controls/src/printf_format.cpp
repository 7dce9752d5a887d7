#include "printf_format.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "decimal_digits.h"

namespace kaldor {

namespace {

struct Conversion {
  bool left = false, plus = false, space = false, zero = false, alternate = false;
  int width = 0;
  int precision = -1;  // -1: not given
  std::string length;  // "", "hh", "h", "l", "ll", "j", "z", "t", "L"
  char kind = 0;
};

// The conversion again with its '*' fields resolved, for the C library.
std::string Rebuilt(const Conversion& c) {
  std::string directive = "%";
  if (c.left) directive += '-';
  if (c.plus) directive += '+';
  if (c.space) directive += ' ';
  if (c.zero) directive += '0';
  if (c.alternate) directive += '#';
  if (c.width > 0) directive += std::to_string(c.width);
  if (c.precision >= 0) directive += "." + std::to_string(c.precision);
  return directive + c.length + c.kind;
}

template <class T>
void AppendLibraryText(std::string& out, const Conversion& c, T value) {
  const std::string directive = Rebuilt(c);
  char small[64];
  const int length = std::snprintf(small, sizeof small, directive.c_str(), value);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < sizeof small) {
    out.append(small, static_cast<std::size_t>(length));
    return;
  }
  std::string large(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(large.data(), large.size(), directive.c_str(), value);
  out.append(large.data(), static_cast<std::size_t>(length));
}

std::string FixedDigits(double magnitude, int decimals) {
  const int written = decimals < kMaxFixedDecimals ? decimals : kMaxFixedDecimals;
  std::string text(kFixedTextCapacity, '\0');
  text.resize(WriteFixed(magnitude, written, text.data()));
  // Places beyond those the digits reach are zeros in any case.
  return text.append(static_cast<std::size_t>(decimals - written), '0');
}

std::string ScientificDigits(double magnitude, int decimals) {
  std::string text(static_cast<std::size_t>(decimals) + 16, '\0');
  text.resize(WriteScientific(magnitude, decimals, text.data()));
  return text;
}

// Drops trailing zeros of the fraction (and a bare point) in front of position `end`.
void TrimFraction(std::string& text, std::size_t end) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point > end) return;
  std::size_t last = end;
  while (last > point + 1 && text[last - 1] == '0') --last;
  if (last == point + 1) last = point;
  text.erase(last, end - last);
}

// The digits of a finite magnitude for %f, %e or %g; `alternate` keeps the point.
std::string FloatBody(double magnitude, char kind, int precision, bool alternate) {
  std::string text;
  if (kind == 'f') {
    text = FixedDigits(magnitude, precision);
    if (alternate && precision == 0) text += '.';
  } else if (kind == 'e') {
    text = ScientificDigits(magnitude, precision);
    if (alternate && precision == 0) text.insert(1, 1, '.');
  } else {
    const int significant = precision == 0 ? 1 : precision;
    const std::string scientific = ScientificDigits(magnitude, significant - 1);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    if (exponent < significant && exponent >= -4) {
      text = FixedDigits(magnitude, significant - 1 - exponent);
      if (!alternate) TrimFraction(text, text.size());
    } else {
      text = scientific;
      if (!alternate) TrimFraction(text, text.find('e'));
    }
  }
  return text;
}

void AppendFloat(std::string& out, const Conversion& c, double value) {
  const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(c.kind)));
  std::string body;
  bool zeroPad = c.zero && !c.left;
  if (std::isnan(value) || std::isinf(value)) {
    body = std::isnan(value) ? "nan" : "inf";
    zeroPad = false;
  } else {
    body = FloatBody(std::fabs(value), kind, c.precision < 0 ? 6 : c.precision, c.alternate);
  }
  if (std::isupper(static_cast<unsigned char>(c.kind))) {
    for (char& ch : body) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  const std::string sign = std::signbit(value) ? "-" : c.plus ? "+" : c.space ? " " : "";
  const std::size_t length = sign.size() + body.size();
  const std::size_t pad = c.width > 0 && static_cast<std::size_t>(c.width) > length ? c.width - length : 0;
  if (c.left) {
    out += sign + body + std::string(pad, ' ');
  } else if (zeroPad) {
    out += sign + std::string(pad, '0') + body;
  } else {
    out += std::string(pad, ' ') + sign + body;
  }
}

template <class Signed, class Unsigned>
void AppendInteger(std::string& out, const Conversion& c, va_list& args, bool isSigned) {
  if (isSigned) {
    AppendLibraryText(out, c, static_cast<Signed>(va_arg(args, Signed)));
  } else {
    AppendLibraryText(out, c, static_cast<Unsigned>(va_arg(args, Unsigned)));
  }
}

void AppendIntegerByLength(std::string& out, const Conversion& c, va_list& args) {
  const bool isSigned = c.kind == 'd' || c.kind == 'i';
  // hh and h arguments arrive promoted to int; the C library narrows them.
  if (c.length == "l") {
    AppendInteger<long, unsigned long>(out, c, args, isSigned);
  } else if (c.length == "ll") {
    AppendInteger<long long, unsigned long long>(out, c, args, isSigned);
  } else if (c.length == "j") {
    AppendInteger<std::intmax_t, std::uintmax_t>(out, c, args, isSigned);
  } else if (c.length == "z" || c.length == "t") {
    AppendInteger<std::ptrdiff_t, std::size_t>(out, c, args, isSigned);
  } else {
    AppendInteger<int, unsigned>(out, c, args, isSigned);
  }
}

// Reads flags, width, precision and length from `p`; returns the position of the kind.
const char* ReadConversion(const char* p, Conversion& c, va_list& args) {
  for (;; ++p) {
    if (*p == '-')
      c.left = true;
    else if (*p == '+')
      c.plus = true;
    else if (*p == ' ')
      c.space = true;
    else if (*p == '0')
      c.zero = true;
    else if (*p == '#')
      c.alternate = true;
    else
      break;
  }
  if (*p == '*') {
    const int width = va_arg(args, int);
    if (width < 0) c.left = true;
    c.width = width < 0 ? -width : width;
    ++p;
  } else {
    while (std::isdigit(static_cast<unsigned char>(*p))) c.width = c.width * 10 + (*p++ - '0');
  }
  if (*p == '.') {
    ++p;
    if (*p == '*') {
      const int precision = va_arg(args, int);
      c.precision = precision < 0 ? -1 : precision;
      ++p;
    } else {
      c.precision = 0;
      while (std::isdigit(static_cast<unsigned char>(*p))) c.precision = c.precision * 10 + (*p++ - '0');
    }
  }
  for (const char* length : {"hh", "ll", "h", "l", "j", "z", "t", "L"}) {
    const std::size_t n = std::strlen(length);
    if (std::strncmp(p, length, n) == 0) {
      c.length = length;
      p += n;
      break;
    }
  }
  c.kind = *p;
  return p;
}

}  // namespace

std::string FormatPrintf(const char* format, va_list args) {
  va_list ap;
  va_copy(ap, args);
  std::string out;
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Conversion c;
    p = ReadConversion(p, c, ap);
    if (!*p) {
      out.append(start);
      break;
    }
    ++p;
    switch (c.kind) {
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        AppendFloat(out, c, c.length == "L" ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double));
        break;
      case 'a':
      case 'A':
        if (c.length == "L") {
          AppendLibraryText(out, c, va_arg(ap, long double));
        } else {
          AppendLibraryText(out, c, va_arg(ap, double));
        }
        break;
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        AppendIntegerByLength(out, c, ap);
        break;
      case 'c':
        AppendLibraryText(out, c, va_arg(ap, int));
        break;
      case 's': {
        const char* text = va_arg(ap, const char*);
        AppendLibraryText(out, c, text ? text : "(null)");
        break;
      }
      case 'p':
        AppendLibraryText(out, c, va_arg(ap, void*));
        break;
      case 'n':
        // Writing through a pointer taken from the text is refused.
        (void)va_arg(ap, void*);
        break;
      default:
        out.append(start, p);
        break;
    }
  }
  va_end(ap);
  return out;
}

}  // namespace kaldor
