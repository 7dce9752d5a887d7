#pragma once
// The grid's parameter object: locks, switches and the styles map the program reaches.
#include <map>

#include "core/cstring.h"
#include "grid/gxstyle.h"

// Clipboard flags: 1 row titles and 2 column titles belong to whole-row / whole-column
// copies, 8 plain text, 16 the kit's own style format.
constexpr DWORD GX_DNDROWHEADER = 1;
constexpr DWORD GX_DNDCOLHEADER = 2;
constexpr DWORD GX_DNDTEXT = 8;
constexpr DWORD GX_DNDSTYLES = 16;
constexpr DWORD GX_DNDDEFAULT = 56;

// Cell activation: 1 a single click opens the editor, 8 it never does (a double click or typing does).
constexpr DWORD GX_CAFOCUS_CLICKINTEXT = 1;
constexpr DWORD GX_CAFOCUS_DBLCLICKONCELL = 8;

// Selection: 16 lets a drag with the button held select a block of cells.
constexpr DWORD GX_SELMULTIPLE = 16;

class CGXStylesMap {
 public:
  // Registers a named base style and returns its id (the same id for the same name).
  WORD RegisterStyle(const CString& name, const CGXStyle& style);
  const CGXStyle* LookupStyle(WORD id) const;
  WORD FindStyle(const CString& name) const;
  void AddUserAttribute(WORD id, const CString& name = CString()) { m_userAttributes[id] = name; }
  BOOL IsUserAttributeRegistered(WORD id) const { return m_userAttributes.count(id) != 0; }

 private:
  std::map<WORD, CGXStyle> m_styles;
  std::map<WORD, CString> m_names;
  std::map<WORD, CString> m_userAttributes;
  WORD m_nextId = 1;
};

class CGXGridParam {
 public:
  BOOL IsLockReadOnly() const { return m_lockReadOnly; }
  void SetLockReadOnly(BOOL lock) { m_lockReadOnly = lock; }
  BOOL IsLockUpdate() const { return m_lockUpdate; }
  BOOL SetLockUpdate(BOOL lock) { BOOL old = m_lockUpdate; m_lockUpdate = lock; return old; }
  DWORD GetActivateCellFlags() const { return m_activateFlags; }
  void SetActivateCellFlags(DWORD flags) { m_activateFlags = flags; }
  DWORD GetClipboardFlags() const { return m_clipboardFlags; }
  void SetClipboardFlags(DWORD flags) { m_clipboardFlags = flags; }
  void EnableMoveRows(BOOL enable) { m_moveRows = enable; }
  void EnableMoveCols(BOOL enable) { m_moveCols = enable; }
  BOOL IsEnableMoveRows() const { return m_moveRows; }
  BOOL IsEnableMoveCols() const { return m_moveCols; }
  BOOL GetModifiedFlag() const { return m_modified; }
  void SetModifiedFlag(BOOL modified) { m_modified = modified; }
  DWORD GetSelectionFlags() const { return m_selectionFlags; }
  void SetSelectionFlags(DWORD flags) { m_selectionFlags = flags; }
  BOOL GetEnableToolTips() const { return m_toolTips; }
  // Rows without a header text of their own show a number: row 1 shows `first`. Off by default.
  void SetNumberedRows(BOOL on, int first = 1) {
    m_numberedRows = on;
    m_firstRowNumber = first;
  }
  BOOL GetNumberedRows() const { return m_numberedRows; }
  int GetFirstRowNumber() const { return m_firstRowNumber; }
  void EnableToolTips(BOOL enable) { m_toolTips = enable; }

  CGXStylesMap& GetStylesMap() { return m_stylesMap; }
  // Applied under every cell, the title styles under the title cells.
  CGXStyle& GetStandardStyle() { return m_standard; }
  CGXStyle& GetRowHeaderStyle() { return m_rowHeader; }
  CGXStyle& GetColHeaderStyle() { return m_colHeader; }

 private:
  BOOL m_lockReadOnly = TRUE;
  BOOL m_lockUpdate = FALSE;
  DWORD m_activateFlags = GX_CAFOCUS_CLICKINTEXT;
  DWORD m_clipboardFlags = GX_DNDDEFAULT;
  BOOL m_moveRows = TRUE;
  BOOL m_moveCols = TRUE;
  BOOL m_modified = FALSE;
  BOOL m_numberedRows = FALSE;
  int m_firstRowNumber = 1;
  BOOL m_toolTips = FALSE;
  DWORD m_selectionFlags = GX_SELMULTIPLE;
  CGXStylesMap m_stylesMap;
  CGXStyle m_standard;
  CGXStyle m_rowHeader = CGXStyle().SetReadOnly(TRUE);
  CGXStyle m_colHeader = CGXStyle().SetReadOnly(TRUE);
};
