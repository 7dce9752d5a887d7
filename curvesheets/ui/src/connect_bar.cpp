#include <filesystem>
#include <vector>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/window.h>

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
constexpr int kNotConnected = 1115;
constexpr int kConnectButton = 1116;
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
  ON_BN_CLICKED(kConnectButton, OnConnect)
  ON_LBN_SELCHANGE(kDataPoolList, OnSelchangeDataPool)
  ON_LBN_SELCHANGE(kAttachedList, OnSelchangeAttached)
END_MESSAGE_MAP()

CConnectInfoDlgBar::CConnectInfoDlgBar(const SKELM_CNTL* control) : m_Control(*control) {}

CConnectInfoDlgBar::~CConnectInfoDlgBar() { m_records.Clean(); }

BOOL CConnectInfoDlgBar::CreateBar(CSkelmPPSheet* sheet, UINT nIDTemplate) {
  m_pSheet = sheet;
  return CreateChild(nIDTemplate, sheet);
}

void CConnectInfoDlgBar::Fill() {
  m_bGridReady = dynamic_cast<CZebGrid*>(GetDlgItem(kGrid)) != nullptr;
  ShowState();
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

void CConnectInfoDlgBar::ShowState() {
  const bool connected = m_Control.bConnected;
  if (CWnd* why = GetDlgItem(kNotConnected)) {
    why->SetWindowText(connected ? CString() : "Not connected. " + m_Control.strConnectMessage);
    if (auto* text = dynamic_cast<wxStaticText*>(why->GetWxWindow())) text->Wrap(640);
    why->ShowWindow(connected ? SW_HIDE : SW_SHOW);
  }
  if (CWnd* connect = GetDlgItem(kConnectButton)) connect->ShowWindow(connected ? SW_HIDE : SW_SHOW);
  if (connected) {
    RefreshGrid();
    ListNames(kDataPoolList);
    ListNames(kAttachedList);
  } else {
    // Nothing of a link that is not connected is listed.
    m_records.Clean();
    for (int id : {kDataPoolList, kAttachedList}) {
      if (CListBox* list = List(*this, id)) list->ResetContent();
    }
    if (auto* grid = m_bGridReady ? dynamic_cast<CZebGrid*>(GetDlgItem(kGrid)) : nullptr) {
      ShowTextTable(*grid, {*m_Control.pFilterColumnDesc + " Description", "Well Count", "Time Connected"}, {},
                    {60, 15, 25}, 25, true);
    }
  }
  if (wxWindow* bar = GetWxWindow()) {
    bar->Layout();
    if (wxWindow* sheet = bar->GetParent(); sheet && sheet->GetSizer()) sheet->GetSizer()->Fit(sheet);
  }
}

void CConnectInfoDlgBar::OnConnect() {
  if (!m_Control.pLink) return;
  ConnectSheetControl(*m_Control.pLink, m_Control);
  ShowState();
  if (m_Control.bConnected && m_pSheet) m_pSheet->UpdateAllPages(nullptr, kHintConnectionChanged, nullptr);
}

void CConnectInfoDlgBar::ListNames(int listId) {
  CListBox* list = List(*this, listId);
  if (!list) return;
  list->ResetContent();
  std::vector<CString> names;
  if (listId == kDataPoolList) {
    names.push_back(m_Control.strDataPoolDisplayName.IsEmpty() ? *m_Control.pDataPoolName : m_Control.strDataPoolDisplayName);
  } else {
    for (int i = 0; const CPermDbConnectInfo* db = m_Control.pPermDbs->GetAt(i); ++i) names.push_back(db->GetDisplayName());
  }
  // A database's folder is often longer than the list is wide: its tip shows every name whole.
  CString tip;
  for (const CString& name : names) {
    list->AddString(name);
    tip += (tip.IsEmpty() ? "" : "\n") + name;
  }
  if (wxWindow* window = list->GetWxWindow()) window->SetToolTip(wxString::FromUTF8(tip.str()));
}

void CConnectInfoDlgBar::RefreshGrid() {
  m_records.Clean();
  if (m_Control.pLink) m_Control.pLink->GetConnectionInfo(m_records);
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
  ShowTextTable(*grid, {*m_Control.pFilterColumnDesc + " Description", "Well Count", "Time Connected"}, rows,
                {60, 15, 25}, 25, true);
}

void CConnectInfoDlgBar::OnUpdate(long hint) {
  if (!m_Control.bConnected || !m_hWnd) return;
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
