#pragma once
// The value types the link hands its callers: one named number of an identifier, the Data
// Pool's connection rows, and the rule by which identifier texts are built.
#include "core/collections.h"
#include "core/cstring.h"
#include "dataobjects/base_data_obj.h"
#include "engine/owned_array.h"

class CSingleValueRec;

class CSingleValue : public CBaseDataObj {
 public:
  CSingleValue(const CString& completionKey, const CString& zoneCode, const CString& valueName, double value,
               int keyType);
  // From the current row of a single-value table.
  CSingleValue(const CSingleValueRec& row, int keyType);

  const CString& GetDataValueName() const { return m_strValueName; }
  double GetDataValue() const { return m_dValue; }
  CString GetObjectName() const override { return m_strValueName; }
  CString GetSecondaryKey() const override { return m_strZoneCode; }
  CString GetPrimaryKey() const override { return m_strCompletionKey; }
  int GetDBKeyType() const override { return m_nKeyType; }

 private:
  CString m_strCompletionKey;
  CString m_strZoneCode;
  CString m_strValueName;
  double m_dValue;
  int m_nKeyType;
};

// One row of the Data Pool's connection table: a filter connected to the Data Pool.
class CConnectionInfo : public CObject {
 public:
  CString m_strFilterName;
  CString m_strFilterCode;
  CString m_strConnectDateTime;  // as stored
  int m_nEntityCount = 0;
};

class CConnectionInfoArray : public COwnedArray<CConnectionInfo> {};

// The rule of identifier texts: up to three parts, each the description of a cross-reference
// table, and whether the tables' local names are used.
class CIdentifierDescription : public CObject {
 public:
  CString m_strFirstPart;
  CString m_strSecondPart;
  CString m_strThirdPart;
  int m_nUseLocalNames = 0;
};

// The stored form of the rule: the parts that are not empty joined by "|", then ";1" with local
// names or ";0" ("A|C;0").
CString FormatIdentifierRule(const CIdentifierDescription& rule);
// Reads a stored rule: its parts are the "|"-separated names before the last ";" that are
// among the known descriptions (at most three, in order; others are passed over); local names
// are used when the text after the last ";" is exactly "1".
void ParseIdentifierRule(const CString& stored, const CStringArray& knownDescriptions, CIdentifierDescription& rule);
