#pragma once
// The page setup dialog: the paper (a list of the usual sizes), its orientation and, unless
// disabled, the margins, all in thousandths of an inch (shown as inches). ptPaperSize is the
// paper as it lies: wider than high in landscape.
#include "ui/dialog.h"

constexpr DWORD PSD_MINMARGINS = 0x00000001;
constexpr DWORD PSD_MARGINS = 0x00000002;
constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x00000004;
constexpr DWORD PSD_DISABLEMARGINS = 0x00000010;

struct PAGESETUPDLG {
  DWORD lStructSize;
  HWND hwndOwner;
  DWORD Flags;
  POINT ptPaperSize;
  RECT rtMinMargin;
  RECT rtMargin;
};

class CPageSetupDialog : public CDialog {
  DECLARE_DYNAMIC(CPageSetupDialog)

 public:
  enum { IDD = 1546 };
  explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES, CWnd* pParentWnd = nullptr);

  CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
  void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;

  PAGESETUPDLG m_psd{};

 protected:
  wxWindow* CreateDialogWindow(wxWindow* parent, CString& error) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};
