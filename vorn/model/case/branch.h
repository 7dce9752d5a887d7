#pragma once
// CBranch: one line of the project outline, a persistent description of a tree item (text,
// images, item data, parent) that also remembers the tree item it is shown as and whether that
// item was expanded. Only the expanded state is saved; the rest comes from fixed tables.
//
// Item data is a 32-bit value, never a pointer: a case's root branch carries the case's id
// (CVornCase::GetCaseId), checked against the living cases when it is read back.
#include "archive/object_ex.h"
#include "core/cstring.h"
#include "model/case/outline_types.h"

class CArchiveEx;
class CVornCase;

class CBranch : public CObjectEx {
  DECLARE_DYNCREATE(CBranch)
 public:
  // Image indexes are bitmap ids less this first bitmap of the outline's image list.
  static constexpr int kFirstImageId = 163;
  // A text id whose text is not loaded: the item shows its case's name.
  static constexpr UINT kCaseNameTextId = 2010;

  // A branch to read from a file: no parent, not shown, collapsed.
  CBranch();
  CBranch(UINT textId, DWORD itemData, int imageId, int selectedImageId, CBranch* parent);

  // Re-applies a row of a fixed table (after loading): text, parent item, item data (not for a
  // root row, parentRow -1), images; the branch is then not shown.
  void Set(int parentRow, UINT textId, DWORD itemData, int imageId, int selectedImageId);

  const CString& GetText() const { return m_csText; }
  DWORD GetItemData() const { return m_dwItemData; }
  void SetItemData(DWORD data) { m_dwItemData = data; }
  int GetImage() const { return m_nImage; }
  int GetSelectedImage() const { return m_nSelectedImage; }
  CBranch* GetParent() const { return m_pParent; }
  void SetParent(CBranch* parent) { m_pParent = parent; }
  UINT GetState() const { return m_nState; }
  void SetState(UINT state) { m_nState = state & kOutlineExpanded; }
  BOOL IsExpanded() const { return (m_nState & kOutlineExpanded) != 0; }

  // The tree item while shown, else kOutlineNoItem.
  HOUTLINEITEM GetTreeItem() const { return m_hItem; }
  void SetTreeItem(HOUTLINEITEM item) { m_hItem = item; }
  BOOL IsShown() const { return m_hItem != kOutlineNoItem; }
  void ResetShown() { m_hItem = kOutlineNoItem; }

  // The record the outline view inserts: below the parent's tree item, or for a root below the
  // project's root item; the text is the case's name where the branch has none.
  COutlineInsertRecord GetInsertStruct() const;
  // A cell of the report list: column 0 the parent's text, other columns the owning case's
  // name, or "ERROR:  No Case Name" when that case is gone.
  COutlineListItem GetListItem(int row, int column) const;
  // The case whose root branch is above this one, or null.
  CVornCase* GetOwningCase() const;

  // The key "State". A damaged line costs the archive's message and nothing more: the branch
  // keeps its state and the file goes on with the next item. The end of the file, or a line
  // that is no text, fails the load as any other reader's failure does.
  void Serialize(CArchiveEx& archive) override;

 private:
  void ApplyRow(UINT textId, int imageId, int selectedImageId);

  CString m_csText;
  DWORD m_dwItemData = 0;
  int m_nImage = 0;
  int m_nSelectedImage = 0;
  UINT m_nState = 0;
  HOUTLINEITEM m_hItem = kOutlineNoItem;
  CBranch* m_pParent = nullptr;
};

// The branches of a project or a case, owned.
class CBranchArray : public CObExArray {
 public:
  // The branch at i, or null past the end.
  CBranch* GetAt(int i) const;
  CBranch* FindByTreeItem(HOUTLINEITEM item) const;
  CBranch* FindByItemData(DWORD value) const;

  // The section "CBranch Array" of "State" lines; a damaged count changes nothing.
  using CObExArray::Serialize;
  void Serialize(CArchiveEx& archive);
};
