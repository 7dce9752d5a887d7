#pragma once
// Dialog and command ids of the system against the toolkit's ids. The system's ids are the
// toolkit's ids where the toolkit allows them. It does not allow ids from 0x7FFF up (every
// menu command of the system) nor its own stock range (4999 to 5999): those are given ids of
// the toolkit's own range, held for the life of the program. The few ids the toolkit has stock
// buttons for (OK, Cancel, Help, Apply) become those, so the toolkit's own handling (Escape,
// labels) works for them. Ids the toolkit makes up itself read as IDC_STATIC.
#include <wx/string.h>

namespace vorn::ui {

int WinToWxId(int winId);
int WxToWinId(int wxId);
// The name a template gives the object with this id ("1004", "wxID_OK", "vorn_id_32771").
wxString XrcNameOf(int winId);

}  // namespace vorn::ui
