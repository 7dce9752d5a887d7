#pragma once
// The "Selection" pages: a grid of the points a fit may go through, one check box each, with
// Select and Deselect for the chosen rows. CAnalysisDataPage keeps an analysis' choice per
// pressure entry; CPredictionDataPage a prediction plot's choice. The rules and commits are
// model/dataentry's.
#include <vector>

#include "controls/zeb_grid.h"
#include "core/wintypes.h"
#include "model/dataentry/point_selection_model.h"
#include "ui/propsheet.h"

class CApparentOHIP;
class CCurveObj;
class CVornCase;

class CAnalysisDataGrid : public CZebGrid {
 public:
  CAnalysisDataGrid();
  // The Point and Selected columns and one row per point.
  void Build(const std::vector<vorn::model::CSelectionRow>& rows);
  // Every row's tick.
  std::vector<bool> Ticks() const;
  // The Selected cell of the rows chosen (the selection, or the current cell's row).
  void TickChosenRows(bool selected);

  void OnModifyCell(ROWCOL row, ROWCOL column) override;
  void OnClickedButtonRowCol(ROWCOL row, ROWCOL column) override;

 protected:
  // The two columns share the grid's width, the row headers take none. Made again whenever
  // the window's size changes: the page builds the grid before the sheet has laid it out.
  void SizeColumns();
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};

// What both pages share: the grid and the two buttons.
class CSelectionPage : public CPropertyPage {
 public:
  enum { IDD = 186 };
  static constexpr int kGridId = 1120;

  CSelectionPage();
  CAnalysisDataGrid& Grid() { return m_grid; }

 protected:
  BOOL OnInitDialog() override;
  // Shown again whenever the page comes to the front: a page behind others in a sheet was
  // built while hidden, and its grid drew nothing.
  BOOL OnSetActive() override;
  virtual std::vector<vorn::model::CSelectionRow> Rows() = 0;
  void OnSelect();
  void OnDeselect();

  CAnalysisDataGrid m_grid;

  DECLARE_MESSAGE_MAP()
};

class CAnalysisDataPage : public CSelectionPage {
 public:
  CAnalysisDataPage(CVornCase* vornCase, CApparentOHIP* analysis);
  BOOL OnApply() override;

 protected:
  std::vector<vorn::model::CSelectionRow> Rows() override;

  CVornCase* m_pCase = nullptr;
  CApparentOHIP* m_pAnalysis = nullptr;
};

class CPredictionDataPage : public CSelectionPage {
 public:
  // An empty selection is taken from the curve's point flags.
  CPredictionDataPage(CVornCase* vornCase, const CCurveObj* curve, int plotKind, const std::vector<UINT>& selection);
  BOOL OnApply() override;
  const std::vector<UINT>& Selection() const { return m_selection; }

 protected:
  std::vector<vorn::model::CSelectionRow> Rows() override;

  CVornCase* m_pCase = nullptr;
  const CCurveObj* m_pCurve = nullptr;
  int m_nPlotKind = 0;
  std::vector<UINT> m_selection;
};

namespace vorn::shell {

// The analysis' choice of points in a sheet of its own; IDOK or IDCANCEL.
int EditAnalysisPointSelection(CVornCase& vornCase, CApparentOHIP& analysis);
// The same under a title of the caller's.
int EditAnalysisPointSelection(CVornCase& vornCase, CApparentOHIP& analysis, const CString& title);

}  // namespace vorn::shell
