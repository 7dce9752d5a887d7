// Changes through a record set: searched INSERT, UPDATE and DELETE statements on its table.
#include "field_values.h"
#include "odbc/sql_text.h"
#include "recordset_impl.h"

using vorn::odbc::FieldBinding;
using vorn::odbc::FieldKind;
namespace api = vorn::odbc::api;

namespace {

[[noreturn]] void RefuseChange(const char* why) { AfxThrowDBException(AFX_SQL_ERROR_READ_ONLY, "HY092", why); }

// The value to write for output i: its member, or null; text is checked against its column.
api::Param WrittenValue(const CRecordset::Impl& d, std::size_t i) {
  const FieldBinding& f = d.Output(i);
  api::Param p{vorn::odbc::DriverTypeOf(f.kind), {}};
  if (d.IsNullNow(i)) return p;
  p.value = vorn::odbc::ReadMember(f);
  if (f.kind == FieldKind::Text) {
    vorn::odbc::RequireValidText(f.name, p.value.bytes);
    if (f.maxLength > 0 && vorn::odbc::CountCharacters(p.value.bytes) > f.maxLength) {
      AfxThrowDBException(AFX_SQL_ERROR_TEXT_TOO_LONG, "22001",
                          FormatString("The text for %s is longer than %d characters.", f.name.GetString(),
                                       f.maxLength));
    }
  }
  return p;
}

// " WHERE k1 = ? AND k2 IS NULL ..." for the key values of the row.
CString KeyCondition(const std::vector<vorn::odbc::KeyColumn>& key, const vorn::odbc::Row& row,
                     std::vector<api::Param>& params) {
  CString where;
  for (const vorn::odbc::KeyColumn& k : key) {
    where += where.IsEmpty() ? " WHERE " : " AND ";
    const api::Value& v = row.values[static_cast<std::size_t>(k.index)];
    if (v.null) {
      where += k.name + " IS NULL";
    } else {
      if (k.type == api::CType::Text) vorn::odbc::RequireValidText(k.name, v.bytes);
      where += k.name + " = ?";
      params.push_back({k.type, v});
    }
  }
  return where;
}

void RequireOneRow(std::int64_t count) {
  if (count == 0) {
    AfxThrowDBException(AFX_SQL_ERROR_NO_ROWS_AFFECTED, "HY000", "The row to change is no longer in the table.");
  }
  if (count > 1) {
    AfxThrowDBException(AFX_SQL_ERROR_MULTIPLE_ROWS_AFFECTED, "HY000",
                        FormatString("The row key picked %lld rows.", static_cast<long long>(count)));
  }
}

}  // namespace

BOOL CRecordset::CanUpdate() const {
  return m_pImpl->open && m_pImpl->Updatable() && !(m_pImpl->options & appendOnly);
}

BOOL CRecordset::CanAppend() const { return m_pImpl->open && m_pImpl->Updatable(); }

void CRecordset::AddNew() {
  Impl& d = *m_pImpl;
  if (!CanAppend()) RefuseChange("The record set cannot add rows.");
  if (d.mode != Impl::Mode::None) AfxThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, "HY010", "A change is pending.");
  d.SaveMembers();
  for (std::size_t i = 0; i < d.outputs.size(); ++i) {
    vorn::odbc::SetPseudoNull(d.Output(i));
    d.nulls[i] = true;
    d.dirty[i] = false;
  }
  d.mode = Impl::Mode::Add;
}

void CRecordset::Edit() {
  Impl& d = *m_pImpl;
  if (!CanUpdate()) RefuseChange("The record set cannot change rows.");
  if (d.mode != Impl::Mode::None) AfxThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, "HY010", "A change is pending.");
  if (!d.CurrentRow() || d.CurrentRow()->deleted) {
    AfxThrowDBException(AFX_SQL_ERROR_NO_CURRENT_RECORD, "24000", "There is no current row to edit.");
  }
  d.SaveMembers();
  d.dirty.assign(d.outputs.size(), false);
  d.mode = Impl::Mode::Edit;
}

