#pragma once
// The message sink of the running program: message boxes as the toolkit's message dialogs
// with the buttons, icon and default button the MB_ flags ask for, owned by the window that
// asked (CWnd::MessageBox) or the active window. The program installs it at start-up:
//
//   static CWxMessageSink sink;
//   SetMessageSink(&sink);
#include "core/messages.h"

class CWxMessageSink : public CMessageSink {
 public:
  int Show(const CString& text, const CString& caption, UINT type) override;
  void Beep(UINT type) override;
};
