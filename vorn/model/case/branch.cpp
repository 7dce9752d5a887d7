// Outline branches: their tree-view records and their "State" key.
#include "model/case/branch.h"

#include <memory>
#include <vector>

#include "archive/archive_ex.h"
#include "controls/stringex.h"
#include "core/exceptions.h"
#include "model/common/section_reader.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CBranch, CObjectEx)

namespace {

constexpr const char* kStateKey = "State";
constexpr const char* kArraySection = "CBranch Array";

}  // namespace

CBranch::CBranch() = default;

CBranch::CBranch(UINT textId, DWORD itemData, int imageId, int selectedImageId, CBranch* parent)
    : m_dwItemData(itemData), m_pParent(parent) {
  ApplyRow(textId, imageId, selectedImageId);
}

void CBranch::ApplyRow(UINT textId, int imageId, int selectedImageId) {
  m_csText = textId == kCaseNameTextId ? CString() : CString(CStringEx::LoadStringS(textId));
  m_nImage = imageId - kFirstImageId;
  m_nSelectedImage = selectedImageId - kFirstImageId;
}

void CBranch::Set(int parentRow, UINT textId, DWORD itemData, int imageId, int selectedImageId) {
  ApplyRow(textId, imageId, selectedImageId);
  if (parentRow != -1) m_dwItemData = itemData;
  ResetShown();
}

COutlineInsertRecord CBranch::GetInsertStruct() const {
  COutlineInsertRecord record;
  if (m_pParent) {
    record.parent = m_pParent->IsShown() ? m_pParent->GetTreeItem() : kOutlineRoot;
  } else {
    const CVornDoc* doc = GetProjectDoc();
    const IProjectOutline* outline = doc ? doc->GetOutline() : nullptr;
    record.parent = outline ? outline->GetProjectRootItem() : kOutlineRoot;
  }
  record.insertAfter = kOutlineLast;
  record.mask = kOutlineItemMask;
  record.text = m_csText;
  if (record.text.IsEmpty()) {
    if (const CVornCase* c = CVornCase::FindById(m_dwItemData)) record.text = c->GetName();
  }
  record.image = m_nImage;
  record.selectedImage = m_nSelectedImage;
  record.itemData = m_dwItemData;
  return record;
}

CVornCase* CBranch::GetOwningCase() const {
  const CBranch* root = this;
  while (root->m_pParent) root = root->m_pParent;
  return CVornCase::FindById(root->m_dwItemData);
}

COutlineListItem CBranch::GetListItem(int row, int column) const {
  COutlineListItem item;
  item.row = row;
  item.column = column;
  if (column == 0) {
    item.text = m_pParent ? m_pParent->GetText() : m_csText;
    item.image = m_nImage;
    item.itemData = m_dwItemData;
    return item;
  }
  const CVornCase* owner = GetOwningCase();
  item.text = owner ? CString(owner->GetName()) : CString("ERROR:  No Case Name");
  return item;
}

void CBranch::Serialize(CArchiveEx& archive) {
  // A failed write is no damaged item: it fails the save, so that the old file stays.
  if (archive.IsStoring()) {
    archive.Write(static_cast<int>(m_nState), kStateKey);
    return;
  }
  const int errorsBefore = archive.GetErrorCount();
  int state = 0;
  try {
    if (archive.Read(state, kStateKey)) {
      SetState(static_cast<UINT>(state));
      return;
    }
  } catch (CArchiveException* e) {
    // The rest of the file is missing or is no text: that fails the section, on this message.
    if (!archive.CanSkipFailedLine()) throw;
    e->Delete();
  }
  if (!archive.CanSkipFailedLine()) return;
  // The archive has shown its message; the branch keeps the state it had, and the load goes
  // on as if nothing had failed.
  archive.ForgetErrorsSince(errorsBefore);
}

CBranch* CBranchArray::GetAt(int i) const {
  if (i < 0) return nullptr;
  return static_cast<CBranch*>(CObExArray::GetAt(i));
}

CBranch* CBranchArray::FindByTreeItem(HOUTLINEITEM item) const {
  if (item == kOutlineNoItem) return nullptr;
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetTreeItem() == item) return GetAt(i);
  }
  return nullptr;
}

CBranch* CBranchArray::FindByItemData(DWORD value) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetItemData() == value) return GetAt(i);
  }
  return nullptr;
}

void CBranchArray::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    CObExArray::Serialize(archive, RUNTIME_CLASS(CBranch));
    return;
  }
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.OpeningLine().Section(kArraySection).Count(count, lpszSIZE, 1);
  if (!reader.Ok()) return;
  // Each branch reads its own line and survives a bad one.
  std::vector<std::unique_ptr<CBranch>> branches;
  for (int i = 0; i < count; ++i) {
    branches.push_back(std::make_unique<CBranch>());
    branches.back()->Serialize(archive);
  }
  Clean();
  for (auto& branch : branches) Add(branch.release());
}
