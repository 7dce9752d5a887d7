#pragma once
// The base of the family's keyed data objects: a type code and the keys of the completion
// or interval the object belongs to. Derived objects answer the keys from their own fields.
#include "core/cstring.h"
#include "core/object.h"

class CBaseDataObj : public CObject {
  DECLARE_DYNAMIC(CBaseDataObj)
 public:
  explicit CBaseDataObj(int typeCode = 0) : m_nTypeCode(typeCode) {}
  CBaseDataObj(const CBaseDataObj&) = default;
  CBaseDataObj& operator=(const CBaseDataObj&) = default;
  ~CBaseDataObj() override = default;

  int GetTypeCode() const { return m_nTypeCode; }
  void SetTypeCode(int code) { m_nTypeCode = code; }

  // In this order after CObject's: the object's name, the zone code, the completion key and
  // the key type (0 completion, 1 interval).
  virtual CString GetObjectName() const { return CString(); }
  virtual CString GetSecondaryKey() const { return CString("N/A"); }
  virtual CString GetPrimaryKey() const { return CString(); }
  virtual int GetDBKeyType() const { return 0; }

 private:
  int m_nTypeCode;
};
