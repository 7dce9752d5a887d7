#include "ui/editview.h"

IMPLEMENT_DYNAMIC(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
  ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
  ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedSel)
  ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
END_MESSAGE_MAP()

CEditView::~CEditView() { m_edit.m_hWnd = nullptr; }

CEdit& CEditView::GetEditCtrl() const {
  m_edit.m_hWnd = m_hWnd;
  return m_edit;
}

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.lpszClass = "Edit";
  cs.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN | WS_VSCROLL;
  return CView::PreCreateWindow(cs);
}

int CEditView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_edit.m_hWnd = m_hWnd;
  return 0;
}

void CEditView::OnDestroy() {
  m_edit.m_hWnd = nullptr;
  CView::OnDestroy();
}

void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
  int start = 0;
  int end = 0;
  GetEditCtrl().GetSel(start, end);
  pCmdUI->Enable(start != end);
}

void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(GetEditCtrl().CanUndo()); }
