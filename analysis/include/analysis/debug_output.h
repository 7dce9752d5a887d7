#pragma once
// The library's few diagnostics (dumps of vectors and matrices, size mismatches of equation
// systems) go to one replaceable sink. By default they are written to standard error.
#include <functional>
#include <memory>
#include <string>

namespace Analysis {

using DebugSink = std::function<void(const char* text)>;

// Writes text to the current sink. Safe from any thread.
void DebugOutput(const char* text);

// Installs a sink and returns the one it replaces; an empty sink restores standard error.
DebugSink SetDebugSink(DebugSink sink);

// printf's "%<width>.<precision>g" of value with "." as the decimal point, whatever the locale.
std::string FormatGeneral(double value, int width, int precision);

// Gathers the debug output for as long as it lives, then puts the earlier sink back.
class CScopedDebugCapture {
 public:
  CScopedDebugCapture();
  ~CScopedDebugCapture();
  CScopedDebugCapture(const CScopedDebugCapture&) = delete;
  CScopedDebugCapture& operator=(const CScopedDebugCapture&) = delete;

  std::string Text() const;

 private:
  struct SState;
  std::unique_ptr<SState> m_pState;
  DebugSink m_previous;
};

}  // namespace Analysis
