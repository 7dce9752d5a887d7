// Serialisable objects and the self-archiving array of them.
#include "archive/object_ex.h"

#include <memory>
#include <vector>

#include "archive/archive_ex.h"
#include "core/exceptions.h"

IMPLEMENT_DYNCREATE(CObjectEx, CObject)
IMPLEMENT_DYNCREATE(CObExArray, CObArray)

void CObjectEx::Serialize(CArchiveEx&) {}

CObExArray::~CObExArray() { Clean(); }

void CObExArray::Clean() {
  // Emptied first and deleted after, in index order: no destructor sees itself in the array,
  // and a long array is not shifted once per element.
  std::vector<CObject*> elements(GetData(), GetData() + GetSize());
  RemoveAll();
  FreeExtra();
  for (CObject* element : elements) delete element;
}

CObjectEx* CObExArray::GetAt(int index) const {
  if (index < 0) AfxThrowInvalidArgException();
  if (index >= GetSize()) return nullptr;
  return static_cast<CObjectEx*>(CObArray::GetAt(index));
}

namespace {

CString ArraySectionName(const CRuntimeClass* elementClass) {
  if (!elementClass) AfxThrowInvalidArgException();
  CString name;
  name.Format("%s Array", elementClass->m_lpszClassName);
  return name;
}

CObjectEx* NewElement(const CRuntimeClass* elementClass) {
  if (!elementClass->IsDerivedFrom(RUNTIME_CLASS(CObjectEx))) AfxThrowInvalidArgException();
  CObject* created = elementClass->CreateObject();
  if (!created) AfxThrowMemoryException();
  return static_cast<CObjectEx*>(created);
}

// A count is refused when it is negative or larger than the lines left in the file (each
// element takes at least one line), so a damaged file cannot make the load allocate without
// limit.
bool PlausibleCount(const CArchiveEx& archive, int count) {
  if (count < 0) return false;
  const long long linesLeft = archive.LinesLeftBound();
  return linesLeft < 0 || count <= linesLeft;
}

}  // namespace

void CObExArray::Serialize(CArchiveEx& archive, const CRuntimeClass* elementClass) {
  const CString section = ArraySectionName(elementClass);
  if (archive.IsStoring()) {
    // An empty slot has no record to write, and a count it spoke for would shift every
    // later line of the file: refuse it before anything is written.
    for (int i = 0; i < GetSize(); ++i) {
      if (!GetAt(i)) AfxThrowInvalidArgException();
    }
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(section);
    archive.Write(GetSize(), lpszSIZE);
    for (int i = 0; i < GetSize(); ++i) GetAt(i)->Serialize(archive);
    return;
  }

  CString openingLine;
  archive.Read(openingLine, nullptr);
  if (!archive.GoToSection(section)) return;
  int count = 0;
  if (!archive.Read(count, lpszSIZE)) return;
  if (!PlausibleCount(archive, count)) {
    archive.HandleCountError(lpszSIZE);
    return;
  }
  // Grown one element at a time: the count only says how many to expect.
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<CObjectEx> element(NewElement(elementClass));
    Add(element.get());
    // Owned by the array from here on, also when its own lines fail to load.
    element.release()->Serialize(archive);
  }
}
