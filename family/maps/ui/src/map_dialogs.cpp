#include "maps/map_dialogs.h"

#include "core/messages.h"
#include "core/resources.h"
#include "ui/controls.h"

namespace vorn::maps {

namespace {

// The dialogs are the library's own templates.
INT_PTR RunOwnDialog(CDialog& dialog) {
  CResourceModuleScope scope(FindResourceModule("gantor32"));
  return dialog.CDialog::DoModal();
}

CListBox* List(CDialog& dialog, int id) { return dynamic_cast<CListBox*>(dialog.GetDlgItem(id)); }

}  // namespace

CMapAttributesDlg::CMapAttributesDlg(const CMapAttributes& attributes, CWnd* parent)
    : CDialog(IDD, parent), m_attributes(attributes) {}

INT_PTR CMapAttributesDlg::DoModal() { return RunOwnDialog(*this); }

BOOL CMapAttributesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckDlgButton(kShowNames, m_attributes.showNames ? 1 : 0);
  SetDlgItemInt(kSymbolSize, static_cast<UINT>(m_attributes.symbolSize));
  CheckRadioButton(kSurface, kBottomHole, m_attributes.position == EMapPosition::kSurface ? kSurface : kBottomHole);
  return TRUE;
}

void CMapAttributesDlg::OnOK() {
  BOOL read = FALSE;
  const int size = static_cast<int>(GetDlgItemInt(kSymbolSize, &read, FALSE));
  if (!read || size < kMinSymbolSize || size > kMaxSymbolSize) {
    CString text;
    text.Format("Please enter a symbol size from %d to %d pixels.", kMinSymbolSize, kMaxSymbolSize);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_attributes.showNames = IsDlgButtonChecked(kShowNames) ? TRUE : FALSE;
  m_attributes.symbolSize = size;
  m_attributes.position =
      GetCheckedRadioButton(kSurface, kBottomHole) == kBottomHole ? EMapPosition::kBottomHole : EMapPosition::kSurface;
  CDialog::OnOK();
}

CCoordinateSelectionDlg::CCoordinateSelectionDlg(std::vector<CCoordinateChoice> choices, int chosen, CWnd* parent)
    : CDialog(IDD, parent), m_choices(std::move(choices)), m_nChosen(chosen) {}

INT_PTR CCoordinateSelectionDlg::DoModal() { return RunOwnDialog(*this); }

BOOL CCoordinateSelectionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CListBox* list = List(*this, kList)) {
    for (const CCoordinateChoice& choice : m_choices) list->AddString(choice.text);
    list->SetCurSel(m_nChosen);
  }
  return TRUE;
}

void CCoordinateSelectionDlg::OnOK() {
  CListBox* list = List(*this, kList);
  const int chosen = list ? list->GetCurSel() : -1;
  if (chosen >= 0) m_nChosen = chosen;
  CDialog::OnOK();
}

CSelectedWellsDlg::CSelectedWellsDlg(std::vector<CString> names, CWnd* parent)
    : CDialog(IDD, parent), m_names(std::move(names)) {}

INT_PTR CSelectedWellsDlg::DoModal() { return RunOwnDialog(*this); }

BOOL CSelectedWellsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CListBox* list = List(*this, kList)) {
    for (const CString& name : m_names) list->AddString(name);
  }
  CString count;
  count.Format("Selected wells: %d", static_cast<int>(m_names.size()));
  SetDlgItemText(kCount, count);
  return TRUE;
}

}  // namespace vorn::maps
