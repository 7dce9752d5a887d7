#pragma once
// Every message box and beep of the system goes through one replaceable sink, so that
// computing code never talks to a window and tests can give scripted answers.
#include <deque>
#include <memory>
#include <vector>

#include "core/cstring.h"

// Buttons
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
// Default button and modality
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;

// Answers
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The receiver of message boxes and beeps.
class CMessageSink {
 public:
  virtual ~CMessageSink() = default;
  // Shows the text and returns the button chosen.
  virtual int Show(const CString& text, const CString& caption, UINT type) = 0;
  virtual void Beep(UINT type) = 0;
};

// Prints to standard error and answers with the default button; used when no GUI is up.
class CStderrMessageSink : public CMessageSink {
 public:
  int Show(const CString& text, const CString& caption, UINT type) override;
  void Beep(UINT type) override;
};

// Records every message and answers from a script; when the script runs out it answers
// with the box's default button.
class CRecordingMessageSink : public CMessageSink {
 public:
  struct Entry {
    CString text;
    CString caption;
    UINT type;
    int answer;
  };
  void PushAnswer(int answer) { answers_.push_back(answer); }
  int Show(const CString& text, const CString& caption, UINT type) override;
  void Beep(UINT type) override { beeps_.push_back(type); }

  const std::vector<Entry>& Messages() const { return messages_; }
  const std::vector<UINT>& Beeps() const { return beeps_; }
  CString LastText() const { return messages_.empty() ? CString() : messages_.back().text; }
  void Clear() {
    messages_.clear();
    beeps_.clear();
    answers_.clear();
  }

 private:
  std::deque<int> answers_;
  std::vector<Entry> messages_;
  std::vector<UINT> beeps_;
};

// The button a box of this type answers with when nobody chooses.
int DefaultAnswer(UINT type);

// Installs a sink; returns the previous one. nullptr restores the standard-error sink.
CMessageSink* SetMessageSink(CMessageSink* sink);
CMessageSink& GetMessageSink();

// Installs a sink for the lifetime of the guard (tests).
class CScopedMessageSink {
 public:
  explicit CScopedMessageSink(CMessageSink* sink) : previous_(SetMessageSink(sink)) {}
  ~CScopedMessageSink() { SetMessageSink(previous_); }
  CScopedMessageSink(const CScopedMessageSink&) = delete;
  CScopedMessageSink& operator=(const CScopedMessageSink&) = delete;

 private:
  CMessageSink* previous_;
};

// The caption boxes get when none is given: the application's name.
void SetMessageCaption(const CString& caption);
CString GetMessageCaption();

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// Shows the text of a string-table entry.
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = UINT(-1));
int MessageBox(const char* text, const char* caption, UINT type);
bool MessageBeep(UINT type);
