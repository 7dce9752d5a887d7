#include "general/ui/wait_cursor.h"

int CZebWaitCursor::SetCursor(LPCTSTR name) {
  if (!m_pWnd) return FALSE;
  RestoreCursor();
  m_bRestored = FALSE;
  m_lpszCursorName = name;
  m_hCursor = ::LoadCursor(m_hInstance, name);
  m_hPrevCursor = ::SetCursor(m_hCursor);
  return TRUE;
}

void CZebWaitCursor::RestoreCursor() {
  if (!m_bRestored) {
    m_bRestored = TRUE;
    ::SetCursor(m_hPrevCursor);
  }
  if (m_hInstance && m_hCursor) {
    ::DestroyCursor(m_hCursor);
    m_hCursor = nullptr;
    m_lpszCursorName = nullptr;
  }
}
