#pragma once
// Dialog, page, menu and tool-bar templates: XRC documents (wxWidgets' XML resources, laid
// out with sizers) in each module's resources/ folder, compiled into the module as custom
// resources of type RT_XRC. The resource id of a document is the number of the dialog (menu,
// tool bar) it holds, which is also the object's name in the document:
//
//   manifest.txt:   IDD_CASE_OPTIONS  120  240  case_options.xrc
//   case_options.xrc:
//     <object class="wxDialog" name="120"> ... <object class="wxTextCtrl" name="1004"/> ...
//
// Names of controls are their numeric ids ("1004"); 1 (OK), 2 (Cancel), 9 (Help) and 12321
// (Apply) become the toolkit's stock buttons; ids the toolkit does not take (menu commands
// from 0x7FFF up, its stock range 4999 to 5999) are given ids of its own. A dialog is a
// wxDialog object, a property page a wxPanel object, a menu a wxMenuBar (or wxMenu) object,
// a tool bar a wxToolBar object; one document may hold several kinds under the same number
// (a frame's menu and tool bar).
//
// Style bits the toolkit has no flag for are given in a <winstyle> element of the control,
// by name or number: <winstyle>WS_GROUP|LBS_USETABSTOPS</winstyle>. They decide:
//   - wxListBox: LBS_MULTIPLESEL, LBS_EXTENDEDSEL (or the wx styles), LBS_USETABSTOPS,
//     LBS_OWNERDRAWFIXED, LBS_HASSTRINGS, LBS_SORT;
//   - wxButton with BS_OWNERDRAW: an owner-drawn button;
//   - wxComboBox / wxChoice with CBS_OWNERDRAWFIXED (and CBS_HASSTRINGS): an owner-drawn combo;
//   - WS_GROUP on the first control after a radio group ends the group for the system's code
//     (the group's first radio button takes wxRB_GROUP), WS_TABSTOP, ES_NUMBER ...
// A control of a class registered with RegisterWindowClass is written with that class name:
//   <object class="CZebGrid" name="1010"><winstyle>WS_BORDER</winstyle></object>
// Radio buttons start unchecked, as in the system's dialogs.
#include "ui/winuser.h"

constexpr UINT RT_XRC = 240;
