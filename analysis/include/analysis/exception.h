#pragma once
// Every numerical failure of the library is thrown as a pointer to one exception class,
// allocated with new; the catcher reads GetError if it wants the text and deletes it.
//
//   try { ... } catch (Analysis::CAnalysisException* e) { use(e->GetError()); delete e; }

namespace Analysis {

// Ids of the library's message table.
enum : unsigned {
  kErrorSingularMatrix = 1,        // "Singular Matrix."
  kErrorNoPolynomialRoot = 2,      // "No root found for the polynomial."
  kErrorInternal = 3,              // "Internal program error.  If this continues, ..."
  kErrorNoRegressionParameters = 4,
  kErrorNotEnoughDataPoints = 5,
  kErrorStartOutsideBounds = 6,    // a regressed parameter does not start inside its bounds
};

// The text of message id, or an empty text for an id the table does not hold.
const char* AnalysisMessageText(unsigned id);

class CAnalysisException {
 public:
  static constexpr int kBufferSize = 512;

  // Loads message id; an unknown id gives an empty text.
  explicit CAnalysisException(unsigned id);
  CAnalysisException(const CAnalysisException& other);
  CAnalysisException& operator=(const CAnalysisException& other);
  virtual ~CAnalysisException();

  const char* GetError() const { return m_szError; }

 private:
  char m_szError[kBufferSize];
};

// Throws a new CAnalysisException of message id; never returns.
[[noreturn]] void AnalysisThrowException(unsigned id);

// Copies text into a buffer of size characters, cut to fit and always terminated.
void CopyMessageText(char* buffer, int size, const char* text);

}  // namespace Analysis
