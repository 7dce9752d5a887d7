#pragma once
// A view that is a multi-line edit: its text, and the Edit menu's commands on it.
#include "ui/controls.h"
#include "ui/docview.h"

constexpr UINT ID_EDIT_CLEAR = 0xE120;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_EDIT_CUT = 0xE123;
constexpr UINT ID_EDIT_PASTE = 0xE125;
constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
constexpr UINT ID_EDIT_UNDO = 0xE12B;

class CEditView : public CView {
  DECLARE_DYNAMIC(CEditView)

 public:
  CEditView() = default;
  ~CEditView() override;
  CEdit& GetEditCtrl() const;
  void OnDraw(CDC*) override {}

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnEditCut() { GetEditCtrl().Cut(); }
  void OnEditCopy() { GetEditCtrl().Copy(); }
  void OnEditPaste() { GetEditCtrl().Paste(); }
  void OnEditUndo() { GetEditCtrl().Undo(); }
  void OnEditClear() { GetEditCtrl().Clear(); }
  void OnEditSelectAll() { GetEditCtrl().SetSel(0, -1); }
  void OnUpdateNeedSel(CCmdUI* pCmdUI);
  void OnUpdateEditUndo(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  // The same window seen as an edit, attached to nothing.
  mutable CEdit m_edit;
};
