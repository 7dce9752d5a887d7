#include "curvesheets/perm_db_connect_info.h"

CPermDbConnectInfoArray& CPermDbConnectInfoArray::operator=(const CPermDbConnectInfoArray& other) {
  if (&other == this) return *this;
  Clean();
  for (int i = 0; const CPermDbConnectInfo* info = other.GetAt(i); ++i) Add(new CPermDbConnectInfo(*info));
  return *this;
}

CPermDbConnectInfo* CPermDbConnectInfoArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return static_cast<CPermDbConnectInfo*>(CObArray::GetAt(index));
}

void CPermDbConnectInfoArray::Clean() {
  for (int i = 0; CPermDbConnectInfo* info = GetAt(i); ++i) delete info;
  SetSize(0);
}

int CPermDbConnectInfoArray::Find(const CPermDbConnectInfo* info) const {
  for (int i = 0; const CPermDbConnectInfo* held = GetAt(i); ++i) {
    if (held == info) return i;
  }
  return -1;
}

BOOL CPermDbConnectInfoArray::FindAndRemove(const CPermDbConnectInfo* info) {
  const int index = Find(info);
  if (index < 0) return FALSE;
  RemoveAt(index);
  return TRUE;
}

void CPermDbConnectInfoArray::FindAndDelete(CPermDbConnectInfo* info) {
  FindAndRemove(info);
  delete info;
}
