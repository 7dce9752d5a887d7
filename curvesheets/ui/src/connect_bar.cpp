#include <filesystem>

#include "controls/zeb_grid.h"
#include "core/messages.h"
#include "curvesheets/sheet_tables.h"
#include "curvesheets/sheet_windows.h"
#include "engine/database_link.h"
#include "general/ui/about_box.h"
#include "text_table.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/icons.h"

namespace {

constexpr int kGrid = 1003;
constexpr int kDataPoolList = 1089;
constexpr int kAttachedList = 1088;
constexpr int kAboutButton = 101;
constexpr int kHelpButton = 1114;
constexpr UINT ID_APP_ABOUT = 57664;

CListBox* List(CWnd& bar, int id) { return static_cast<CListBox*>(bar.GetDlgItem(id)); }

// The name of the running program, without its folder.
std::string ProgramName() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).filename().string();
}

}  // namespace

BEGIN_MESSAGE_MAP(CConnectInfoDlgBar, CDialog)
  ON_BN_CLICKED(IDCANCEL, OnExit)
  ON_BN_CLICKED(kAboutButton, OnAbout)
  ON_BN_CLICKED(kHelpButton, OnHelp)
  ON_LBN_SELCHANGE(kDataPoolList, OnSelchangeDataPool)
  ON_LBN_SELCHANGE(kAttachedList, OnSelchangeAttached)
END_MESSAGE_MAP()

CConnectInfoDlgBar::CConnectInfoDlgBar(const SKELM_CNTL* control)
    : m_bConnected(control->bConnected),
      m_pDataPoolName(control->pDataPoolName),
      m_pFilterColumnDesc(control->pFilterColumnDesc),
      m_pPermDbs(control->pPermDbs),
      m_pLink(control->pLink) {}

CConnectInfoDlgBar::~CConnectInfoDlgBar() { m_records.Clean(); }

BOOL CConnectInfoDlgBar::CreateBar(CSkelmPPSheet* sheet, UINT nIDTemplate) {
  m_pSheet = sheet;
  return CreateChild(nIDTemplate, sheet);
}

void CConnectInfoDlgBar::Fill() {
  if (!m_bConnected) return;
  m_bGridReady = dynamic_cast<CZebGrid*>(GetDlgItem(kGrid)) != nullptr;
  RefreshGrid();
  ListNames(kDataPoolList);
  ListNames(kAttachedList);
  // About belongs to the family's maintenance program, and to a host that names the command
  // (string 101, the text of the about command the sheet offers where a window has a system
  // menu; here the button carries it).
  if (CWnd* about = GetDlgItem(kAboutButton)) {
    CString aboutText;
    aboutText.LoadString(101);
    const CString program = ProgramName().c_str();
    if (!aboutText.IsEmpty()) {
      about->SetWindowText(aboutText);
    } else if (AfxGetApp() && program.CompareNoCase("Skelm") != 0) {
      about->ShowWindow(SW_HIDE);
    }
  }
}

void CConnectInfoDlgBar::ListNames(int listId) {
  CListBox* list = List(*this, listId);
  if (!list) return;
  list->ResetContent();
  if (listId == kDataPoolList) {
    list->AddString(*m_pDataPoolName);
    return;
  }
  for (int i = 0; const CPermDbConnectInfo* db = m_pPermDbs->GetAt(i); ++i) list->AddString(db->GetDataSourceName());
}

void CConnectInfoDlgBar::RefreshGrid() {
  m_records.Clean();
  if (m_pLink) m_pLink->GetConnectionInfo(m_records);
  SortConnectionRecords(m_records);
  auto* grid = m_bGridReady ? dynamic_cast<CZebGrid*>(GetDlgItem(kGrid)) : nullptr;
  if (!grid) return;
  std::vector<std::vector<CString>> rows;
  for (int i = 0; i < m_records.GetSize(); ++i) {
    const CConnectionInfo* record = m_records.GetAt(i);
    CString count;
    count.Format("%d", record->m_nEntityCount);
    rows.push_back({record->m_strFilterName, count, record->m_strConnectDateTime});
  }
  ShowTextTable(*grid, {*m_pFilterColumnDesc + " Description", "Well Count", "Time Connected"}, rows, {60, 15, 25}, 25,
                true);
}

void CConnectInfoDlgBar::OnUpdate(long hint) {
  if (!m_bConnected || !m_hWnd) return;
  if (hint == kHintConnectionChanged) {
    RefreshGrid();
  } else if (hint == kHintCurveModified) {
    ListNames(kDataPoolList);
    RefreshGrid();
  } else if (hint == kHintPermanentDbsChanged) {
    ListNames(kAttachedList);
  }
}

void CConnectInfoDlgBar::OnExit() {
  if (m_pSheet) m_pSheet->ApplicationExit();
}

void CConnectInfoDlgBar::OnAbout() {
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd && app->m_pMainWnd != m_pSheet) {
    app->m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_ABOUT);
    return;
  }
  // Icon 2 is the host's.
  HICON icon = LoadIcon(AfxFindResourceHandle(2, RT_GROUP_ICON), MAKEINTRESOURCE(2));
  CZebAboutDlg::ZebAboutDlg("Skelmir Application", "2.0",
                            "Data Pool support\t(555) 010-0144\nDatabase administration\t(555) 010-0187", icon);
  if (icon) DestroyIcon(icon);
}

// The sheets come without a help book of their own.
void CConnectInfoDlgBar::OnHelp() { MessageBox("No help is installed for the data-control sheets.", "Help", MB_OK); }

void CConnectInfoDlgBar::OnSelchangeDataPool() {
  if (CListBox* list = List(*this, kDataPoolList)) list->SetCurSel(-1);
}

void CConnectInfoDlgBar::OnSelchangeAttached() {
  if (CListBox* list = List(*this, kAttachedList)) list->SetCurSel(-1);
}
