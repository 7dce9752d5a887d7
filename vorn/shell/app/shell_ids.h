#pragma once
// The program's command ids, resource numbers and the frames' control ids.
#include "core/wintypes.h"

namespace vorn::shell {

// Resources: the main frame (its title, menu, accelerators and Project tool bar) and the
// templates of the outline, the log and the graph and report windows.
inline constexpr UINT IDR_MAINFRAME = 129;
inline constexpr UINT IDR_OUTLINE = 131;
inline constexpr UINT IDR_LOG = 134;
inline constexpr UINT IDR_GRAPH = 136;
inline constexpr UINT IDR_MAP_REPORT = 333;
inline constexpr UINT IDR_MAP_SELECTION = 334;
inline constexpr UINT IDR_CASE_BAR = 160;
inline constexpr UINT IDR_PLOT_BAR = 162;
inline constexpr UINT IDR_MAP_BAR = 205;
inline constexpr UINT IDR_VIEW_BAR = 218;
inline constexpr UINT IDB_SPLASH = 101;
inline constexpr UINT IDB_ABOUT = 219;
inline constexpr UINT IDB_OUTLINE_FIRST = 163;
inline constexpr UINT IDB_OUTLINE_LAST = 172;

// Standard commands.
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_CLOSE = 57602;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PRINT_SETUP = 57606;
inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_FILE_MRU_FIRST = 57616;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_HELP = 57670;
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_EDIT_CUT = 57635;
inline constexpr UINT ID_EDIT_COPY = 57634;
inline constexpr UINT ID_EDIT_PASTE = 57637;
inline constexpr UINT ID_EDIT_REPEAT = 57640;
inline constexpr UINT ID_NEXT_PANE = 57680;
inline constexpr UINT ID_PREV_PANE = 57681;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;

// The program's commands.
inline constexpr UINT ID_APP_ABOUT = 32886;
inline constexpr UINT ID_VORN_HELP = 32910;
inline constexpr UINT ID_CLEAR_RECENT_FILES = 32911;
inline constexpr UINT ID_TOGGLE_GRAPH_BAR = 32823;
inline constexpr UINT ID_TOGGLE_CASE_BAR = 32824;
inline constexpr UINT ID_TOGGLE_MAP_BAR = 32828;
inline constexpr UINT ID_TOGGLE_VIEW_BAR = 32906;
inline constexpr UINT ID_INSERT_DATE_TIME = 32844;
// The Map tool bar's commands, for the map selection view.
inline constexpr UINT ID_MAP_SELECT_WELL = 32888;
inline constexpr UINT ID_MAP_SELECT_WELLS = 32889;
inline constexpr UINT ID_MAP_DESELECT_ALL = 32891;
inline constexpr UINT ID_MAP_SELECT_ALL = 32892;
inline constexpr UINT ID_MAP_NOTIFY = 32894;
inline constexpr UINT ID_MAP_ZOOM_IN = 32895;
inline constexpr UINT ID_MAP_ZOOM_OUT = 32897;
inline constexpr UINT ID_MAP_ATTRIBUTES = 32898;
inline constexpr UINT ID_MAP_COORDINATES = 32900;
inline constexpr UINT ID_MAP_WELL_SELECTIONS = 32902;
inline constexpr UINT ID_NEW_CASE = 32859;
inline constexpr UINT ID_COPY_CASE = 32854;
inline constexpr UINT ID_DUPLICATE_CASE = 32860;
inline constexpr UINT ID_DELETE_CASE_BUTTON = 32778;
inline constexpr UINT ID_DELETE_CASE = 32861;
inline constexpr UINT ID_EDIT_CASE = 32857;
inline constexpr UINT ID_PROJECT_OPTIONS = 32855;
inline constexpr UINT ID_PROJECT_LOG = 32903;
inline constexpr UINT ID_SELECT_CASE = 32885;
inline constexpr UINT ID_ANALYSIS_OPTIONS = 32869;
inline constexpr UINT ID_ANALYSIS_PLACEHOLDER = 32877;
inline constexpr UINT ID_EXPAND_ALL = 32849;
inline constexpr UINT ID_COLLAPSE_ALL = 32850;
inline constexpr UINT ID_EXPAND_FAMILY = 32851;
inline constexpr UINT ID_COLLAPSE_FAMILY = 32852;
// The data-entry and PVT plot commands of the current case.
inline constexpr UINT ID_EDIT_FLUIDS_IN_PLACE = 32789;
inline constexpr UINT ID_EDIT_RESERVOIR = 32790;
inline constexpr UINT ID_EDIT_AQUIFER = 32791;
inline constexpr UINT ID_EDIT_PVT = 32792;
inline constexpr UINT ID_EDIT_PRODUCTION_HISTORY = 32793;
inline constexpr UINT ID_EDIT_PRESSURE_HISTORY = 32794;
inline constexpr UINT ID_EDIT_WELL_DATA = 32912;
inline constexpr UINT ID_SHOW_BGZ_PLOT = 32796;
inline constexpr UINT ID_SHOW_BW_PLOT = 32798;
inline constexpr UINT ID_SHOW_BORS_PLOT = 32800;
inline constexpr UINT ID_SHOW_CF_PLOT = 32904;
// Commands 23 to 167: the analyses and plots of the current case (command c opens plot c - 1,
// failing that report c).
inline constexpr UINT ID_DYNAMIC_FIRST = 23;
inline constexpr UINT ID_DYNAMIC_LAST = 167;

// The frame's bars: each its own id (the Project bar the standard one, which "&Main" toggles).
inline constexpr UINT ID_PROJECT_BAR = 59392;
inline constexpr UINT ID_CASE_BAR = 59408;
inline constexpr UINT ID_VIEW_BAR = 59409;
inline constexpr UINT ID_PLOT_BAR = 59410;
inline constexpr UINT ID_MAP_BAR = 59411;

}  // namespace vorn::shell

namespace vorn::shell {
// The main frame's own message: run the project picker (after the splash has gone).
inline constexpr UINT WM_SHOW_PROJECT_PICKER = 0x8000 + 1;
}  // namespace vorn::shell