BOOL CRecordset::Update() {
  Impl& d = *m_pImpl;
  if (d.mode == Impl::Mode::None) AfxThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, "HY010", "No change is pending.");
  std::vector<api::Param> params;
  CString names;
  CString statement;
  std::vector<std::size_t> written;
  for (std::size_t i = 0; i < d.outputs.size(); ++i) {
    bool write;
    if (d.mode == Impl::Mode::Add) {
      write = d.dirty[i] || !vorn::odbc::HoldsPseudoNull(d.Output(i));
    } else {
      write = d.dirty[i] || d.IsNullNow(i) != d.savedNulls[i] ||
              (!d.IsNullNow(i) && !vorn::odbc::SameValue(vorn::odbc::ReadMember(d.Output(i)), d.saved[i]));
    }
    if (!write) continue;
    written.push_back(i);
    params.push_back(WrittenValue(d, i));
    if (!names.IsEmpty()) names += ",";
    names += d.Output(i).name + (d.mode == Impl::Mode::Edit ? "=?" : "");
  }
  if (written.empty()) {
    CancelUpdate();
    return FALSE;
  }
  api::Statement run(m_pDatabase->GetConnectionHandle());
  if (d.mode == Impl::Mode::Add) {
    CString markers;
    for (std::size_t k = 0; k < written.size(); ++k) markers += k ? ",?" : "?";
    statement = "INSERT INTO " + d.table + " (" + names + ") VALUES (" + markers + ")";
    run.Execute(statement.str(), params);
    d.mode = Impl::Mode::None;
    d.RestoreMembers();
    return TRUE;
  }
  vorn::odbc::Row& row = *d.CurrentRow();
  statement = "UPDATE " + d.table + " SET " + names + KeyCondition(d.RowKey(*this), row, params);
  run.Execute(statement.str(), params);
  RequireOneRow(run.RowCount());
  for (std::size_t i : written) {
    row.values[i] = d.IsNullNow(i) ? api::Value{} : vorn::odbc::ReadMember(d.Output(i));
    d.nulls[i] = row.values[i].null;
    d.dirty[i] = false;
  }
  d.mode = Impl::Mode::None;
  return TRUE;
}

void CRecordset::Delete() {
  Impl& d = *m_pImpl;
  if (!CanUpdate()) RefuseChange("The record set cannot delete rows.");
  if (d.mode != Impl::Mode::None) AfxThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, "HY010", "A change is pending.");
  vorn::odbc::Row* row = d.CurrentRow();
  if (!row || row->deleted) {
    AfxThrowDBException(AFX_SQL_ERROR_NO_CURRENT_RECORD, "24000", "There is no current row to delete.");
  }
  std::vector<api::Param> params;
  const CString statement = "DELETE FROM " + d.table + KeyCondition(d.RowKey(*this), *row, params);
  api::Statement run(m_pDatabase->GetConnectionHandle());
  run.Execute(statement.str(), params);
  row->deleted = true;
  RequireOneRow(run.RowCount());
}

void CRecordset::CancelUpdate() {
  Impl& d = *m_pImpl;
  if (d.mode == Impl::Mode::None) return;
  d.RestoreMembers();
  d.mode = Impl::Mode::None;
}

void CRecordset::SetFieldNull(void* field, BOOL null) {
  Impl& d = *m_pImpl;
  for (std::size_t i = 0; i < d.outputs.size(); ++i) {
    if (field && d.Output(i).member != field) continue;
    if (null) vorn::odbc::SetPseudoNull(d.Output(i));
    d.nulls[i] = null != FALSE;
    d.dirty[i] = true;
  }
}

void CRecordset::SetFieldDirty(void* field, BOOL dirty) {
  Impl& d = *m_pImpl;
  for (std::size_t i = 0; i < d.outputs.size(); ++i) {
    if (!field || d.Output(i).member == field) d.dirty[i] = dirty != FALSE;
  }
}

BOOL CRecordset::IsFieldNull(void* field) const {
  const Impl& d = *m_pImpl;
  const int i = d.OutputOf(field);
  return i >= 0 && d.IsNullNow(static_cast<std::size_t>(i));
}
