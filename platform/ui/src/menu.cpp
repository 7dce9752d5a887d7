#include "ui/menu.h"

#include <unordered_map>

#include <wx/menu.h>
#include <wx/window.h>

#include "ids.h"
#include "text_convert.h"
#include "ui/cmdtarget.h"
#include "ui/wnd.h"
#include "xrc_templates.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

HMENU HandleOf(wxObject* object) { return object ? reinterpret_cast<HMENU>(object) : nullptr; }
HMENU HandleOf(wxMenu* menu) { return HandleOf(static_cast<wxObject*>(menu)); }
HMENU HandleOf(wxMenuBar* bar) { return HandleOf(static_cast<wxObject*>(bar)); }
wxObject* ObjectOf(HMENU hMenu) { return reinterpret_cast<wxObject*>(hMenu); }
wxMenu* MenuOf(HMENU hMenu) { return hMenu ? dynamic_cast<wxMenu*>(ObjectOf(hMenu)) : nullptr; }
wxMenuBar* BarOf(HMENU hMenu) { return hMenu ? dynamic_cast<wxMenuBar*>(ObjectOf(hMenu)) : nullptr; }

std::unordered_map<HMENU, CMenu*>& Permanent() {
  static std::unordered_map<HMENU, CMenu*> menus;
  return menus;
}

std::unordered_map<HMENU, std::unique_ptr<CMenu>>& Temporary() {
  static std::unordered_map<HMENU, std::unique_ptr<CMenu>> menus;
  return menus;
}

// Forgets the wrappers of a menu and of every menu in it (the menus are going).
void ForgetWrappers(HMENU hMenu) {
  std::vector<HMENU> submenus;
  if (wxMenuBar* bar = BarOf(hMenu)) {
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) submenus.push_back(HandleOf(bar->GetMenu(i)));
  } else if (wxMenu* menu = MenuOf(hMenu)) {
    for (wxMenuItem* item : menu->GetMenuItems()) {
      if (item->GetSubMenu()) submenus.push_back(HandleOf(item->GetSubMenu()));
    }
  }
  for (HMENU sub : submenus) ForgetWrappers(sub);
  Temporary().erase(hMenu);
  if (auto found = Permanent().find(hMenu); found != Permanent().end()) {
    found->second->m_hMenu = nullptr;
    Permanent().erase(found);
  }
}

// An item of a menu, found by command id (anywhere in the menu) or by position.
struct ItemRef {
  wxMenu* menu = nullptr;
  wxMenuItem* item = nullptr;
  size_t position = 0;
  wxMenuBar* bar = nullptr;  // a menu of a menu bar, by position
};

ItemRef Locate(HMENU hMenu, UINT nPosition, UINT nFlags) {
  ItemRef ref;
  if (wxMenuBar* bar = BarOf(hMenu)) {
    if (nFlags & MF_BYPOSITION) {
      if (nPosition < bar->GetMenuCount()) {
        ref.bar = bar;
        ref.position = nPosition;
      }
      return ref;
    }
    ref.item = bar->FindItem(vorn::ui::WinToWxId(static_cast<int>(nPosition)), &ref.menu);
  } else if (wxMenu* menu = MenuOf(hMenu)) {
    if (nFlags & MF_BYPOSITION) {
      if (nPosition < menu->GetMenuItemCount()) {
        ref.menu = menu;
        ref.item = menu->FindItemByPosition(nPosition);
      }
    } else {
      ref.item = menu->FindItem(vorn::ui::WinToWxId(static_cast<int>(nPosition)), &ref.menu);
    }
  }
  if (ref.item && ref.menu) {
    const auto& items = ref.menu->GetMenuItems();
    size_t index = 0;
    for (auto node = items.GetFirst(); node; node = node->GetNext(), ++index) {
      if (node->GetData() == ref.item) ref.position = index;
    }
  }
  return ref;
}

UINT StateOf(const ItemRef& ref) {
  if (ref.bar) return ref.bar->IsEnabledTop(ref.position) ? MF_POPUP : MF_POPUP | MF_GRAYED;
  if (!ref.item) return static_cast<UINT>(-1);
  UINT state = 0;
  if (ref.item->IsSeparator()) state |= MF_SEPARATOR;
  if (ref.item->GetSubMenu()) state |= MF_POPUP;
  if (ref.item->IsCheckable() && ref.item->IsChecked()) state |= MF_CHECKED;
  if (!ref.item->IsEnabled()) state |= MF_GRAYED | MF_DISABLED;
  return state;
}

