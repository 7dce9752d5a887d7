#pragma once
// Objects that receive commands: windows, documents and the application. A command travels
// through OnCmdMsg along the route the receiving object defines (a frame asks its active view,
// which asks its document, then the frame itself, then the application).
#include "core/object.h"
#include "ui/msgmap.h"

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  const AFX_MSGMAP_ENTRY* pEntry;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Looks the command (nCode CN_COMMAND, CN_UPDATE_COMMAND_UI or a notification code) up in
  // this object's map chain. With handlerInfo it only tells whether and where a handler is.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The wait cursor while a long operation runs.
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Calls the handler of a command entry; FALSE when the handler declined.
  static BOOL DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* entry, void* pExtra);

  friend class CWnd;
};

// What an update handler changes: a menu item, a tool-bar button or a control. The layer
// makes the right kind for each; handlers only call Enable, SetCheck, SetRadio and SetText.
class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;
  CMenu* m_pSubMenu = nullptr;
  CWnd* m_pOther = nullptr;
  CMenu* m_pParentMenu = nullptr;
  UINT m_nIndexMax = 0;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;

  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);
  virtual void SetRadio(BOOL bOn = TRUE);
  virtual void SetText(LPCTSTR lpszText);
  // The handler leaves the item to the next object on the route.
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks the target's route to update the item; with bDisableIfNoHndler an item nobody
  // updates is enabled exactly when some object on the route handles its command.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
