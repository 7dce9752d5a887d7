// The print view's options command: the Preview Options dialog over the view's settings.
#include "core/profile.h"
#include "core/resources.h"
#include "printview/preview_dialog.h"
#include "printview/print_view.h"

int CPrintView::OnPrintPreviewOptions(int listMode) {
  const int placement = m_nPlacement;
  const int chosen = GetSelViewListSize();
  const double margins[] = {m_dMarginLeft, m_dMarginTop, m_dMarginRight, m_dMarginBottom};
  if (m_nViewListType == 0) BuildViewList(m_pViewList);

  CResourceModuleScope resources(FindResourceModule("zandur32"));
  CPreviewDialog dialog(this, nullptr);
  // The settings are the application profile's "PreviewSettings".
  dialog.m_strIniFile = GetApplicationProfilePath();
  dialog.m_nListMode = listMode;
  dialog.m_nPlacement = m_nPlacement;
  dialog.m_bHeader = m_bHeader;
  dialog.m_bFooter = m_bFooter;
  dialog.m_strHeader = m_strHeader;
  dialog.m_strFooter = m_strFooter;
  dialog.m_bBorder = m_bGraphBorder;
  dialog.m_dLeft = m_dMarginLeft;
  dialog.m_dTop = m_dMarginTop;
  dialog.m_dRight = m_dMarginRight;
  dialog.m_dBottom = m_dMarginBottom;
  dialog.m_strFontName = m_strFontFace;
  dialog.m_strSize.Format("%d", m_nPointSize);
  dialog.m_strStyle = m_strFontStyle;
  if (dialog.DoModal() != IDOK) return 2;

  m_nPlacement = dialog.m_nPlacement;
  m_bHeader = dialog.m_bHeader;
  m_bFooter = dialog.m_bFooter;
  m_strHeader = dialog.m_strHeader;
  m_strFooter = dialog.m_strFooter;
  m_bGraphBorder = dialog.m_bBorder;
  SetPrintMargins(dialog.m_dLeft, dialog.m_dTop, dialog.m_dRight, dialog.m_dBottom);
  m_strFontFace = dialog.m_strFontName;
  m_strFontStyle = dialog.m_strStyle;
  const bool marginsChanged = margins[0] != m_dMarginLeft || margins[1] != m_dMarginTop ||
                              margins[2] != m_dMarginRight || margins[3] != m_dMarginBottom;
  const bool layoutChanged = placement != m_nPlacement || chosen != GetSelViewListSize() || marginsChanged ||
                             dialog.m_bFontChanged;
  if (layoutChanged && m_nPlacement != 3) DeleteSelRectTrackerArray();
  return 1;
}
