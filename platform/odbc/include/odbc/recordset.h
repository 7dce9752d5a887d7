#pragma once
// A record set: the rows of one statement, exchanged with the members of a record class.
//
// The statement is the class's GetDefaultSQL (or the text given to Open): a table name, or a
// list of tables, becomes "SELECT <output columns> FROM <tables>"; a text that starts with
// SELECT is taken as it is. The
// filter follows as " WHERE " + m_strFilter and the sort as " ORDER BY " + m_strSort.
// Parameters bind by position to the statement's "?" markers outside quotes: the values of
// IN clauses made by MakeInClause to their own markers, the class's parameters to the others in
// order; parameters beyond the markers are not bound.
//
// A snapshot fetches every row when it opens or is requeried; a forward-only record set
// fetches a row at each move. AddNew, Edit and Delete run searched INSERT, UPDATE and DELETE
// statements on the table, picking the row by the class's row key (GetRowKey): there are no
// positioned updates. Rows added are not seen until the record set is requeried.
#include <memory>

#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"
#include "odbc/database.h"
#include "odbc/db_exception.h"
#include "odbc/field_exchange.h"

constexpr UINT AFX_DB_USE_DEFAULT_TYPE = 0xFFFFFFFF;

class CRecordset : public CObject {
  DECLARE_DYNAMIC(CRecordset)
 public:
  // The open types as this system numbers them.
  enum OpenType { dynaset = 0, snapshot = 1, forwardOnly = 2 };
  enum OpenOptions : DWORD { none = 0, readOnly = 0x0004, appendOnly = 0x0008 };

  explicit CRecordset(CDatabase* database = nullptr);
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;
  // Closes the record set when it is open.
  ~CRecordset() override;

  // Runs the statement and stands on the first row (IsEOF when there is none). TRUE when open;
  // failures throw CDBException. A dynaset is opened as a snapshot; the default type is a
  // snapshot. Opening a record set that is open throws.
  virtual BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr, DWORD options = none);
  virtual void Close();
  // Runs the statement again with the present filter, sort and parameter values.
  virtual BOOL Requery();
  BOOL IsOpen() const;
  BOOL IsEOF() const;
  // TRUE after the current row was deleted.
  BOOL IsDeleted() const;
  // Moving past the last row throws.
  void MoveNext();

  // Changes. AddNew sets every output member to its pseudo-null; Update then inserts the members
  // that were given values, or marked dirty, and puts the members back to the current row.
  // Edit keeps the current values; Update writes the members that changed to the current row.
  // Update returns FALSE, writing nothing, when no member is to be written. Delete removes the
  // current row. A record set opened read-only (or with a statement that is not a table name)
  // refuses every change; one opened append-only takes AddNew only.
  virtual void AddNew();
  virtual void Edit();
  virtual BOOL Update();
  virtual void Delete();
  void CancelUpdate();
  BOOL CanUpdate() const;
  BOOL CanAppend() const;

  // Null states, by the member's address; nullptr means every output member. Setting a member
  // null also sets its value to the pseudo-null; giving it another value later makes it not null.
  void SetFieldNull(void* field, BOOL null = TRUE);
  void SetFieldDirty(void* field, BOOL dirty = TRUE);
  BOOL IsFieldNull(void* field) const;

  // The last statement this record set ran to read its rows.
  const CString& GetSQL() const;
  // The table the record set reads: its statement when that is a table name, else empty.
  CString GetTableName() const;

  // "column IN (?,?,...)" for the values: wherever this text goes into the statement of this
  // record set (filter, statement), its markers take these values. Lists longer than the
  // length a database takes in one IN are split: "(column IN (...) OR column IN (...))".
  // Empty for no values.
  CString MakeInClause(const CString& column, const CStringArray& values);

  virtual CString GetDefaultConnect();
  virtual CString GetDefaultSQL();
  virtual void DoFieldExchange(CFieldExchange* pFX);
  // The columns that single out a row of the table for Update after Edit, and for Delete. Empty
  // (the default): every output column that is not binary. Key columns that are not output
  // columns are read along with them.
  virtual void GetRowKey(CStringArray& columns) const;

  CString m_strFilter;
  CString m_strSort;
  UINT m_nFields = 0;
  UINT m_nParams = 0;
  CDatabase* m_pDatabase;

  // The layer's own state of the record set.
  struct Impl;

 private:
  void Run();
  std::unique_ptr<Impl> m_pImpl;
};
