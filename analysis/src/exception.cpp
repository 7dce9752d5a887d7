#include "analysis/exception.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Analysis {

namespace {

struct SMessage {
  unsigned id;
  const char* text;
};

// The library's string table: looked up by id, never by position.
constexpr SMessage kMessages[] = {
    {kErrorSingularMatrix, "Singular Matrix."},
    {kErrorNoPolynomialRoot, "No root found for the polynomial."},
    {kErrorInternal, "Internal program error.  If this continues, please report it to the program vendor."},
    {kErrorNoRegressionParameters, "No regression parameters selected."},
    {kErrorNotEnoughDataPoints, "Not enough data points for regression."},
    {kErrorStartOutsideBounds, "A regression parameter does not start inside its bounds."},
};

}  // namespace

const char* AnalysisMessageText(unsigned id) {
  const auto found = std::find_if(std::begin(kMessages), std::end(kMessages),
                                  [id](const SMessage& m) { return m.id == id; });
  return found == std::end(kMessages) ? "" : found->text;
}

void CopyMessageText(char* buffer, int size, const char* text) {
  if (size <= 0) return;
  const std::size_t n = std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text, n);
  buffer[n] = '\0';
}

CAnalysisException::CAnalysisException(unsigned id) {
  CopyMessageText(m_szError, kBufferSize, AnalysisMessageText(id));
}

CAnalysisException::CAnalysisException(const CAnalysisException& other) {
  std::memcpy(m_szError, other.m_szError, kBufferSize);
}

CAnalysisException& CAnalysisException::operator=(const CAnalysisException& other) {
  if (this != &other) std::memcpy(m_szError, other.m_szError, kBufferSize);
  return *this;
}

CAnalysisException::~CAnalysisException() = default;

void AnalysisThrowException(unsigned id) { throw new CAnalysisException(id); }

}  // namespace Analysis
