// Parents, siblings and dialog items, in the order of the dialog template.
#include <algorithm>

#include "ids.h"
#include "ui/wnd.h"
#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

namespace {

constexpr int kComboEditId = 1001;

CWnd* Wrap(WindowRecord* record) { return record ? CWnd::FromHandle(record->Handle()) : nullptr; }

int CtrlIdOf(WindowRecord* record) {
  if (record->IsEditPart()) return kComboEditId;
  return vorn::ui::WxToWinId(record->wx->GetId());
}

bool Usable(CWnd* wnd) { return wnd->IsWindowVisible() && wnd->IsWindowEnabled(); }

}  // namespace

CWnd* CWnd::GetParent() const {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return nullptr;
  if (record->wx->IsTopLevel()) return CWnd::FromWxWindow(record->wx->GetParent());
  return Wrap(vorn::ui::WinParent(record));
}

CWnd* CWnd::GetOwner() const { return m_pOwner ? m_pOwner : GetParent(); }

CWnd* CWnd::GetTopLevelParent() const {
  if (!m_hWnd) return nullptr;
  const CWnd* wnd = this;
  while (CWnd* parent = wnd->GetParent()) wnd = parent;
  return const_cast<CWnd*>(wnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return nullptr;
  if (nCmd == GW_CHILD) {
    const auto children = vorn::ui::WinChildren(record);
    return children.empty() ? nullptr : Wrap(children.front());
  }
  if (nCmd == GW_OWNER) return record->wx->IsTopLevel() ? CWnd::FromWxWindow(record->wx->GetParent()) : nullptr;
  WindowRecord* parent = vorn::ui::WinParent(record);
  if (!parent) return nullptr;
  const auto siblings = vorn::ui::WinChildren(parent);
  const auto at = std::find(siblings.begin(), siblings.end(), record);
  switch (nCmd) {
    case GW_HWNDFIRST:
      return siblings.empty() ? nullptr : Wrap(siblings.front());
    case GW_HWNDLAST:
      return siblings.empty() ? nullptr : Wrap(siblings.back());
    case GW_HWNDNEXT:
      return at == siblings.end() || at + 1 == siblings.end() ? nullptr : Wrap(*(at + 1));
    case GW_HWNDPREV:
      return at == siblings.end() || at == siblings.begin() ? nullptr : Wrap(*(at - 1));
    default:
      return nullptr;
  }
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
  if (!pWnd || !m_hWnd) return FALSE;
  WindowRecord* record = FromHwnd(pWnd->m_hWnd);
  WindowRecord* self = FromHwnd(m_hWnd);
  for (WindowRecord* r = record ? vorn::ui::WinParent(record) : nullptr; r; r = vorn::ui::WinParent(r)) {
    if (r == self) return TRUE;
  }
  return FALSE;
}

CWnd* CWnd::GetDlgItem(int nID) const {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return nullptr;
  for (WindowRecord* child : vorn::ui::WinChildren(record)) {
    if (CtrlIdOf(child) == nID) return Wrap(child);
  }
  return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return nullptr;
  const auto children = vorn::ui::WinChildren(record);
  for (WindowRecord* child : children) {
    if (CtrlIdOf(child) == nID && (!bOnlyPerm || child->permanent)) return Wrap(child);
  }
  for (WindowRecord* child : children) {
    if (CWnd* found = Wrap(child)->GetDescendantWindow(nID, bOnlyPerm)) return found;
  }
  return nullptr;
}

int CWnd::GetDlgCtrlID() const {
  WindowRecord* record = FromHwnd(m_hWnd);
  return record ? CtrlIdOf(record) : m_kept.dlgCtrlId;
}

int CWnd::SetDlgCtrlID(int nID) {
  const int previous = GetDlgCtrlID();
  WindowRecord* record = FromHwnd(m_hWnd);
  if (record && !record->IsEditPart()) record->wx->SetId(vorn::ui::WinToWxId(nID));
  m_kept.dlgCtrlId = nID;
  return previous;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return nullptr;
  const auto children = vorn::ui::WinChildren(record);
  const int count = static_cast<int>(children.size());
  if (count == 0) return nullptr;
  WindowRecord* from = pWndCtl ? FromHwnd(pWndCtl->m_hWnd) : nullptr;
  const auto at = std::find(children.begin(), children.end(), from);
  int index = at == children.end() ? (bPrevious ? 0 : count - 1) : static_cast<int>(at - children.begin());
  for (int step = 0; step < count; ++step) {
    index = (index + (bPrevious ? count - 1 : 1)) % count;
    CWnd* candidate = Wrap(children[static_cast<size_t>(index)]);
    if ((candidate->GetStyle() & WS_TABSTOP) && Usable(candidate)) return candidate;
  }
  return nullptr;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
  WindowRecord* record = FromHwnd(m_hWnd);
  WindowRecord* from = pWndCtl ? FromHwnd(pWndCtl->m_hWnd) : nullptr;
  if (!record || !from) return nullptr;
  const auto children = vorn::ui::WinChildren(record);
  const auto at = std::find(children.begin(), children.end(), from);
  if (at == children.end()) return nullptr;
  auto grouped = [](WindowRecord* r) { return (vorn::ui::StyleOf(r) & WS_GROUP) != 0; };
  size_t first = static_cast<size_t>(at - children.begin());
  while (first > 0 && !grouped(children[first])) --first;
  size_t end = static_cast<size_t>(at - children.begin()) + 1;
  while (end < children.size() && !grouped(children[end])) ++end;
  const size_t size = end - first;
  size_t index = static_cast<size_t>(at - children.begin()) - first;
  for (size_t step = 1; step < size; ++step) {
    index = (index + (bPrevious ? size - 1 : 1)) % size;
    CWnd* candidate = Wrap(children[first + index]);
    if (Usable(candidate)) return candidate;
  }
  return pWndCtl;
}
