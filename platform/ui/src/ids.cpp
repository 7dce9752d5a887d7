#include "ids.h"

#include <unordered_map>
#include <vector>

#include <wx/defs.h>
#include <wx/windowid.h>
#include <wx/xrc/xmlres.h>

#include "ui/winuser.h"

namespace vorn::ui {
namespace {

constexpr int kApplyNow = 0x3021;
constexpr int kFirstRefused = 0x7FFF;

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

const StockId* StockOfWin(int winId) {
  for (const StockId& s : kStock) {
    if (s.winId == winId) return &s;
  }
  return nullptr;
}

bool Refused(int winId) { return winId >= kFirstRefused || (winId >= wxID_LOWEST && winId <= wxID_HIGHEST); }

struct Substitutes {
  std::unordered_map<int, int> toWx;
  std::unordered_map<int, int> toWin;
  // Holding a reference keeps the toolkit from handing the id to one of its own windows.
  std::vector<wxWindowIDRef> held;
};

Substitutes& Table() {
  static Substitutes table;
  return table;
}

}  // namespace

int WinToWxId(int winId) {
  if (const StockId* stock = StockOfWin(winId)) return stock->wxId;
  if (winId < 0) return wxID_ANY;
  if (!Refused(winId)) return winId;
  Substitutes& table = Table();
  if (const auto found = table.toWx.find(winId); found != table.toWx.end()) return found->second;
  const wxWindowID id = wxIdManager::ReserveId(1);
  table.held.emplace_back(id);
  table.toWx[winId] = id;
  table.toWin[id] = winId;
  return id;
}

int WxToWinId(int wxId) {
  for (const StockId& s : kStock) {
    if (s.wxId == wxId) return s.winId;
  }
  const Substitutes& table = Table();
  if (const auto found = table.toWin.find(wxId); found != table.toWin.end()) return found->second;
  return wxId < 0 ? IDC_STATIC : wxId;
}

wxString XrcNameOf(int winId) {
  if (const StockId* stock = StockOfWin(winId)) return stock->xrcName;
  if (winId < 0 || !Refused(winId)) return wxString::Format("%d", winId);
  const wxString name = wxString::Format("vorn_id_%d", winId);
  wxXmlResource::GetXRCID(name, WinToWxId(winId));
  return name;
}

}  // namespace vorn::ui
