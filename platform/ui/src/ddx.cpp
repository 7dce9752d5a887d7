// Dialog data exchange and validation.
#include "ui/ddx.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "core/exceptions.h"
#include "core/messages.h"
#include "message_context.h"
#include "ui/wnd.h"

namespace {

void Trace(const char* text, int id) { std::fprintf(stderr, "[ui] %s %d\n", text, id); }

// The framework's own messages for entries it cannot take.
constexpr const char* kEnterInteger = "Please enter an integer.";
constexpr const char* kEnterPositiveInteger = "Please enter a positive integer.";
constexpr const char* kEnterNumber = "Please enter a number.";

[[noreturn]] void FailWith(CDataExchange* pDX, const char* message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  pDX->Fail();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks around it.
std::string_view Trimmed(const CString& text) {
  std::string_view view(text.GetString(), static_cast<size_t>(text.GetLength()));
  while (!view.empty() && IsBlank(view.front())) view.remove_prefix(1);
  while (!view.empty() && IsBlank(view.back())) view.remove_suffix(1);
  return view;
}

template <class T>
bool ParseInteger(const CString& text, T& value) {
  std::string_view view = Trimmed(text);
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  if (view.empty()) return false;
  T parsed{};
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), parsed);
  if (error != std::errc() || end != view.data() + view.size()) return false;
  value = parsed;
  return true;
}

bool ParseReal(const CString& text, double& value) {
  std::string_view view = Trimmed(text);
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  if (view.empty()) return false;
  double parsed = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), parsed);
  if (error != std::errc() || end != view.data() + view.size()) return false;
  value = parsed;
  return true;
}

CString RealText(double value, int digits) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return error == std::errc() ? CString(buffer, static_cast<int>(end - buffer)) : CString();
}

// Sets the text only when it differs, so an unchanged field does not report a change.
void SetText(CWnd* control, const CString& text) {
  CString current;
  control->GetWindowText(current);
  if (current != text) control->SetWindowText(text);
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, const char* message) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    if (!ParseInteger(text, value)) FailWith(pDX, message);
  } else {
    SetText(control, CString(std::to_string(value)));
  }
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    double parsed = 0;
    if (!ParseReal(text, parsed)) FailWith(pDX, kEnterNumber);
    value = static_cast<T>(parsed);
  } else {
    SetText(control, RealText(static_cast<double>(value), digits));
  }
}

template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* kind) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString message;
  if constexpr (std::is_floating_point_v<T>) {
    message = CString("Please enter a number between ") + RealText(minVal, 15) + " and " + RealText(maxVal, 15) + ".";
  } else {
    message = CString("Please enter ") + kind + " between " + CString(std::to_string(minVal)) + " and " +
              CString(std::to_string(maxVal)) + ".";
  }
  FailWith(pDX, message);
}

