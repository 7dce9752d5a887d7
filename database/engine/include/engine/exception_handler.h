#pragma once
// The library's report of a caught exception: a message box with a text by the kind of
// exception (a database exception's own text), followed by where it was caught.
#include "core/cstring.h"
#include "core/exceptions.h"

class CExceptionHandler {
 public:
  // Shows the report at once; a null location adds nothing. The exception stays the caller's.
  CExceptionHandler(CException* e, const char* location);
};

// Reports the exception with the line "Exception was caught at line number <line> in file
// <unit>." after its text.
void ReportException(CException* e, const char* sourceUnit, UINT line);
