#pragma once
// printf-style formatting whose floating conversions (%f, %e, %E, %g, %G) give the system's
// own number texts: at most 17 significant digits, halves away from zero, three-digit
// exponents. Every other conversion is the C library's. %n writes nothing.
#include <cstdarg>
#include <string>

namespace kaldor {

std::string FormatPrintf(const char* format, va_list args);

}  // namespace kaldor