bool IsRadio(CWnd* control) { return (control->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0; }

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
  CWnd* control = m_pDlgWnd->m_hWnd ? m_pDlgWnd->GetDlgItem(nIDC) : m_pDlgWnd->WindowlessControl(nIDC);
  if (!control) {
    Trace(m_pDlgWnd->m_hWnd ? "no control with id" : "no control object bound to id", nIDC);
    Fail();
  }
  m_idLastControl = static_cast<UINT>(nIDC);
  m_bEditLastControl = FALSE;
  return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) {
  CWnd* control = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl != 0 && m_pDlgWnd->m_hWnd) {
    if (CWnd* control = m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl))) {
      control->SetFocus();
      if (m_bEditLastControl) control->SendMessage(EM_SETSEL, 0, -1);
    }
  }
  AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  // The dialog does not hear its controls' notifications while it fills them.
  vorn::ui::CNotifyLockout lockout(m_hWnd ? m_hWnd : vorn::ui::LockoutWindow());
  CDataExchange exchange(this, bSaveAndValidate);
  try {
    DoDataExchange(&exchange);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CWnd* CWnd::WindowlessControl(int nID) const {
  const auto found = m_windowlessControls.find(nID);
  return found == m_windowlessControls.end() ? nullptr : found->second;
}

void CWnd::BindWindowlessControl(int nID, CWnd* pControl) {
  m_windowlessControls[nID] = pControl;
  if (pControl && !pControl->m_hWnd) pControl->SetDlgCtrlID(nID);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  CWnd* dialog = pDX->m_pDlgWnd;
  if (!dialog->m_hWnd) {
    dialog->BindWindowlessControl(nIDC, &rControl);
    return;
  }
  if (rControl.m_hWnd) return;
  if (!rControl.SubclassDlgItem(static_cast<UINT>(nIDC), dialog)) {
    Trace("cannot attach an object to control", nIDC);
    pDX->Fail();
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) control->GetWindowText(value);
  else SetText(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value, kEnterInteger); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value, kEnterPositiveInteger); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value, kEnterInteger); }
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value) {
  ExchangeInteger(pDX, nIDC, value, kEnterPositiveInteger);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeInteger(pDX, nIDC, value, kEnterInteger); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
  ExchangeInteger(pDX, nIDC, value, "Please enter an integer between 0 and 255.");
}
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, 15); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, 6); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(control->SendMessage(BM_GETCHECK));
  } else {
    if (value < 0 || value > 2) value = 0;
    control->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value));
  }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (!control->m_hWnd) {
    // Without windows the group's first button keeps the group's index.
    if (pDX->m_bSaveAndValidate) value = control->Kept().curSel;
    else control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(value));
    return;
  }
  if (pDX->m_bSaveAndValidate) value = -1;
  int button = 0;
  for (CWnd* member = control; member;) {
    if (IsRadio(member)) {
      if (pDX->m_bSaveAndValidate) {
        if (member->SendMessage(BM_GETCHECK)) value = button;
      } else {
        member->SendMessage(BM_SETCHECK, button == value ? 1 : 0);
      }
      ++button;
    }
    member = member->GetWindow(GW_HWNDNEXT);
    if (member && (member->GetStyle() & WS_GROUP)) break;
  }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) index = static_cast<int>(control->SendMessage(CB_GETCURSEL));
  else control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    control->GetWindowText(value);
  } else if (control->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
    control->SetWindowText(value);
  }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    control->GetWindowText(value);
    return;
  }
  const auto found = control->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(value.GetString()));
  if (found == CB_ERR) control->SetWindowText(value);
  else control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(found));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) index = static_cast<int>(control->SendMessage(LB_GETCURSEL));
  else control->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    const auto selected = static_cast<WPARAM>(control->SendMessage(LB_GETCURSEL));
    const auto length = static_cast<int>(control->SendMessage(LB_GETTEXTLEN, selected));
    value.Empty();
    if (length > 0) {
      std::string text(static_cast<size_t>(length) + 1, '\0');
      const auto copied = static_cast<int>(control->SendMessage(LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text.data())));
      value = CString(text.data(), copied > 0 ? copied : 0);
    }
  } else if (control->SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(value.GetString())) == LB_ERR) {
    control->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(-1));
  }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (!pDX->m_bSaveAndValidate) {
    if (pDX->m_bEditLastControl && pDX->m_idLastControl && pDX->m_pDlgWnd->m_hWnd) {
      pDX->m_pDlgWnd->SendDlgItemMessage(static_cast<int>(pDX->m_idLastControl), EM_LIMITTEXT,
                                         static_cast<WPARAM>(nChars));
    }
    return;
  }
  if (value.GetLength() > nChars) {
    FailWith(pDX, CString("Please enter no more than ") + CString(std::to_string(nChars)) + " characters.");
  }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "an integer");
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "a positive integer");
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "an integer");
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "a positive integer");
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "an integer");
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
  CheckRange(pDX, static_cast<int>(value), static_cast<int>(minVal), static_cast<int>(maxVal), "an integer");
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "a number");
}
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  CheckRange(pDX, static_cast<double>(value), static_cast<double>(minVal), static_cast<double>(maxVal), "a number");
}
