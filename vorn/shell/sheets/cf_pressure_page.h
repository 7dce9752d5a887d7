#pragma once
// "Cf vs Pressure": the depth and overburden gradient (so Pob), the aquifer's Cf and the table
// of net overburden against porosity fraction, whose grid shows each row's reservoir pressure
// and cumulative Cf. Row 1 is the initial state at Pi. The rules and the check are
// model/dataentry/cf_table_model.h; the page shows an entry and its OK gives the checked one
// back to the compressibility page, whose commit writes it.
#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include "controls/zeb_grid.h"
#include "model/dataentry/cf_table_model.h"
#include "ui/propsheet.h"

class CCfvsPressureGrid : public CZebGrid {
 public:
  void SetPressures(double pob, double pi) {
    m_dPob = pob;
    m_dPi = pi;
  }
  double GetPob() const { return m_dPob; }
  // Pres and Cum Cf of a row from its Net OB and Por Frac.
  void CalculateRow(int row);

  BOOL OnEndEditing(ROWCOL row, ROWCOL column) override;
  BOOL Paste() override;
  // Rows go in below the initial state only.
  BOOL InsertRows(ROWCOL row, ROWCOL count, UINT flags = GX_INVALIDATE) override;
  // The initial state stays when it is among the rows selected for deletion.
  void OnDeleteInitialKept();
  // The columns share the width the grid is given; the titles take their two lines.
  void OnSize(UINT type, int cx, int cy);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  double m_dPob = 0.0;
  double m_dPi = 0.0;
};

class CCfvsPressurePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCfvsPressurePage)

 public:
  enum { IDD = 187 };
  explicit CCfvsPressurePage(const vorn::model::CCfTableEntry& entry = {}, double pi = 0.0);

  BOOL OnApply() override;
  CCfvsPressureGrid& Grid() { return m_grid; }
  // After a successful OK: the values typed, checked (empty rows left out).
  const vorn::model::CCfTableEntry& Entry() const { return m_entry; }

  CDoubleEdit m_cfAquiferEdit;
  CDoubleStatic m_pobStatic;
  CDoubleEdit m_tvdssEdit;
  CDoubleEdit m_gradientEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOverburden();
  void OnInsertRow();
  void OnAppendRow();
  void OnDeleteRow();
  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  void FillRows();

  double m_dPi;
  CCfvsPressureGrid m_grid;
  vorn::model::CCfTableEntry m_entry;
  bool m_bLoading = false;
};
