#include "analysis/debug_output.h"

#include <charconv>
#include <cstdio>
#include <mutex>

namespace Analysis {

namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

DebugSink& CurrentSink() {
  static DebugSink sink;
  return sink;
}

}  // namespace

void DebugOutput(const char* text) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  if (CurrentSink()) {
    CurrentSink()(text);
  } else {
    std::fputs(text, stderr);
  }
}

DebugSink SetDebugSink(DebugSink sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  DebugSink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

std::string FormatGeneral(double value, int width, int precision) {
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, precision);
  std::string text(digits, result.ptr);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

struct CScopedDebugCapture::SState {
  std::mutex mutex;
  std::string text;
};

CScopedDebugCapture::CScopedDebugCapture() : m_pState(std::make_unique<SState>()) {
  SState* state = m_pState.get();
  m_previous = SetDebugSink([state](const char* text) {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->text += text;
  });
}

CScopedDebugCapture::~CScopedDebugCapture() {
  SetDebugSink(std::move(m_previous));
}

std::string CScopedDebugCapture::Text() const {
  std::lock_guard<std::mutex> lock(m_pState->mutex);
  return m_pState->text;
}

}  // namespace Analysis
