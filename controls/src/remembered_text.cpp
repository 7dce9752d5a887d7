#include "controls/remembered_text.h"

#include <algorithm>
#include <cstring>

void CRememberedText::Set(const CString& text) {
  m_text = text;
  if (m_window) m_window->SetText(m_text);
}

CString CRememberedText::Refresh() {
  Capture();
  return m_text;
}

void CRememberedText::Get(CString& text) const { text = m_window ? m_window->GetText() : m_text; }

int CRememberedText::Get(char* buffer, int size) {
  Capture();
  if (!buffer || size < 1) return 0;
  const int length = std::min(m_text.GetLength(), size - 1);
  std::memcpy(buffer, m_text.GetString(), static_cast<std::size_t>(length));
  buffer[length] = '\0';
  return length;
}

void CRememberedText::Capture() {
  if (m_window) m_text = m_window->GetText();
}

void CRememberedText::Show() {
  if (m_window) m_window->SetText(m_text);
}
