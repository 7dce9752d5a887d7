#pragma once
// CControl: what the typed edits, combo boxes, buttons and list boxes share: the name their
// messages carry and the two switches of their checks.
#include "core/cstring.h"

class CControl {
 public:
  CControl() = default;
  CControl(const CControl& other) = default;
  CControl& operator=(const CControl& other) = default;
  ~CControl() = default;

  // The caption of the control's message boxes and the first words of its range message.
  // (The form without an argument, which takes the label before the control, belongs to the
  // window classes.)
  void SetControlName(const char* name) { m_strControlName = name; }
  void SetControlName(const CString& name) { m_strControlName = name; }
  // With 0, failed checks are silent.
  void SetDisplayErrMsg(int show) { m_bDisplayErrMsg = show; }
  // With 0, typed characters are not checked one by one (Delete and paste still are).
  void SetDynamicErrChecking(int check) { m_bDynamicErrChecking = check; }

  const CString& GetControlName() const { return m_strControlName; }
  int GetDisplayErrMsg() const { return m_bDisplayErrMsg; }
  int GetDynamicErrChecking() const { return m_bDynamicErrChecking; }

 protected:
  CString m_strControlName;
  int m_bDisplayErrMsg = 1;
  int m_bDynamicErrChecking = 1;
};
