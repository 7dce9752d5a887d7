#include "check_messages.h"

#include "core/messages.h"

namespace kaldor {

CString OutOfRangeMessage(const CString& name, const char* noun, const CString* minimum, const CString* maximum) {
  CString message = name.IsEmpty() ? CString("The value entered") : name;
  message += " is out of range!\n\r";
  const CString please = CString("Please enter a ") + noun;
  if (minimum && maximum)
    message += please + " between " + *minimum + " and " + *maximum;
  else if (minimum)
    message += please + " greater than or equal to " + *minimum;
  else if (maximum)
    message += please + " less than or equal to " + *maximum;
  else
    message += CString("Please enter a valid ") + noun;
  message += "!";
  return message;
}

CString NoSelectionMessage(const CString& name) { return CString(" A ") + name + " must be selected!"; }

void ShowCheckMessage(const CString& caption, const CString& message) {
  MessageBox(message, caption, MB_ICONEXCLAMATION | MB_OK);
}

void FailExchange(IDataExchange* dx) {
  if (dx && dx->IsSaving()) dx->Fail();
}

}  // namespace kaldor
