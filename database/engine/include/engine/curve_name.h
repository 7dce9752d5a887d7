#pragma once
// Curve names as the lists of the database library hold them.
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CCurveName : public CObject {
  DECLARE_DYNAMIC(CCurveName)
 public:
  // The type letter: '*' user-defined, 'C' calculated, other letters the periodic tables'
  // curves, '?' when no type is known.
  CCurveName(const CString& name, char type, const CString& description, int keyType, int databaseNum);

  const CString& GetName() const { return m_strName; }
  char GetType() const { return m_cType; }
  const CString& GetDescription() const { return m_strDescription; }
  int GetDBKeyType() const { return m_nKeyType; }
  int GetDBNdxType() const { return m_nDatabaseNum; }
  void SetName(const CString& name) { m_strName = name; }
  void SetType(char type) { m_cType = type; }
  void SetDBKeyType(int type) { m_nKeyType = type; }

  // The value types and increments of the x and y axes of a system curve of this type letter.
  BOOL GetSystemCurveXYIncType(char& xType, char& yType, CString& xIncrement, CString& yIncrement) const;

 private:
  CString m_strName;
  char m_cType;
  CString m_strDescription;
  int m_nKeyType;
  int m_nDatabaseNum;
};

// Owns its entries.
class CCurveNameArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CCurveNameArray)
 public:
  CCurveName* GetAt(int index) const { return static_cast<CCurveName*>(CObArray::GetAt(index)); }
  CCurveName* operator[](int index) const { return GetAt(index); }
  int Add(CCurveName* name) { return CObArray::Add(name); }
  // Deletes the entry at the position.
  void RemoveAt(int index);

  // The first position with that name and key type (2 matches any), or -1.
  int FindCurveName(const CString& name, int keyType) const;
  int FindCurveNameByDBNdxType(const CString& name, int keyType, int databaseNum) const;
  // Adds an entry unless one of the same name, key type and database is there.
  void AddNewDistinctCurve(const CString& name, char type, int keyType, const CString& description,
                           int databaseNum);
};
