#pragma once
// The cell style of the grid kit: every attribute is optional, and a style written over a
// cell changes only the attributes it carries. The cell's value is kept by the data store;
// a style read from a cell carries it, and a style written with a value sets it.
#include <map>
#include <optional>

#include "core/cstring.h"
#include "core/wintypes.h"
#include "grid/gxrange.h"

// Cell controls the program uses.
constexpr WORD GX_IDS_CTRL_EDIT = 52500;
constexpr WORD GX_IDS_CTRL_PUSHBTN = 52514;
constexpr WORD GX_IDS_CTRL_CHECKBOX3D = 52523;
constexpr WORD GX_IDS_CTRL_CBS_DROPDOWNLIST = 52532;
constexpr WORD GX_IDS_CTRL_STATIC = 52501;

// User attributes the program uses: check-box values and the tool tip.
constexpr WORD GX_IDS_UA_CHECKBOX_CHECKED = 51019;
constexpr WORD GX_IDS_UA_CHECKBOX_UNCHECKED = 51020;
constexpr WORD GX_IDS_UA_TOOLTIPTEXT = 51022;

// Horizontal alignment as the program gives it: 0 left, 1 centre, 2 right.
constexpr int GX_HALIGN_LEFT = 0;
constexpr int GX_HALIGN_CENTER = 1;
constexpr int GX_HALIGN_RIGHT = 2;

class CGXStyle {
 public:
  CGXStyle& SetEnabled(BOOL enabled) { m_enabled = enabled != FALSE; return *this; }
  CGXStyle& SetReadOnly(BOOL readOnly) { m_readOnly = readOnly != FALSE; return *this; }
  CGXStyle& SetHorizontalAlignment(int alignment) { m_hAlign = alignment; return *this; }
  CGXStyle& SetTextColor(COLORREF colour) { m_textColour = colour; return *this; }
  CGXStyle& SetInterior(COLORREF colour) { m_interior = colour; return *this; }
  CGXStyle& SetBold(BOOL bold) { m_bold = bold != FALSE; return *this; }
  CGXStyle& SetDraw3dFrame(int frame) { m_frame3d = frame; return *this; }
  CGXStyle& SetControl(WORD control) { m_control = control; return *this; }
  CGXStyle& SetChoiceList(const CString& choices) { m_choices = choices; return *this; }
  CGXStyle& SetValue(const CString& value) { m_value = value; return *this; }
  CGXStyle& SetUserAttribute(WORD id, const CString& value);
  CGXStyle& SetBaseStyle(WORD id) { m_baseStyle = id; return *this; }

  BOOL GetIncludeEnabled() const { return m_enabled.has_value(); }
  BOOL GetEnabled() const { return m_enabled.value_or(true); }
  BOOL GetReadOnly() const { return m_readOnly.value_or(false); }
  int GetHorizontalAlignment() const { return m_hAlign.value_or(GX_HALIGN_LEFT); }
  COLORREF GetTextColor() const { return m_textColour.value_or(RGB(0, 0, 0)); }
  BOOL GetIncludeTextColor() const { return m_textColour.has_value(); }
  COLORREF GetInterior() const { return m_interior.value_or(RGB(255, 255, 255)); }
  BOOL GetIncludeInterior() const { return m_interior.has_value(); }
  BOOL GetBold() const { return m_bold.value_or(false); }
  int GetDraw3dFrame() const { return m_frame3d.value_or(0); }
  WORD GetControl() const { return m_control.value_or(GX_IDS_CTRL_EDIT); }
  const CString& GetChoiceList() const;
  BOOL GetIncludeValue() const { return m_value.has_value(); }
  const CString& GetValue() const;
  CString GetUserAttribute(WORD id) const;
  BOOL GetIncludeUserAttribute(WORD id) const { return m_user.count(id) != 0; }
  WORD GetBaseStyle() const { return m_baseStyle.value_or(0); }

  // Writes the attributes this style carries over `target` (override) or only those
  // `target` lacks (apply new).
  void ApplyTo(CGXStyle& target, GXModifyType mode) const;
  // A style without its value, for storing beside the data.
  CGXStyle WithoutValue() const;

  friend bool operator==(const CGXStyle&, const CGXStyle&) = default;

 private:
  std::optional<bool> m_enabled;
  std::optional<bool> m_readOnly;
  std::optional<int> m_hAlign;
  std::optional<COLORREF> m_textColour;
  std::optional<COLORREF> m_interior;
  std::optional<bool> m_bold;
  std::optional<int> m_frame3d;
  std::optional<WORD> m_control;
  std::optional<CString> m_choices;
  std::optional<CString> m_value;
  std::optional<WORD> m_baseStyle;
  std::map<WORD, CString> m_user;
};
