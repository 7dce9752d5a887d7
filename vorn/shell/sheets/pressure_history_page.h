#pragma once
// The "Pressure History" sheet's page: the surveys as a table of time and pressure, row 1 the
// initial pressure (read-only). The grid is read back at Apply; the rules and the commit are
// model/dataentry's.
#include <map>
#include <string>
#include <vector>

#include "model/dataentry/pressure_history_model.h"
#include "shell/sheets/history_grid.h"
#include "ui/propsheet.h"

class CPressureArray;
class CVornCase;

class CPressureGrid : public CHistoryGrid {
  DECLARE_DYNCREATE(CPressureGrid)

 public:
  CPressureGrid() = default;
  // Builds the two columns and loads the points (a lone initial row gets room to type).
  void Load(const std::vector<vorn::model::CPressurePoint>& points, int timeType);
  // The grid's rows as points; FALSE when a column check failed (its message was shown). A
  // pressure left as it was shown reads back as the value it stands for, every digit kept.
  BOOL ReadPoints(std::vector<vorn::model::CPressurePoint>& points);

  // The pressure column's decimals: the pressures are shown to these, not to every digit.
  static constexpr int kPressureDecimals = 2;

 protected:
  // The columns share the grid's width whenever it changes: the page loads the grid before the
  // sheet has laid it out.
  void OnSize(UINT type, int cx, int cy);
  void FitColumns();
  std::string RowKey(ROWCOL row) const;

  int m_nTimeType = 0;
  // The exact pressure behind each row's shown time and pressure.
  std::map<std::string, double> m_exact;

  DECLARE_MESSAGE_MAP()
};

class CPressureHistoryPage : public CPropertyPage {
  DECLARE_DYNAMIC(CPressureHistoryPage)

 public:
  enum { IDD = 149 };
  static constexpr int kGridId = 1012;

  explicit CPressureHistoryPage(CVornCase* vornCase = nullptr);

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  CPressureGrid& Grid() { return m_grid; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInsertRow();
  void OnAppendRow();
  void OnDeleteRow();

  CPressureGrid m_grid;
  CVornCase* m_pCase = nullptr;

  DECLARE_MESSAGE_MAP()
};
