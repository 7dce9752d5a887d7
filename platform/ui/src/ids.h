#pragma once
// Dialog and command ids of the system against the toolkit's ids. The system's ids are the
// toolkit's ids, except the few the toolkit has stock ids for (OK, Cancel, Help, Apply), so
// that the toolkit's own behaviour (Escape, default labels) works for them. The toolkit's
// stock range is not available to the system's ids; ids the toolkit makes up read as -1.
namespace vorn::ui {

int WinToWxId(int winId);
int WxToWinId(int wxId);
// False for ids the templates may not use (the toolkit's stock range).
bool IsUsableWinId(int winId);
// The stock name a template uses for a system id ("wxID_OK" for 1), or nullptr.
const char* StockXrcName(int winId);

}  // namespace vorn::ui
