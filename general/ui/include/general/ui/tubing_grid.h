#pragma once
// CTubingGrid: the tubing and casing catalogue in a read-only grid whose rows the user selects
// (size O.D., grade, weight per foot, I.D., drift diameter, coupling O.D.); CTubingSelDlg:
// "Dimensions of External Upset Joint Tubing", the modal pick of one tube of the caller's
// array.
#include "controls/zeb_grid.h"
#include "general/tubing.h"
#include "ui/dialog.h"

class CZGDblColAttrib;
class CZGStringColAttrib;

class CTubingGrid : public CZebGrid {
 public:
  CTubingGrid() = default;

  void Initialize();
  // Appends the tube's row: its number.
  int AddRow(const CTube& tube);
  // The tubes in index order: the last row written, 0 for none.
  int AddRows(const CTubeArray& tubes);
  // The rows of the catalogue's database, or of the tubing catalogue of the named data source:
  // the last row written, 0 for none (or when the data source cannot be opened).
  int LoadFromDatabase(CTubingDBase& database);
  int LoadFromDatabase(const CString& dataSource);
  // The tube of the row: FALSE, the tube unchanged, when a cell does not hold its value.
  BOOL GetAt(int row, CTube& tube);
  // The tube of the one selected row (the current cell's row when nothing is selected); FALSE
  // for none or several.
  BOOL GetSelected(CTube& tube);
  // The one selected row, 0 for none or several.
  int GetSelectedRow() const;

 private:
  CZGDblColAttrib* m_pSizeOD = nullptr;
  CZGStringColAttrib* m_pGrade = nullptr;
  CZGDblColAttrib* m_pWeight = nullptr;
  CZGDblColAttrib* m_pID = nullptr;
  CZGDblColAttrib* m_pDrift = nullptr;
  CZGDblColAttrib* m_pCouplingOD = nullptr;
};

class CTubingSelDlg : public CDialog {
 public:
  enum { IDD = 121, IDC_TUBE_GRID = 1144 };

  explicit CTubingSelDlg(CTubeArray* tubes, CWnd* parent = nullptr);

  // With the library's own resources current.
  INT_PTR DoModal() override;

  // The chosen tube: an element of the caller's array, null until the user confirmed one.
  CTube* m_pTube = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CTubingGrid m_grid;
  CTubeArray* m_pTubes;
};
