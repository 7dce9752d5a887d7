#include "core/messages.h"

#include <cstdio>

#include "core/resources.h"

namespace {

CStderrMessageSink& StderrSink() {
  static CStderrMessageSink sink;
  return sink;
}

CMessageSink* g_sink = nullptr;
CString& Caption() {
  static CString caption("Vorn");
  return caption;
}

}  // namespace

int DefaultAnswer(UINT type) {
  const UINT buttons = type & MB_TYPEMASK;
  const UINT which = (type & MB_DEFMASK) >> 8;
  static const int kButtons[][3] = {
      {IDOK, IDOK, IDOK},             // MB_OK
      {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
      {IDYES, IDNO, IDNO},            // MB_YESNO
      {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
  };
  if (buttons > MB_RETRYCANCEL) return IDOK;
  return kButtons[buttons][which > 2 ? 0 : which];
}

int CStderrMessageSink::Show(const CString& text, const CString& caption, UINT type) {
  std::fprintf(stderr, "[%s] %s\n", caption.GetString(), text.GetString());
  return DefaultAnswer(type);
}

void CStderrMessageSink::Beep(UINT) {}

int CRecordingMessageSink::Show(const CString& text, const CString& caption, UINT type) {
  int answer = DefaultAnswer(type);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messages_.push_back({text, caption, type, answer});
  return answer;
}

CMessageSink* SetMessageSink(CMessageSink* sink) {
  CMessageSink* previous = g_sink;
  g_sink = sink;
  return previous;
}

CMessageSink& GetMessageSink() { return g_sink ? *g_sink : StderrSink(); }

void SetMessageCaption(const CString& caption) { Caption() = caption; }
CString GetMessageCaption() { return Caption(); }

int AfxMessageBox(const char* text, UINT type, UINT) { return GetMessageSink().Show(text, Caption(), type); }

int AfxMessageBox(UINT textId, UINT type, UINT) {
  CString text;
  if (!text.LoadString(textId)) text.Format("Message %u", textId);
  return AfxMessageBox(text, type);
}

int MessageBox(const char* text, const char* caption, UINT type) {
  return GetMessageSink().Show(text, caption ? CString(caption) : Caption(), type);
}

bool MessageBeep(UINT type) {
  GetMessageSink().Beep(type);
  return true;
}
