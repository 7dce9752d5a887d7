#include "shell/sheets/production_history_pages.h"

#include <memory>

#include "controls/stringex.h"
#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/economics_import.h"
#include "odbc/database.h"
#include "shell/imports/data_source_chooser.h"
#include "ui/ddx.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/history_grid.h"

using namespace vorn::model;

namespace {

constexpr int kTableValues = 1295;
constexpr int kFromDatabase = 1296;
constexpr int kFromMap = 1297;
constexpr int kByName = 1298;
constexpr int kSelectButton = 1299;
constexpr unsigned kTimeUnitsMessage = 3112;
constexpr unsigned kOverwriteMessage = 2451;
constexpr const char* kImportComplete = "Import Complete";
constexpr const char* kRefusedPropertyNumber =
    "The property number \"%s\" holds a character no property number has.\r\nNothing was imported.";

}  // namespace

IMPLEMENT_DYNAMIC(CProductionHistoryOptsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CProductionHistoryOptsPage, CPropertyPage)
  ON_BN_CLICKED(1295, OnSource)
  ON_BN_CLICKED(1296, OnSource)
  ON_BN_CLICKED(1297, OnModified)
  ON_BN_CLICKED(1298, OnModified)
  ON_BN_CLICKED(1299, OnSelect)
END_MESSAGE_MAP()

CProductionHistoryOptsPage::CProductionHistoryOptsPage() : CPropertyPage(IDD) {}

void CProductionHistoryOptsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Radio(pDX, kFromMap, m_nSelectionMethod);
  DDX_Radio(pDX, kTableValues, m_nSource);
}

BOOL CProductionHistoryOptsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  UpdateEnabling();
  return TRUE;
}

void CProductionHistoryOptsPage::UpdateEnabling() {
  UpdateData(TRUE);
  const BOOL database = m_nSource == 1;
  for (const int id : {kFromMap, kByName, kSelectButton}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(database);
  }
}

void CProductionHistoryOptsPage::OnSource() {
  SetModified(TRUE);
  UpdateEnabling();
}

void CProductionHistoryOptsPage::OnModified() { SetModified(TRUE); }

void CProductionHistoryOptsPage::OnSelect() {
  const CVornDoc* project = GetProjectDoc();
  if (project && project->GetTimeType() != CVornDoc::kDates) {
    AfxMessageBox(CStringEx::LoadStringS(kTimeUnitsMessage));
    return;
  }
  UpdateData(TRUE);
  if (m_pCase) {
    const std::unique_ptr<CCurveObj> gp(m_pCase->GetProductionArray().CreateGpCurve(0));
    if (gp && gp->GetNumPoints() > 1 &&
        AfxMessageBox(CStringEx::LoadStringS(kOverwriteMessage), MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
  }
  if (CPropertySheet* sheet = GetSheet()) sheet->EndDialog(kSelectResult);
}

BOOL CProductionHistoryOptsPage::OnApply() {
  m_nApplied = 1;
  return CPropertyPage::OnApply();
}

IMPLEMENT_DYNAMIC(CProductionHistoryPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CProductionHistoryPage, CPropertyPage)
  ON_BN_CLICKED(1173, OnInsertRow)
  ON_BN_CLICKED(1174, OnAppendRow)
  ON_BN_CLICKED(1175, OnDeleteRow)
  ON_BN_CLICKED(1352, OnImportEconomics)
END_MESSAGE_MAP()

CProductionHistoryPage::CProductionHistoryPage(CVornDoc* document, CVornCase* vornCase)
    : CPropertyPage(IDD), m_pCase(vornCase), m_pDocument(document) {}

BOOL CProductionHistoryPage::OnInitDialog() {
  BeginWaitCursor();
  CPropertyPage::OnInitDialog();
  m_grid.SubclassDlgItem(kGridId, this);
  if (m_pCase && m_pDocument) {
    m_grid.SetHistory(&m_pCase->GetProductionArray(), m_pDocument->GetReservoirType(), m_pDocument->GetTimeType());
  }
  SetModified(FALSE);
  EndWaitCursor();
  return TRUE;
}

void CProductionHistoryPage::OnInsertRow() { vorn::shell::InsertRowsAfterStart(m_grid); }
void CProductionHistoryPage::OnAppendRow() { m_grid.OnAppendRow(); }
void CProductionHistoryPage::OnDeleteRow() { vorn::shell::DeleteRowsAfterStart(m_grid); }

void CProductionHistoryPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, kPropNumsId, m_strPropNums);
}

void CProductionHistoryPage::OnImportEconomics() {
  UpdateData(TRUE);
  CStringArray numbers;
  CString refused;
  if (!PropertyNumbersOf(m_strPropNums, numbers, refused)) {
    CString message;
    message.Format(kRefusedPropertyNumber, refused.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::vector<CDailyVolumes> volumes;
  if (!numbers.IsEmpty()) {
    CString connect;
    if (!vorn::shell::ChooseDataSource(connect, this)) return;
    BeginWaitCursor();
    try {
      CDatabase database;
      database.OpenEx(connect, CDatabase::noOdbcDialog);
      volumes = ReadDailyVolumes(database, numbers);
    } catch (CDBException* e) {
      // The grid keeps what it had; the database says what went wrong.
      EndWaitCursor();
      AfxMessageBox(e->GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
      e->Delete();
      return;
    }
    EndWaitCursor();
  }
  if (m_pDocument) m_grid.WriteRowsAfterStart(EconomicsRows(volumes, *m_pDocument));
  SetModified(TRUE);
  AfxMessageBox(kImportComplete, MB_OK);
}

BOOL CProductionHistoryPage::OnApply() {
  if (!m_pCase || !m_grid.GetSafeHwnd()) return CPropertyPage::OnApply();
  m_grid.TransferCurrentCell(TRUE);
  std::vector<CProductionRow> rows;
  if (!m_grid.SaveToHistory(rows)) return FALSE;
  if (const CPageCommit result = CommitProductionHistory(*m_pCase, rows); !result.committed) {
    return vorn::shell::ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}
