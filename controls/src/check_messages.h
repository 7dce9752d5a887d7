#pragma once
// The texts and boxes of failed control checks, shared by the typed edits, combo boxes and
// radio groups. The texts are built in English in code.
#include "controls/data_exchange.h"
#include "core/cstring.h"

namespace kaldor {

// "<name> is out of range!" (or "The value entered ..." without a name), a line feed and a
// carriage return, then "Please enter a <noun> between <minimum> and <maximum>", "... greater
// than or equal to <minimum>", "... less than or equal to <maximum>" or "Please enter a valid
// <noun>", as the limits given allow, and "!".
CString OutOfRangeMessage(const CString& name, const char* noun, const CString* minimum, const CString* maximum);

// " A <name> must be selected!": a radio group without a selection.
CString NoSelectionMessage(const CString& name);

// The message box of a failed check: exclamation icon, OK button, the control's name as caption.
void ShowCheckMessage(const CString& caption, const CString& message);

// Ends a saving exchange; a showing one, or none, is left alone.
void FailExchange(IDataExchange* dx);

}  // namespace kaldor
