#include "grid/gxparam.h"
#include "grid/gxstyle.h"

namespace {
const CString kEmpty;

template <class T>
void ApplyOne(const std::optional<T>& from, std::optional<T>& to, GXModifyType mode) {
  if (!from) return;
  if (mode == gxApplyNew && to) return;
  to = from;
}
}  // namespace

CGXStyle& CGXStyle::SetUserAttribute(WORD id, const CString& value) {
  m_user[id] = value;
  return *this;
}

const CString& CGXStyle::GetChoiceList() const { return m_choices ? *m_choices : kEmpty; }
const CString& CGXStyle::GetValue() const { return m_value ? *m_value : kEmpty; }

CString CGXStyle::GetUserAttribute(WORD id) const {
  auto it = m_user.find(id);
  return it == m_user.end() ? CString() : it->second;
}

void CGXStyle::ApplyTo(CGXStyle& target, GXModifyType mode) const {
  ApplyOne(m_enabled, target.m_enabled, mode);
  ApplyOne(m_readOnly, target.m_readOnly, mode);
  ApplyOne(m_hAlign, target.m_hAlign, mode);
  ApplyOne(m_textColour, target.m_textColour, mode);
  ApplyOne(m_interior, target.m_interior, mode);
  ApplyOne(m_bold, target.m_bold, mode);
  ApplyOne(m_frame3d, target.m_frame3d, mode);
  ApplyOne(m_control, target.m_control, mode);
  ApplyOne(m_choices, target.m_choices, mode);
  ApplyOne(m_value, target.m_value, mode);
  ApplyOne(m_baseStyle, target.m_baseStyle, mode);
  for (const auto& [id, value] : m_user)
    if (mode != gxApplyNew || !target.m_user.count(id)) target.m_user[id] = value;
}

CGXStyle CGXStyle::WithoutValue() const {
  CGXStyle copy = *this;
  copy.m_value.reset();
  return copy;
}

WORD CGXStylesMap::RegisterStyle(const CString& name, const CGXStyle& style) {
  WORD id = FindStyle(name);
  if (id == 0) id = m_nextId++;
  m_styles[id] = style;
  m_names[id] = name;
  return id;
}

const CGXStyle* CGXStylesMap::LookupStyle(WORD id) const {
  auto it = m_styles.find(id);
  return it == m_styles.end() ? nullptr : &it->second;
}

WORD CGXStylesMap::FindStyle(const CString& name) const {
  for (const auto& [id, known] : m_names)
    if (known == name) return id;
  return 0;
}
