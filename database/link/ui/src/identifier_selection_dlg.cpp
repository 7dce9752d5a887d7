#include "link/identifier_selection_dlg.h"

#include "engine/link_values.h"
#include "selection_lists.h"
#include "ui/msgmap.h"

BEGIN_MESSAGE_MAP(CIdentifierSelectionDlg, CDialog)
  ON_BN_CLICKED(101, OnSelectAll)
  ON_BN_CLICKED(1005, OnDeselectAll)
  ON_BN_CLICKED(1012, OnFirstID)
  ON_BN_CLICKED(1014, OnSecondID)
  ON_BN_CLICKED(1015, OnThirdID)
  ON_BN_CLICKED(1016, OnSelectionCriteria)
  ON_BN_CLICKED(1006, OnOpenGroupFile)
  ON_BN_CLICKED(1017, OnSaveGroupFile)
END_MESSAGE_MAP()

void CIdentifierSelectionDlg::InitSortButtons() {
  CheckRadioButton(1012, 1015, 1012);
  ShowHintInBlue(*this, 1053);
  const CIdentifierDescription* d = m_pIdentifierDescription;
  if (CWnd* second = GetDlgItem(1014)) second->EnableWindow(d && !d->m_strSecondPart.IsEmpty());
  if (CWnd* third = GetDlgItem(1015)) third->EnableWindow(d && !d->m_strThirdPart.IsEmpty());
}
