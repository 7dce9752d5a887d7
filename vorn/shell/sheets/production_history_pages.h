#pragma once
// The "Production History" sheet's pages: the options (table values or the database, wells
// from the map or by name) and the history table. Nothing reaches the case before the history
// page is applied; its rules and commit are model/dataentry's.
#include "shell/sheets/production_grid.h"
#include "ui/propsheet.h"

class CVornCase;
class CVornDoc;

class CProductionHistoryOptsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CProductionHistoryOptsPage)

 public:
  enum { IDD = 204 };
  // What the sheet ends with when the user chose to extract from the database.
  static constexpr int kSelectResult = 10;

  CProductionHistoryOptsPage();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;

  int m_nSelectionMethod = -1;
  int m_nSource = -1;
  int m_nApplied = 0;
  CVornCase* m_pCase = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSource();
  void OnModified();
  void OnSelect();
  void UpdateEnabling();

  DECLARE_MESSAGE_MAP()
};

class CProductionHistoryPage : public CPropertyPage {
  DECLARE_DYNAMIC(CProductionHistoryPage)

 public:
  enum { IDD = 147 };
  static constexpr int kGridId = 1013;
  static constexpr int kPropNumsId = 1353;
  static constexpr int kImportEconomicsId = 1352;

  CProductionHistoryPage(CVornDoc* document, CVornCase* vornCase);

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  CProductionGrid& Grid() { return m_grid; }

 protected:
  void OnInsertRow();
  void OnAppendRow();
  void OnDeleteRow();
  // The economics database's daily volumes of the property numbers typed above the button,
  // from the data source the user chooses, into the grid (the case takes them at Apply).
  void OnImportEconomics();
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_strPropNums;
  CProductionGrid m_grid;
  CVornCase* m_pCase = nullptr;
  CVornDoc* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()
};
