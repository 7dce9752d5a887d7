#pragma once
// What a long operation sees of the family's status box: two status lines, a progress bar and
// a Cancel button it asks about now and then. The box itself is a window; computing code takes
// it through this interface, so that it runs and is tested without a display.
#include "core/cstring.h"

class IStatusBox {
 public:
  virtual ~IStatusBox() = default;
  // Line 0 is the title, lines 1 and 2 the status lines. Nothing happens once cancelled.
  virtual void UpdateStatusLine(const CString& text, int line) = 0;
  // TRUE once the user has cancelled; with pump set, pending window messages are handled first.
  virtual BOOL IsCanceled(BOOL pump) = 0;
  virtual void SetPos(int position) = 0;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetStep(int step) = 0;
  virtual void StepIt() = 0;
};
