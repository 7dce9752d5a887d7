#include "ui/cmdtarget.h"

#include <wx/app.h>
#include <wx/utils.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr}};
const AFX_MSGMAP kCmdTargetMap = {nullptr, kNoEntries};

}  // namespace

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code, UINT id) {
  for (const AFX_MSGMAP_ENTRY* entry = entries; entry && entry->pfn; ++entry) {
    if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID) {
      return entry;
    }
  }
  return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &kCmdTargetMap; }
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* entry,
                                void* pExtra) {
  AFX_MSGCALL call{WM_COMMAND, 0, 0, nID, pExtra, TRUE};
  if (nCode == CN_UPDATE_COMMAND_UI) {
    auto* cmdUI = static_cast<CCmdUI*>(pExtra);
    cmdUI->m_bContinueRouting = FALSE;
    entry->pfn(target, call);
    // A handler that asked to continue leaves the item to the next object on the route.
    const BOOL handled = !cmdUI->m_bContinueRouting;
    cmdUI->m_bContinueRouting = FALSE;
    return handled;
  }
  entry->pfn(target, call);
  return call.handled;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(map->lpEntries, WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!entry) continue;
    if (pHandlerInfo) {
      pHandlerInfo->pTarget = this;
      pHandlerInfo->pEntry = entry;
      return TRUE;
    }
    return DispatchCmdMsg(this, nID, nCode, entry, pExtra);
  }
  return FALSE;
}

void CCmdTarget::BeginWaitCursor() {
  if (wxTheApp) wxBeginBusyCursor();
}

void CCmdTarget::EndWaitCursor() {
  if (wxTheApp && wxIsBusy()) wxEndBusyCursor();
}

void CCmdTarget::RestoreWaitCursor() {
  if (wxTheApp && !wxIsBusy()) wxBeginBusyCursor();
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  m_bEnableChanged = FALSE;
  const BOOL result = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  if (bDisableIfNoHndler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return result;
}
