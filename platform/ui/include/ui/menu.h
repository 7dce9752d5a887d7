#pragma once
// Menus: menu bars and pop-up menus, made in code or loaded from a template (a wxMenuBar or
// wxMenu object of an XRC document, see ui/templates.h). Item ids are the system's command
// ids. A pop-up menu's command reaches its owner window as WM_COMMAND, after the owner's
// command route has updated the items (ON_UPDATE_COMMAND_UI).
#include <memory>
#include <vector>

#include "core/cstring.h"
#include "core/object.h"
#include "ui/winuser.h"

class CWnd;
class CCmdTarget;
class wxMenu;
class wxMenuBar;

class CMenu : public CObject {
  DECLARE_DYNCREATE(CMenu)

 public:
  CMenu();
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }
  static CMenu* FromHandle(HMENU hMenu);

  BOOL CreateMenu();       // an empty menu bar
  BOOL CreatePopupMenu();  // an empty pop-up menu
  BOOL LoadMenu(UINT nIDResource);
  BOOL DestroyMenu();
  BOOL Attach(HMENU hMenu);
  HMENU Detach();

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  BOOL RemoveMenu(UINT nPosition, UINT nFlags);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  // Each returns the item's previous state (MF_CHECKED / MF_GRAYED), or (UINT)-1.
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;
  CMenu* GetSubMenu(int nPos) const;
  BOOL SetDefaultItem(UINT, BOOL = FALSE) { return TRUE; }

  // Shows a pop-up menu at screen position x, y. With TPM_RETURNCMD returns the command
  // chosen (0 for none) instead of sending it to the owner.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

  // The toolkit's menu (nullptr when this is a menu bar or nothing).
  wxMenu* GetWxMenu() const;
  wxMenuBar* GetWxMenuBar() const;

 private:
  bool m_owned = false;
};

// Asks the target's command route to update every command item of the menu (as a frame does
// before its menu opens); with bDisableIfNoHndler, items nobody handles are disabled.
void AfxUpdateMenuCommands(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
