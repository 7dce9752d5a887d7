#pragma once
// CListView: a view that is a list control in report style (controls.h).
#include "ui/controls.h"
#include "ui/docview.h"

// A view that is a list control in report style; its keys go to the view as reflected
// LVN_KEYDOWN notifications.
class CListView : public CView {
  DECLARE_DYNAMIC(CListView)

 public:
  CListView() = default;
  ~CListView() override;
  CListCtrl& GetListCtrl() const;
  void OnDraw(CDC*) override {}

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  mutable CListCtrl m_list;
};

// The window class of list views.
constexpr const char* WC_LISTVIEW = "SysListView32";
