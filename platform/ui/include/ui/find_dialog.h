#pragma once
// The modeless find dialog (find only). Each Find Next and its closing reach the owner as the
// registered message FINDMSGSTRING, whose lParam GetNotifier turns back into the dialog:
//
//   static const UINT WM_FINDREPLACE = RegisterWindowMessage(FINDMSGSTRING);
//   ON_REGISTERED_MESSAGE(WM_FINDREPLACE, OnFindReplace)
//
// The dialog is made with new and deletes itself once its window is gone; it tells its owner
// only while the owner's window exists.
#include "ui/dialog.h"
#include "ui/find_flags.h"

inline constexpr const char* FINDMSGSTRING = "commdlg_FindReplace";

// The number of a message known by name: the same for every caller, from 0xC000 up.
UINT RegisterWindowMessage(LPCTSTR lpString);
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) ON_MESSAGE(nMessageVariable, memberFxn)

constexpr DWORD FR_FINDNEXT = 0x00000008;
constexpr DWORD FR_DIALOGTERM = 0x00000040;
constexpr DWORD FR_NOUPDOWN = 0x00000400;
constexpr DWORD FR_NOMATCHCASE = 0x00000800;
constexpr DWORD FR_NOWHOLEWORD = 0x00001000;
constexpr DWORD FR_HIDEUPDOWN = 0x00004000;
constexpr DWORD FR_HIDEMATCHCASE = 0x00008000;
constexpr DWORD FR_HIDEWHOLEWORD = 0x00010000;

struct FINDREPLACE {
  DWORD lStructSize;
  HWND hwndOwner;
  DWORD Flags;
  LPCSTR lpstrFindWhat;
  LPARAM lCustData;  // the dialog object
};

class CFindReplaceDialog : public CDialog {
  DECLARE_DYNAMIC(CFindReplaceDialog)

 public:
  enum { IDD = 1540 };
  CFindReplaceDialog();

  // Only the find dialog exists (bFindDialogOnly TRUE); dwFlags give the check boxes, the
  // direction and what to hide or disable.
  BOOL Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith = nullptr, DWORD dwFlags = FR_DOWN,
              CWnd* pParentWnd = nullptr);
  static CFindReplaceDialog* GetNotifier(LPARAM lParam);

  CString GetFindString() const { return m_strFindWhat; }
  BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
  BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
  BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
  BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
  BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

  FINDREPLACE m_fr{};

 protected:
  wxWindow* CreateDialogWindow(wxWindow* parent, CString& error) override;
  BOOL OnInitDialog() override;
  // Find Next.
  void OnOK() override;
  void OnCancel() override;
  void OnChangeText();
  void OnClose();
  void PostNcDestroy() override;

 private:
  void Notify();

  CString m_strFindWhat;
  DECLARE_MESSAGE_MAP()
};

// The module of the window layer's own templates.
HINSTANCE AfxGetLayerResources();
