#pragma once
// The logic of the typed edits' base: the remembered text, the keystroke check and what a
// failed full check does. The edit window classes are thin shells over it: they hand it the
// window while one exists and call it around the edit events.
#include "controls/control.h"
#include "controls/control_window.h"
#include "controls/data_exchange.h"
#include "controls/remembered_text.h"
#include "core/cstring.h"
#include "core/wintypes.h"

// The three edit events whose result is checked: a typed character (Backspace included), an
// editing key (Delete) and a paste.
enum class EditEvent { Character, EditingKey, Paste };

// An edit's text and selection (start to end, the caret at end when they are equal).
struct EditSnapshot {
  CString text;
  int start = 0;
  int end = 0;
};

struct Keystroke {
  EditEvent event = EditEvent::Character;
  char character = 0;  // Character: the character typed ('\b' is Backspace)
  CString pasted;      // Paste: the clipboard's text

  static Keystroke Typed(char c) { return {EditEvent::Character, c, {}}; }
  static Keystroke Delete() { return {EditEvent::EditingKey, 0, {}}; }
  static Keystroke Paste(const char* text) { return {EditEvent::Paste, 0, text}; }
};

// What a single-line edit does with a keystroke before any check: a character replaces the
// selection, Backspace and Delete remove the selection or the character before or after the
// caret, a paste replaces the selection with the clipboard's first line. Other control
// characters change nothing.
EditSnapshot ApplyKeystroke(const EditSnapshot& current, const Keystroke& key);

struct KeystrokeResult {
  BOOL checked = FALSE;  // the new text was checked
  BOOL accepted = TRUE;  // the keystroke stands
  EditSnapshot shown;    // the new text, or the old text and selection put back
};

class CEditLogic : public CControl {
 public:
  CEditLogic() = default;
  CEditLogic(const CEditLogic&) = delete;
  CEditLogic& operator=(const CEditLogic&) = delete;
  virtual ~CEditLogic() = default;

  // The dialog attaches the window: an edit of a dialog (or property page) shows the
  // remembered text, empty when none was set, in place of the template's text.
  void Attach(IEditWindow* window, BOOL parentIsDialog);
  // On close and destroy: the window's text becomes the remembered text.
  void OnCloseOrDestroy() { m_text.Capture(); }
  // The window is gone (after OnCloseOrDestroy).
  void Detach();
  IEditWindow* GetWindow() const { return m_window; }

  // Remembers the text and shows it when the window exists.
  void SetWindowText(const char* text) { m_text.Set(text); }
  // The window's text, also remembered; the remembered text without a window.
  CString GetWindowText() { return m_text.Refresh(); }
  void GetWindowText(CString& text) const { m_text.Get(text); }
  int GetWindowText(char* buffer, int size) { return m_text.Get(buffer, size); }

  // The full check of the entry; the base accepts any text.
  virtual BOOL Validate() { return TRUE; }
  // The check of a partly typed text; the base asks Validate.
  virtual BOOL DynamicValidate(const CString& text);

  // Whether the text an event left is checked: typed characters when dynamic checking is on,
  // Delete and paste when they changed the text; an empty text never is.
  BOOL IsCheckedAfter(EditEvent event, const CString& before, const CString& after) const;
  // The keystroke on a text and selection, and whether it stands.
  KeystrokeResult Press(const EditSnapshot& current, const Keystroke& key);
  // After the window has processed an event: checks the window's new text and, when it is
  // refused, beeps and puts back the text and selection of `before`. TRUE when it stands.
  BOOL AfterEdit(EditEvent event, const EditSnapshot& before);

 protected:
  // The text a full check reads: through the exchange while one is saving, otherwise the
  // window's text (or the remembered one).
  CString EntryText(IDataExchange* dx);
  // A failed full check: with messages on, the window takes the focus with its text selected
  // and the message is shown with the control's name as caption; a saving exchange is failed.
  // Returns FALSE.
  BOOL FailCheck(const CString& message, IDataExchange* dx);

 private:
  // DynamicValidate with messages off.
  BOOL AcceptsTypedText(const CString& text);

  IEditWindow* m_window = nullptr;
  CRememberedText m_text;
};
