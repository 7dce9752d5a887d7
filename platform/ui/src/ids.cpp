#include "ids.h"

#include <wx/defs.h>

#include "ui/winuser.h"

namespace vorn::ui {
namespace {

constexpr int kApplyNow = 0x3021;

struct StockId {
  int winId;
  int wxId;
  const char* xrcName;
};

constexpr StockId kStock[] = {
    {IDOK, wxID_OK, "wxID_OK"},
    {IDCANCEL, wxID_CANCEL, "wxID_CANCEL"},
    {IDHELP, wxID_HELP, "wxID_HELP"},
    {kApplyNow, wxID_APPLY, "wxID_APPLY"},
};

}  // namespace

int WinToWxId(int winId) {
  for (const StockId& s : kStock) {
    if (s.winId == winId) return s.wxId;
  }
  return winId == IDC_STATIC ? wxID_ANY : winId;
}

int WxToWinId(int wxId) {
  for (const StockId& s : kStock) {
    if (s.wxId == wxId) return s.winId;
  }
  return wxId < 0 ? IDC_STATIC : wxId;
}

bool IsUsableWinId(int winId) { return winId < wxID_LOWEST || winId > wxID_HIGHEST; }

const char* StockXrcName(int winId) {
  for (const StockId& s : kStock) {
    if (s.winId == winId) return s.xrcName;
  }
  return nullptr;
}

}  // namespace vorn::ui