// The toolkit checks only checkable items: a plain item that gets a check becomes one.
wxMenuItem* Checkable(ItemRef& ref) {
  if (!ref.item || ref.item->IsCheckable() || ref.item->IsSeparator() || ref.item->GetSubMenu()) return ref.item;
  const int id = ref.item->GetId();
  const wxString label = ref.item->GetItemLabel();
  const bool enabled = ref.item->IsEnabled();
  ref.menu->Destroy(ref.item);
  ref.item = ref.menu->InsertCheckItem(ref.position, id, label);
  ref.item->Enable(enabled);
  return ref.item;
}

wxMenuItem* NewItem(wxMenu* menu, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  if (nFlags & MF_SEPARATOR) return new wxMenuItem(menu, wxID_SEPARATOR, wxString(), wxString(), wxITEM_SEPARATOR);
  const wxString label = vorn::ui::ToWx(lpszNewItem ? lpszNewItem : "");
  if (nFlags & MF_POPUP) {
    wxMenu* sub = MenuOf(reinterpret_cast<HMENU>(nIDNewItem));
    // The menu now belongs to the one it was added to.
    if (auto found = Permanent().find(reinterpret_cast<HMENU>(nIDNewItem)); found != Permanent().end()) {
      found->second->Detach();
    }
    return wxMenuItem::New(menu, wxID_ANY, label, wxString(), wxITEM_NORMAL, sub);
  }
  const int id = vorn::ui::WinToWxId(static_cast<int>(nIDNewItem));
  return new wxMenuItem(menu, id, label, wxString(), (nFlags & MF_CHECKED) ? wxITEM_CHECK : wxITEM_NORMAL);
}

void ApplyFlags(wxMenuItem* item, UINT nFlags) {
  if (!item || item->IsSeparator()) return;
  if (nFlags & (MF_GRAYED | MF_DISABLED)) item->Enable(false);
  if ((nFlags & MF_CHECKED) && item->IsCheckable()) item->Check(true);
}

BOOL AddItem(HMENU hMenu, int position, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  if (wxMenuBar* bar = BarOf(hMenu)) {
    if (!(nFlags & MF_POPUP)) return FALSE;
    wxMenu* sub = MenuOf(reinterpret_cast<HMENU>(nIDNewItem));
    if (!sub) return FALSE;
    if (auto found = Permanent().find(reinterpret_cast<HMENU>(nIDNewItem)); found != Permanent().end()) {
      found->second->Detach();
    }
    const wxString title = vorn::ui::ToWx(lpszNewItem ? lpszNewItem : "");
    const bool added = position < 0 || static_cast<size_t>(position) >= bar->GetMenuCount()
                           ? bar->Append(sub, title)
                           : bar->Insert(static_cast<size_t>(position), sub, title);
    return added;
  }
  wxMenu* menu = MenuOf(hMenu);
  if (!menu) return FALSE;
  wxMenuItem* item = NewItem(menu, nFlags, nIDNewItem, lpszNewItem);
  if (position < 0 || static_cast<size_t>(position) >= menu->GetMenuItemCount()) menu->Append(item);
  else menu->Insert(static_cast<size_t>(position), item);
  ApplyFlags(item, nFlags);
  return TRUE;
}

}  // namespace

CMenu::CMenu() = default;

CMenu::~CMenu() {
  if (m_owned) DestroyMenu();
  else Detach();
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
  if (!hMenu) return nullptr;
  if (auto found = Permanent().find(hMenu); found != Permanent().end()) return found->second;
  auto& temporary = Temporary()[hMenu];
  if (!temporary) {
    temporary = std::make_unique<CMenu>();
    temporary->m_hMenu = hMenu;
  }
  return temporary.get();
}

CMenu* AfxMenuFromHandle(HMENU hMenu) { return CMenu::FromHandle(hMenu); }

BOOL CMenu::Attach(HMENU hMenu) {
  if (m_hMenu || !hMenu || Permanent().count(hMenu)) return FALSE;
  m_hMenu = hMenu;
  Permanent()[hMenu] = this;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU hMenu = m_hMenu;
  if (hMenu) {
    if (auto found = Permanent().find(hMenu); found != Permanent().end() && found->second == this) Permanent().erase(found);
  }
  m_hMenu = nullptr;
  m_owned = false;
  return hMenu;
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu) return FALSE;
  Attach(HandleOf(new wxMenuBar));
  m_owned = true;
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  if (m_hMenu) return FALSE;
  Attach(HandleOf(new wxMenu));
  m_owned = true;
  return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
  if (m_hMenu) return FALSE;
  CString error;
  if (wxMenuBar* bar = vorn::ui::LoadMenuBarTemplate(nIDResource, error)) {
    Attach(HandleOf(bar));
  } else if (wxMenu* menu = vorn::ui::LoadMenuTemplate(nIDResource, error)) {
    Attach(HandleOf(menu));
  } else {
    vorn::ui::TraceUi(error);
    return FALSE;
  }
  m_owned = true;
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  HMENU hMenu = m_hMenu;
  if (!hMenu) return FALSE;
  const bool owned = m_owned;
  ForgetWrappers(hMenu);
  m_hMenu = nullptr;
  m_owned = false;
  if (owned) {
    if (wxMenuBar* bar = BarOf(hMenu)) delete bar;
    else delete MenuOf(hMenu);
  }
  return TRUE;
}

