#pragma once
// Curve names as the lists of the database library hold them.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CCurveName : public CObject {
  DECLARE_DYNAMIC(CCurveName)
 public:
  // No name, no type letter.
  CCurveName() = default;
  // The type letter: '*' user-defined, 'C' calculated, other letters the periodic tables'
  // curves, '?' when no type is known. The index type tells equal names of different sources
  // apart (the database a name was found in; -1 for calculated curves). A null description is
  // an empty one.
  CCurveName(const CString& name, char type, const CString& description, int keyType, int indexType);
  CCurveName(const CCurveName&) = default;
  CCurveName& operator=(const CCurveName&) = default;

  const CString& GetName() const { return m_strName; }
  char GetType() const { return m_cType; }
  const CString& GetDescription() const { return m_strDescription; }
  int GetDBKeyType() const { return m_nKeyType; }
  int GetDBNdxType() const { return m_nIndexType; }
  void SetName(const CString& name) { m_strName = name; }
  void SetType(char type) { m_cType = type; }
  void SetDescription(const CString& description) { m_strDescription = description; }
  void SetDBKeyType(int type) { m_nKeyType = type; }
  void SetDBNdxType(int type) { m_nIndexType = type; }

  // The value types and increments of the x and y axes of a system curve of this type letter.
  BOOL GetSystemCurveXYIncType(char& xType, char& yType, CString& xIncrement, CString& yIncrement) const;

 private:
  CString m_strName;
  char m_cType = 0;
  CString m_strDescription;
  int m_nKeyType = 0;
  int m_nIndexType = 0;
};

// Owns its entries. An index outside the array raises CInvalidArgException.
class CCurveNameArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CCurveNameArray)
 public:
  CCurveName* GetAt(int index) const { return static_cast<CCurveName*>(CObArray::GetAt(index)); }
  CCurveName* operator[](int index) const { return GetAt(index); }
  CTypedPtrRef<CCurveName*, CObArray, int> ElementAt(int index);
  int Add(CCurveName* name) { return CObArray::Add(name); }
  void SetAt(int index, CCurveName* name) { CObArray::SetAt(index, name); }
  void SetAtGrow(int index, CCurveName* name) { CObArray::SetAtGrow(index, name); }
  void InsertAt(int index, CCurveName* name, int count = 1) { CObArray::InsertAt(index, name, count); }
  void InsertAt(int index, CCurveNameArray* other) { CObArray::InsertAt(index, other); }
  // Deletes the entry at the position.
  void RemoveAt(int index);

  // The first position with that name and key type (2 matches any), or -1. Case counts.
  int FindCurveName(const CString& name, int keyType) const;
  int FindCurveNameByDBNdxType(const CString& name, int keyType, int indexType) const;
  // Adds an entry unless one of the same name, key type and index type is there.
  void AddNewDistinctCurve(const CString& name, char type, int keyType, const CString& description, int indexType);
  // By name, byte by byte; entries of equal names keep their order.
  void SortByName();
};
