#pragma once
// The "Well Data" sheet's pages over one working copy of the case's well data: the options,
// the well test's productivity index, and the tables (well count, FBHP history and, for black
// oil, Krg/Kro and viscosities). OK or Apply commits the working copy once, through whichever
// page is showing; a table's check runs when its page is left or applied.
#include "controls/typed_edit.h"
#include "model/dataentry/well_data_model.h"
#include "model/history/well_data.h"
#include "shell/sheets/multicolumn_grid.h"
#include "ui/propsheet.h"

class CVornCase;

// The working copy the pages edit and the case it goes back to.
struct CPropPageDataWellData {
  CVornCase* vornCase = nullptr;
  CWellData workingCopy;
  int reservoirType = 0;
  int volumeType = 0;
  double swo = 0.0;
};

// What every page does at OK or Apply: only the sheet's active page commits.
class CWellDataPage : public CPropertyPage {
 public:
  CWellDataPage(UINT templateId, CPropPageDataWellData* data) : CPropertyPage(templateId), m_pData(data) {}
  BOOL OnApply() override;

 protected:
  CPropPageDataWellData* m_pData;
};

class CWellDataOptionsPage : public CWellDataPage {
 public:
  enum { IDD = 223 };
  explicit CWellDataOptionsPage(CPropPageDataWellData* data) : CWellDataPage(IDD, data) {}
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnModified() { SetModified(TRUE); }
  DECLARE_MESSAGE_MAP()
};

class CPIDataPage : public CWellDataPage {
 public:
  enum { IDD = 106 };
  explicit CPIDataPage(CPropPageDataWellData* data) : CWellDataPage(IDD, data) {}
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnRate();
  void OnReservoirPressure();
  void OnFlowingPressure();
  void ShowPI();

  CDoubleEdit m_rateEdit, m_respEdit, m_fbhpEdit, m_piEdit;
  bool m_bShowing = false;
  DECLARE_MESSAGE_MAP()
};

// A page of one table: the grid and its row buttons; leaving it sorts and checks the table.
class CWellGridPage : public CWellDataPage, public vorn::model::IDataEvent {
 public:
  static constexpr int kGridId = 1343;
  CWellGridPage(UINT templateId, CPropPageDataWellData* data, vorn::model::EWellTable table)
      : CWellDataPage(templateId, data), m_table(table) {}
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;
  void OnDataChanged() override { SetModified(TRUE); }
  CMulticolumnGrid& Grid() { return m_grid; }

 protected:
  BOOL CheckTable();
  void OnInsertRow() { m_grid.InsertChosenRows(); }
  void OnAppendRow() { m_grid.AppendTableRow(); }
  void OnDeleteRow() { m_grid.DeleteChosenRows(); }

  CMulticolumnGrid m_grid;
  vorn::model::EWellTable m_table;
  DECLARE_MESSAGE_MAP()
};

namespace vorn::shell {

// The sheet, after its precondition (black oil: Swo given and at most 1); IDOK or IDCANCEL.
int EditWellData(CVornCase& vornCase);

}  // namespace vorn::shell
