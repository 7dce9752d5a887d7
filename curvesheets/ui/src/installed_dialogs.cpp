// The pages' commands' data dialog and status boxes (see InstallDataControlDialogs).
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdlib>

#include "controls/col_attrib.h"
#include "controls/zeb_grid.h"
#include "core/messages.h"
#include "curvesheets/sheet_hooks.h"
#include "curvesheets/sheet_windows.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "general/status_box.h"
#include "general/ui/status_box.h"
#include "text_table.h"
#include "ui/dialog.h"

namespace {

constexpr int kCurveDataDialog = 138;
constexpr int kCaption = 1120;
constexpr int kPointsGrid = 1121;

CString ValueText(double value, char type) {
  CString text;
  if (type == 'J') return CString(CDate::FmtMMsDDsYYYY(value, text));
  text.Format("%.6g", value);
  return text;
}

bool ReadValue(const CString& text, char type, double& value) {
  if (type == 'J') return CDate::JulianValue(text, &value) != FALSE;
  char* end = nullptr;
  value = std::strtod(text, &end);
  return !text.IsEmpty() && *end == '\0';
}

// The grid wide enough for its columns beside its row titles and vertical scroll bar, the
// caption wrapped within the screen, and the dialog fitted to both.
void FitDialog(wxWindow& dialog, wxStaticText* caption, CZebGrid& grid) {
  const int screen = wxDisplay(&dialog).GetClientArea().width;
  if (caption) caption->Wrap(screen * 9 / 10);
  if (wxWindow* table = grid.GetWxWindow()) {
    int columns = 0;
    for (ROWCOL c = 0; c <= grid.GetColCount(); ++c) columns += grid.GetColWidth(c);
    const int room = columns + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, table) + table->GetWindowBorderSize().x;
    table->SetMinSize(wxSize(std::min(std::max(room, table->GetMinSize().x), screen * 9 / 10), table->GetMinSize().y));
  }
  if (wxSizer* sizer = dialog.GetSizer()) sizer->SetSizeHints(&dialog);
}

// The points of a curve in a two-column table; OK takes the edited values back.
class CCurveDataDlg : public CDialog {
 public:
  explicit CCurveDataDlg(CCurveObj& curve) : CDialog(kCurveDataDialog), m_curve(curve) {}

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(kCaption, m_curve.GetIdentifier() + "  " + m_curve.GetName());
    auto* grid = dynamic_cast<CZebGrid*>(GetDlgItem(kPointsGrid));
    if (!grid) {
      CenterWindow();
      return TRUE;
    }
    grid->AddColumn(new CZGStringColAttrib(grid, -1), m_curve.GetXType() == 'J' ? "Date" : "X");
    grid->AddColumn(new CZGStringColAttrib(grid, -1), "Y");
    grid->SetRowCount(static_cast<ROWCOL>(m_curve.GetNumPoints()));
    for (int i = 0; i < m_curve.GetNumPoints(); ++i) {
      const CURVEPOINT& p = m_curve.GetCurvePoints()[i];
      grid->SetValueRange(CGXRange(ROWCOL(i + 1), 1), ValueText(p.x, m_curve.GetXType()));
      grid->SetValueRange(CGXRange(ROWCOL(i + 1), 2), ValueText(p.y, m_curve.GetYType()));
    }
    grid->m_bRowEdit = FALSE;
    // At least as wide as a new column, with room to type a longer value.
    grid->FitColWidthsToValues(1, grid->GetColCount(), grid->GetDefaultColWidth());
    CWnd* caption = GetDlgItem(kCaption);
    if (wxWindow* dialog = GetWxWindow()) FitDialog(*dialog, caption ? dynamic_cast<wxStaticText*>(caption->GetWxWindow()) : nullptr, *grid);
    CenterWindow();
    return TRUE;
  }
  void OnOK() override {
    auto* grid = dynamic_cast<CZebGrid*>(GetDlgItem(kPointsGrid));
    if (grid) {
      CCurveObj edited(m_curve);
      for (int i = 0; i < m_curve.GetNumPoints(); ++i) {
        double x = 0, y = 0;
        if (!ReadValue(grid->GetValueRowCol(ROWCOL(i + 1), 1), m_curve.GetXType(), x) ||
            !ReadValue(grid->GetValueRowCol(ROWCOL(i + 1), 2), m_curve.GetYType(), y)) {
          CString text;
          text.Format("Point %d does not hold a valid value.", i + 1);
          MessageBox(text, "Error", MB_ICONERROR);
          return;
        }
        edited.SetCurveData(i, x, y);
      }
      m_curve = edited;
    }
    CDialog::OnOK();
  }

 private:
  CCurveObj& m_curve;
};

// The family's status box under the interface the commands take.
class CStatusBox : public IStatusBox {
 public:
  CStatusBox(const CString& title, const CString& line1, bool cancel) : m_box(FALSE, nullptr, cancel ? TRUE : FALSE) {
    m_box.Create();
    m_box.SetDlgTitleText(title);
    m_box.UpdateStatusLine(line1, 1);
  }
  ~CStatusBox() override { m_box.CloseStatusBox(); }
  void UpdateStatusLine(const CString& text, int line) override { m_box.UpdateStatusLine(text, line); }
  BOOL IsCanceled(BOOL pump) override { return m_box.IsCanceled(pump); }
  void SetPos(int position) override { m_box.SetPos(position); }
  void SetRange(int low, int high) override { m_box.SetRange(low, high); }
  void SetStep(int step) override { m_box.SetStep(step); }
  void StepIt() override { m_box.StepIt(); }

 private:
  CStatusBoxDlg m_box;
};

}  // namespace

void InstallDataControlDialogs() {
  // Once: a dialog put in their place since (a test's stand-in) stays.
  static const bool installed = [] {
    CZebGrid::RegisterClass();
    SetCurveDataDialog([](CCurveObj& curve) {
      CCurveDataDlg dialog(curve);
      return dialog.DoModal() == IDOK ? 1 : 0;
    });
    SetStatusBoxMaker([](const CString& title, const CString& line1, bool cancel) -> std::unique_ptr<IStatusBox> {
      return std::make_unique<CStatusBox>(title, line1, cancel);
    });
    return true;
  }();
  (void)installed;
}

namespace {

const bool kInstalled = (InstallDataControlDialogs(), true);

}  // namespace
