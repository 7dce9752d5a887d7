#pragma once
// The text of a control kept while it has no window: set before a dialog creates the window,
// shown when the window is attached, and copied back when the window closes, so that it can
// be read after the dialog is gone.
#include "controls/control_window.h"
#include "core/cstring.h"

class CRememberedText {
 public:
  void Attach(IControlWindow* window) { m_window = window; }
  void Detach() { m_window = nullptr; }
  IControlWindow* Window() const { return m_window; }

  // Remembers the text and shows it when there is a window.
  void Set(const CString& text);
  // The window's text, which is also remembered; the remembered text without a window.
  CString Refresh();
  // The window's text (not remembered), or the remembered text.
  void Get(CString& text) const;
  // The text into `buffer`, cut to fit with its terminating zero (with a window it is also
  // remembered); returns the characters written. A size below 1 writes nothing.
  int Get(char* buffer, int size);
  // Copies the window's text into the remembered one (on close and destroy).
  void Capture();
  // Shows the remembered text in the window.
  void Show();
  const CString& Remembered() const { return m_text; }

 private:
  IControlWindow* m_window = nullptr;
  CString m_text;
};
