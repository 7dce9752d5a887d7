#pragma once
// The family's catalogue of tubing and casing dimensions, kept in the tables "TUBING" and
// "CASING" of one data source: the rows as CTube records, read with CTubingDBase::GetTubes.
// The table name is fixed by the kind and the statement takes no value from outside.
#include <memory>

#include "core/collections.h"
#include "core/cstring.h"
#include "odbc/database.h"
#include "odbc/recordset.h"

// One catalogue row.
class CTube : public CObject {
 public:
  CTube() = default;
  CTube(const CTube& other) = default;
  CTube& operator=(const CTube& other) = default;
  ~CTube() override = default;

  double m_dSizeOD = 0.0;
  // The coupling's outside diameter.
  double m_dOD = 0.0;
  double m_dID = 0.0;
  CString m_strGrade = "N/A";
  double m_dWeightPerFoot = 0.0;
  double m_dDriftDiameter = 0.0;
};

// Owns its tubes.
class CTubeArray : public CObArray {
 public:
  CTubeArray() = default;
  CTubeArray(const CTubeArray&) = delete;
  CTubeArray& operator=(const CTubeArray&) = delete;
  ~CTubeArray() override { Clean(); }

  int Add(CTube* tube) { return static_cast<int>(CObArray::Add(tube)); }
  // Null outside the array.
  CTube* GetAt(int index) const;
  // Removes and deletes every tube.
  void Clean();
};

class CTubingRecordSet;

// The catalogue's data source; kind 0 reads "TUBING", any other "CASING".
class CTubingDBase : public CDatabase {
 public:
  explicit CTubingDBase(int kind = 0);
  ~CTubingDBase() override;

  // The data source "TUBING".
  BOOL Open();
  // A data source by name or a connect string ("ODBC;" and what follows it, as the family
  // writes them): TRUE when open; otherwise says "Unable to open Database <name>" and FALSE.
  // The exclusive, read-only and cursor-library switches are the platform's defaults.
  virtual BOOL Open(LPCTSTR dataSource, BOOL exclusive, BOOL readOnly, LPCTSTR connect, BOOL useCursorLib);
  // Appends the rows of the catalogue's table: the number read; 0 when the data source or the
  // table cannot be read (the record set left closed).
  int GetTubes(CTubeArray& tubes);

  int GetKind() const { return m_nKind; }

 private:
  std::unique_ptr<CTubingRecordSet> m_pRecordSet;
  int m_nKind;
};

// The six columns of the catalogue's table into m_Tube.
class CTubingRecordSet : public CRecordset {
 public:
  CTubingRecordSet(CTubingDBase* database, int kind);

  // Forward-only and read-only.
  BOOL Open();
  // FALSE when the table has no row.
  BOOL GetHasRecords() const { return !IsEOF(); }

  CString GetDefaultConnect() override { return CString(); }
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  CTube m_Tube;

 private:
  int m_nKind;
};
