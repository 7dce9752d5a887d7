#include "controls/zeb_list_box.h"

IMPLEMENT_DYNAMIC(CZebListBox, CListBox)

BEGIN_MESSAGE_MAP(CZebListBox, CListBox)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CZebListBox::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  CListBoxLogic::Attach(&m_adapter, kaldor::ParentIsDialog(*this));
}

void CZebListBox::OnClose() {
  if (CListBoxLogic::GetWindow()) CListBoxLogic::OnCloseOrDestroy();
  CListBox::OnClose();
}

void CZebListBox::OnDestroy() {
  if (CListBoxLogic::GetWindow()) {
    CListBoxLogic::OnCloseOrDestroy();
    CListBoxLogic::Detach();
  }
  CListBox::OnDestroy();
}
