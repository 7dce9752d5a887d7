#pragma once
// The three pages of the data-control sheet: Add, Edit and View.
#include <memory>

#include "curvesheets/add_page_model.h"
#include "curvesheets/edit_page_model.h"
#include "curvesheets/sheet_windows.h"
#include "curvesheets/view_page_model.h"

class CStringStatic;

class CAddPPg : public CSkelmPPg {
 public:
  enum { IDD = 111 };
  CAddPPg(CDatabaseLink* link, const CString* dataPoolName);
  CAddPageModel& Page() { return static_cast<CAddPageModel&>(Model()); }

 protected:
  BOOL OnInitDialog() override;
  void ShowModel() override;
  // The mode and the data types decide which fields show.
  void ShowMode();
  void ReadChoices();
  bool ReadCreateFields(CAddPageModel& page);
  void OnCreateNewRb();
  void OnCopyExistingRb();
  void OnAxisTypeRb();
  void OnSelchangeCompletions1Lb();
  void OnSelchangeZones1Lb();
  void OnSelchangeCompletions2Lb();
  void OnSelchangeZones2Lb();
  void OnCopyOrCreateBn();
  void OnCurveInfoTable();
  DECLARE_MESSAGE_MAP()
};

// The Edit and View pages' common window: the mode radios and the two lists.
class CTwoListPage : public CSkelmPPg {
 public:
  using CSkelmPPg::CSkelmPPg;
  CTwoListPageModel& Lists() { return static_cast<CTwoListPageModel&>(Model()); }

 protected:
  BOOL OnInitDialog() override;
  void ShowModel() override;
  // The labels of the mode and the page's own buttons.
  virtual void ShowChoices() = 0;
  virtual const char* CurveLabel() const = 0;
  void OnCurvesRb();
  void OnListCompletionsRb();
  void OnSelchangeLeftSideLb();
  void OnSelchangeRightSideLb();
  void OnDestroy();
  void ReadSelections();
  DECLARE_MESSAGE_MAP()
};

class CEditPPg : public CTwoListPage {
 public:
  enum { IDD = 112 };
  CEditPPg(CDatabaseLink* link, const CString* dataPoolName);
  CEditPageModel& Page() { return static_cast<CEditPageModel&>(Model()); }

 protected:
  void ShowChoices() override;
  const char* CurveLabel() const override { return "Data Pool Curves"; }
  void OnEditCurveBn();
  void OnDeleteCurveBn();
  void OnDelAllCurvesBn();
  DECLARE_MESSAGE_MAP()
};

class CViewPPg : public CTwoListPage {
 public:
  enum { IDD = 135 };
  CViewPPg(CDatabaseLink* link, const CString* dataPoolName);
  ~CViewPPg() override;
  CViewPageModel& Page() { return static_cast<CViewPageModel&>(Model()); }

 protected:
  BOOL OnInitDialog() override;
  void ShowChoices() override;
  const char* CurveLabel() const override { return "Available Curves"; }
  void OnFilterCb();
  void OnViewCurveBn();
  void OnQuickPlotBn();
  void OnCurveInfoTable();
  DECLARE_MESSAGE_MAP()

 private:
  // The selected curve's description, in blue.
  std::unique_ptr<CStringStatic> m_description;
};

// The curve description table (calculated or database curves) of the link.
class CZEB32CurveDescTableDlg : public CDialog {
 public:
  enum { IDD = 136 };
  CZEB32CurveDescTableDlg(CDatabaseLink* link, CWnd* parent = nullptr);
  void FillGrid(BOOL calculated);

 protected:
  BOOL OnInitDialog() override;
  void OnListChanged();
  CDatabaseLink* m_pLink;
  DECLARE_MESSAGE_MAP()
};

// One curve plotted in a dialog, printable.
class CCurveQuickPlot : public CDialog {
 public:
  enum { IDD = 131 };
  CCurveQuickPlot(CWnd* parent, CCurveObj* curve);
  ~CCurveQuickPlot() override;
  class CGraphObject& Graph() { return *m_graph; }

 protected:
  BOOL OnInitDialog() override;
  void OnPrint();
  CCurveObj* m_pCurve;
  std::unique_ptr<class CGraphObject> m_graph;
  class CQuickPlotView* m_pView = nullptr;
  DECLARE_MESSAGE_MAP()
};
