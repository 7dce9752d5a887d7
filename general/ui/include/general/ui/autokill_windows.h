#pragma once
// The forced shutdown for a program of the family (see general/autokill.h): InitAutoKill
// starts the watcher over the program's own windows, AutoKillMessageBox shows a message box
// that closes itself, StopAutoKill ends the watcher when the program closes.
//
//   AutoKillControl autoKill;              // kept alive while the program runs
//   if (!InitAutoKill(&autoKill)) return FALSE;   // refused: end the program
//   ...
//   StopAutoKill(&autoKill);               // when the program closes
#include "general/autokill.h"
#include "ui/wnd.h"

// TRUE when the program may run; FALSE when a shutdown is announced (the user has been told)
// or the watcher could not start. Without "Auto Kill Active" (or without an application
// object) no watcher runs and the answer is TRUE.
extern "C" BYTE InitAutoKill(AutoKillControl* control);

// A message box that closes itself after *stay milliseconds (pressing No, Cancel, OK or Yes,
// whichever it has); *stay then holds how long it stayed. A null owner is the main window; a
// null caption is the program's.
extern "C" int AutoKillMessageBox(CWnd* owner, const char* text, const char* caption, UINT type, int* stay);

// Tells the watcher to stop, waits for it while the program's messages are handled (the
// watcher may be showing a box), and frees what it used.
void StopAutoKill(AutoKillControl* control);

namespace general {

// InitAutoKill for a program at other places (the switch in ZEB32.INI aside).
BYTE StartAutoKill(AutoKillControl* control, const AutoKillPlaces& places);

}  // namespace general
