// The report font: read from the profile, applied to all the text, chosen in the font dialog.
#include <cstring>

#include "general/report_view.h"
#include "general/report_view_settings.h"
#include "gdi/deviceinfo.h"
#include "rtf_report_ctrl.h"
#include "ui/font_dialog.h"

namespace {

int ScreenDpi() { return GdiScreenInfo().logPixelsY > 0 ? GdiScreenInfo().logPixelsY : 96; }

// The sizes the font command offers, in points.
constexpr int kSmallestPoints = 6;
constexpr int kLargestPoints = 12;

}  // namespace

void CReportView::InitLogFont() {
  m_lfReportFont = ReportFontFromProfile(ScreenDpi());
  m_nPrinterPointSize = PrinterFontPointsFromProfile();
  m_crTextColor = ReportTextColourFromProfile();
}

void CReportView::SetReportFont(const LOGFONT* font, BOOL save) {
  const int dpi = ScreenDpi();
  if (font) {
    m_lfReportFont = *font;
    m_nPrinterPointSize = MulDiv(-m_lfReportFont.lfHeight, 72, dpi);
    if (save) SaveReportFont(m_lfReportFont, m_nPrinterPointSize, m_nPrinterPointSize);
  }
  if (!m_pReportCtrl || !m_pReportCtrl->GetSafeHwnd()) return;
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_OFFSET | CFM_COLOR |
                  CFM_FACE | CFM_CHARSET;
  format.dwEffects = (m_lfReportFont.lfWeight >= 600 ? CFE_BOLD : 0) | (m_lfReportFont.lfItalic ? CFE_ITALIC : 0) |
                     (m_lfReportFont.lfUnderline ? CFE_UNDERLINE : 0) | (m_lfReportFont.lfStrikeOut ? CFE_STRIKEOUT : 0);
  format.yHeight = MulDiv(-m_lfReportFont.lfHeight, 72, dpi) * 20;
  format.yOffset = 0;
  format.crTextColor = m_crTextColor;
  format.bCharSet = m_lfReportFont.lfCharSet;
  format.bPitchAndFamily = m_lfReportFont.lfPitchAndFamily;
  std::memcpy(format.szFaceName, m_lfReportFont.lfFaceName, sizeof format.szFaceName);
  m_pReportCtrl->HideSelection(TRUE, FALSE);
  m_pReportCtrl->SetDefaultCharFormat(format);
  m_pReportCtrl->SetSel(0, 0);
  m_pReportCtrl->HideSelection(FALSE, FALSE);
  m_pReportCtrl->EmptyUndoBuffer();
  m_pReportCtrl->SetModify(FALSE);
}

void CReportView::OnFileFont() {
  LOGFONT font = m_lfReportFont;
  CFontDialog dialog(&font,
                     CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE | CF_FIXEDPITCHONLY |
                         CF_FORCEFONTEXIST | CF_NOSCRIPTSEL,
                     nullptr, this);
  dialog.m_cf.nSizeMin = kSmallestPoints;
  dialog.m_cf.nSizeMax = kLargestPoints;
  dialog.m_cf.rgbColors = m_crTextColor;
  // The wait cursor comes once the choice is made: over the open dialog it would hide the pointer.
  if (dialog.DoModal() != IDOK) return;
  BeginWaitCursor();
  m_crTextColor = dialog.GetColor();
  SaveReportTextColour(m_crTextColor);
  dialog.GetCurrentFont(&font);
  SetReportFont(&font, TRUE);
  RenumberPages();
  EndWaitCursor();
}