wxMenu* CMenu::GetWxMenu() const { return MenuOf(m_hMenu); }
wxMenuBar* CMenu::GetWxMenuBar() const { return BarOf(m_hMenu); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return AddItem(m_hMenu, -1, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  int position = static_cast<int>(nPosition);
  if (!(nFlags & MF_BYPOSITION)) {
    const ItemRef ref = Locate(m_hMenu, nPosition, nFlags);
    if (!ref.item || ref.menu != MenuOf(m_hMenu)) return FALSE;
    position = static_cast<int>(ref.position);
  }
  return AddItem(m_hMenu, position, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  ItemRef ref = Locate(m_hMenu, nPosition, nFlags & MF_BYPOSITION);
  if (ref.bar) {
    ref.bar->SetMenuLabel(ref.position, vorn::ui::ToWx(lpszNewItem ? lpszNewItem : ""));
    return TRUE;
  }
  if (!ref.item) return FALSE;
  // The same pop-up again keeps it and takes the new text.
  if ((nFlags & MF_POPUP) && ref.item->GetSubMenu() &&
      HandleOf(ref.item->GetSubMenu()) == reinterpret_cast<HMENU>(nIDNewItem)) {
    ref.item->SetItemLabel(vorn::ui::ToWx(lpszNewItem ? lpszNewItem : ""));
    return TRUE;
  }
  const int id = vorn::ui::WinToWxId(static_cast<int>(nIDNewItem));
  if (!(nFlags & (MF_POPUP | MF_SEPARATOR)) && id == ref.item->GetId()) {
    ref.item->SetItemLabel(vorn::ui::ToWx(lpszNewItem ? lpszNewItem : ""));
    ApplyFlags(ref.item, nFlags);
    return TRUE;
  }
  wxMenu* menu = ref.menu;
  menu->Destroy(ref.item);
  wxMenuItem* item = NewItem(menu, nFlags, nIDNewItem, lpszNewItem);
  menu->Insert(ref.position, item);
  ApplyFlags(item, nFlags);
  return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
  ItemRef ref = Locate(m_hMenu, nPosition, nFlags);
  if (ref.bar) return ref.bar->Remove(ref.position) != nullptr;
  if (!ref.item) return FALSE;
  // A removed pop-up menu stays alive for whoever holds it.
  wxMenuItem* item = ref.menu->Remove(ref.item);
  item->SetSubMenu(nullptr);
  delete item;
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  ItemRef ref = Locate(m_hMenu, nPosition, nFlags);
  if (ref.bar) {
    wxMenu* menu = ref.bar->Remove(ref.position);
    ForgetWrappers(HandleOf(menu));
    delete menu;
    return TRUE;
  }
  if (!ref.item) return FALSE;
  if (ref.item->GetSubMenu()) ForgetWrappers(HandleOf(ref.item->GetSubMenu()));
  ref.menu->Destroy(ref.item);
  return TRUE;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  ItemRef ref = Locate(m_hMenu, nIDCheckItem, nCheck & MF_BYPOSITION);
  if (!ref.item) return static_cast<UINT>(-1);
  const UINT previous = StateOf(ref) & MF_CHECKED;
  if (wxMenuItem* item = (nCheck & MF_CHECKED) ? Checkable(ref) : ref.item) {
    if (item->IsCheckable()) item->Check((nCheck & MF_CHECKED) != 0);
  }
  return previous;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  ItemRef ref = Locate(m_hMenu, nIDEnableItem, nEnable & MF_BYPOSITION);
  const bool enable = !(nEnable & (MF_GRAYED | MF_DISABLED));
  if (ref.bar) {
    const UINT previous = ref.bar->IsEnabledTop(ref.position) ? MF_ENABLED : MF_GRAYED;
    ref.bar->EnableTop(ref.position, enable);
    return previous;
  }
  if (!ref.item) return static_cast<UINT>(-1);
  const UINT previous = StateOf(ref) & (MF_GRAYED | MF_DISABLED);
  ref.item->Enable(enable);
  return previous;
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
  BOOL found = FALSE;
  for (UINT id = nIDFirst; id <= nIDLast; ++id) {
    ItemRef ref = Locate(m_hMenu, id, nFlags & MF_BYPOSITION);
    if (!ref.item) continue;
    if (id == nIDItem) found = TRUE;
    if (wxMenuItem* item = id == nIDItem ? Checkable(ref) : ref.item) {
      if (item->IsCheckable()) item->Check(id == nIDItem);
    }
  }
  return found;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return StateOf(Locate(m_hMenu, nID, nFlags)); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  const ItemRef ref = Locate(m_hMenu, nIDItem, nFlags);
  rString.Empty();
  if (ref.bar) rString = vorn::ui::FromWx(ref.bar->GetMenuLabel(ref.position));
  else if (ref.item) rString = vorn::ui::FromWx(ref.item->GetItemLabel());
  return rString.GetLength();
}

int CMenu::GetMenuItemCount() const {
  if (wxMenuBar* bar = BarOf(m_hMenu)) return static_cast<int>(bar->GetMenuCount());
  if (wxMenu* menu = MenuOf(m_hMenu)) return static_cast<int>(menu->GetMenuItemCount());
  return -1;
}

UINT CMenu::GetMenuItemID(int nPos) const {
  if (BarOf(m_hMenu)) return static_cast<UINT>(-1);
  const ItemRef ref = Locate(m_hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
  if (!ref.item || ref.item->IsSeparator()) return 0;
  if (ref.item->GetSubMenu()) return static_cast<UINT>(-1);
  return static_cast<UINT>(vorn::ui::WxToWinId(ref.item->GetId()));
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  if (nPos < 0) return nullptr;
  if (wxMenuBar* bar = BarOf(m_hMenu)) {
    return static_cast<size_t>(nPos) < bar->GetMenuCount() ? FromHandle(HandleOf(bar->GetMenu(static_cast<size_t>(nPos)))) : nullptr;
  }
  const ItemRef ref = Locate(m_hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
  return ref.item && ref.item->GetSubMenu() ? FromHandle(HandleOf(ref.item->GetSubMenu())) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT) {
  wxMenu* menu = MenuOf(m_hMenu);
  wxWindow* window = pWnd ? pWnd->GetWxWindow() : nullptr;
  if (!menu || !window) return FALSE;
  pWnd->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
  // A menu of a menu bar pops up on its own for the time it is shown.
  wxMenuBar* bar = menu->GetMenuBar();
  int barPosition = wxNOT_FOUND;
  wxString title;
  if (bar) {
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
      if (bar->GetMenu(i) == menu) barPosition = static_cast<int>(i);
    }
    title = bar->GetMenuLabel(static_cast<size_t>(barPosition));
    bar->Remove(static_cast<size_t>(barPosition));
  }
  const wxPoint at = window->ScreenToClient(wxPoint(x, y));
  BOOL result = TRUE;
  if (nFlags & TPM_RETURNCMD) {
    const int chosen = window->GetPopupMenuSelectionFromUser(*menu, at);
    result = chosen == wxID_NONE ? 0 : vorn::ui::WxToWinId(chosen);
  } else {
    result = window->PopupMenu(menu, at);
  }
  if (bar && barPosition != wxNOT_FOUND) bar->Insert(static_cast<size_t>(barPosition), menu, title);
  return result;
}

// ---- command updates of menus

void CCmdUI::Enable(BOOL bOn) {
  if (m_pMenu && !m_pSubMenu) {
    m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
  } else if (m_pOther) {
    m_pOther->EnableWindow(bOn);
  }
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
  if (m_pMenu && !m_pSubMenu) {
    m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
  } else if (m_pOther && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)) {
    m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
  }
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

void CCmdUI::SetText(LPCTSTR lpszText) {
  if (m_pMenu && !m_pSubMenu) {
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING, m_nID, lpszText);
  } else if (m_pOther) {
    m_pOther->SetWindowText(lpszText);
  }
}

void AfxUpdateMenuCommands(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  if (!pMenu || !pTarget) return;
  const int count = pMenu->GetMenuItemCount();
  for (int position = 0; position < count; ++position) {
    const UINT id = pMenu->GetMenuItemID(position);
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndex = static_cast<UINT>(position);
    state.m_nIndexMax = static_cast<UINT>(count);
    state.m_nID = id;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
  }
}
