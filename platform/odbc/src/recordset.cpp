#include <algorithm>

#include "field_values.h"
#include "odbc/sql_text.h"
#include "recordset_impl.h"

using vorn::odbc::FieldBinding;
using vorn::odbc::FieldKind;
namespace api = vorn::odbc::api;

IMPLEMENT_DYNAMIC(CRecordset, CObject)

namespace vorn::odbc {

void RequireValidText(const CString& where, const std::string& text) {
  if (!IsValidText(text)) {
    AfxThrowDBException(AFX_SQL_ERROR_INVALID_TEXT, "22021",
                        FormatString("The text for %s is not valid UTF-8, or holds a NUL character.",
                                     where.GetString()));
  }
}

}  // namespace vorn::odbc

namespace {

// IN lists longer than this are split: some databases take no more in one list.
constexpr int kInListChunk = 1000;

bool StartsWithSelect(const CString& sql) {
  return sql.GetLength() > 6 && sql.Left(6).CompareNoCase("SELECT") == 0 &&
         (sql[6] == ' ' || sql[6] == '\t' || sql[6] == '\r' || sql[6] == '\n');
}

// A statement that names one table (possibly with its schema) can be changed through.
bool IsTableName(const CString& sql) {
  if (sql.IsEmpty()) return false;
  for (int i = 0; i < sql.GetLength(); ++i) {
    const char c = sql[i];
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

int CRecordset::Impl::OutputOf(const void* member) const {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (Output(i).member == member) return static_cast<int>(i);
  }
  return -1;
}

bool CRecordset::Impl::IsNullNow(std::size_t i) const {
  const FieldBinding& f = Output(i);
  if (!vorn::odbc::HoldsPseudoNull(f)) return false;
  return nulls[i] || f.kind == FieldKind::Timestamp;
}

void CRecordset::Impl::Fixup() {
  const vorn::odbc::Row* row = CurrentRow();
  if (!row) return;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    vorn::odbc::WriteMember(Output(i), row->values[i]);
    nulls[i] = row->values[i].null;
    dirty[i] = false;
  }
}

void CRecordset::Impl::SaveMembers() {
  saved.clear();
  savedNulls.clear();
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    saved.push_back(vorn::odbc::ReadMember(Output(i)));
    savedNulls.push_back(IsNullNow(i));
  }
}

void CRecordset::Impl::RestoreMembers() {
  for (std::size_t i = 0; i < outputs.size() && i < saved.size(); ++i) {
    vorn::odbc::WriteMember(Output(i), saved[i]);
    nulls[i] = savedNulls[i];
    dirty[i] = false;
  }
}

std::vector<vorn::odbc::KeyColumn> CRecordset::Impl::RowKey(const CRecordset& owner) const {
  CStringArray names;
  owner.GetRowKey(names);
  if (names.IsEmpty()) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      if (Output(i).kind != FieldKind::Binary) names.Add(Output(i).name);
    }
  }
  std::vector<vorn::odbc::KeyColumn> key;
  for (int k = 0; k < names.GetSize(); ++k) {
    int index = -1;
    api::CType type = api::CType::Text;
    for (std::size_t i = 0; i < outputs.size() && index < 0; ++i) {
      if (Output(i).name.CompareNoCase(names[k]) == 0) {
        index = static_cast<int>(i);
        type = vorn::odbc::DriverTypeOf(Output(i).kind);
      }
    }
    for (std::size_t h = 0; h < hiddenKeys.size() && index < 0; ++h) {
      if (hiddenKeys[h].CompareNoCase(names[k]) == 0) {
        index = static_cast<int>(outputs.size() + h);
        type = hiddenTypes[h];
      }
    }
    if (index < 0) {
      AfxThrowDBException(AFX_SQL_ERROR_READ_ONLY, "HY000",
                          FormatString("The row key column %s is not read by this record set.", names[k].GetString()));
    }
    key.push_back({names[k], index, type});
  }
  return key;
}

std::vector<api::Param> CRecordset::Impl::Parameters(const CString& statement) const {
  const std::vector<int> markers = vorn::odbc::FindParameterMarkers(statement.str());
  std::vector<api::Param> params(markers.size());
  std::vector<bool> filled(markers.size(), false);
  auto text = [](const CString& value) {
    api::Param p{api::CType::Text, {}};
    p.value.null = false;
    p.value.bytes = value.str();
    return p;
  };
  for (const auto& [clause, values] : inLists) {
    for (std::size_t from = 0;;) {
      const std::size_t at = statement.str().find(clause.str(), from);
      if (at == std::string::npos) break;
      std::size_t k = 0;
      for (std::size_t m = 0; m < markers.size(); ++m) {
        const auto offset = static_cast<std::size_t>(markers[m]);
        if (offset >= at && offset < at + clause.GetLength() && !filled[m] && k < values.size()) {
          vorn::odbc::RequireValidText("an IN list", values[k].str());
          params[m] = text(values[k++]);
          filled[m] = true;
        }
      }
      from = at + clause.GetLength();
    }
  }
  std::size_t m = 0;
  int given = 0;
  for (const FieldBinding& f : fields) {
    if (!f.param) continue;
    ++given;
    while (m < markers.size() && filled[m]) ++m;
    if (m == markers.size()) break;
    api::Value v = vorn::odbc::ReadMember(f);
    if (f.kind == FieldKind::Text) vorn::odbc::RequireValidText(f.name, v.bytes);
    params[m] = {vorn::odbc::DriverTypeOf(f.kind), v};
    filled[m] = true;
  }
  if (std::find(filled.begin(), filled.end(), false) != filled.end()) {
    AfxThrowDBException(AFX_SQL_ERROR, "07002",
                        FormatString("The statement has %d parameter markers and %d values for them.",
                                     static_cast<int>(markers.size()), given));
  }
  return params;
}

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database), m_pImpl(std::make_unique<Impl>()) {}

CRecordset::~CRecordset() { Close(); }

CString CRecordset::GetDefaultConnect() { return "ODBC;"; }
CString CRecordset::GetDefaultSQL() { return CString(); }
void CRecordset::DoFieldExchange(CFieldExchange*) {}
void CRecordset::GetRowKey(CStringArray& columns) const { columns.RemoveAll(); }

BOOL CRecordset::Open(UINT openType, LPCTSTR sql, DWORD options) {
  if (m_pImpl->open) AfxThrowDBException(AFX_SQL_ERROR_RECORDSET_OPEN, "HY010", "The record set is open already.");
  if (!m_pDatabase || !m_pDatabase->IsOpen()) {
    AfxThrowDBException(AFX_SQL_ERROR_CONNECT_FAIL, "08003", "The record set has no open database.");
  }
  Impl& d = *m_pImpl;
  d.openType = openType == forwardOnly ? forwardOnly : snapshot;
  d.options = options;
  d.source = sql ? CString(sql) : GetDefaultSQL();
  d.source.Trim();
  d.whole = StartsWithSelect(d.source);
  d.table = !d.whole && IsTableName(d.source) ? d.source : CString();
  m_pDatabase->m_openSets.push_back(this);
  d.open = true;
  try {
    Run();
  } catch (CException*) {
    Close();
    throw;
  }
  return TRUE;
}

BOOL CRecordset::Requery() {
  if (!m_pImpl->open) AfxThrowDBException(AFX_SQL_ERROR_NOT_OPEN, "HY010", "The record set is not open.");
  Run();
  return TRUE;
}

void CRecordset::Close() {
  Impl& d = *m_pImpl;
  if (!d.open) return;
  d.open = false;
  d.stream.reset();
  d.rows.clear();
  d.eof = true;
  d.mode = Impl::Mode::None;
  if (m_pDatabase) {
    auto& sets = m_pDatabase->m_openSets;
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
  }
}

void CRecordset::Run() {
  Impl& d = *m_pImpl;
  d.mode = Impl::Mode::None;
  d.stream.reset();
  d.rows.clear();
  d.eof = true;
  d.current = 0;

  d.fields.clear();
  CFieldExchange fx(d.fields);
  DoFieldExchange(&fx);
  d.outputs.clear();
  for (std::size_t i = 0; i < d.fields.size(); ++i) {
    if (!d.fields[i].param) d.outputs.push_back(static_cast<int>(i));
  }
  if (d.outputs.size() != m_nFields) {
    AfxThrowDBException(AFX_SQL_ERROR_FIELD_COUNT, "HY000",
                        FormatString("The field count is %u but %d columns are exchanged.", m_nFields,
                                     static_cast<int>(d.outputs.size())));
  }
  d.nulls.assign(d.outputs.size(), false);
  d.dirty.assign(d.outputs.size(), false);
  d.sql = d.BuildStatement(*this);
  if (!m_strFilter.IsEmpty()) d.sql += " WHERE " + m_strFilter;
  if (!m_strSort.IsEmpty()) d.sql += " ORDER BY " + m_strSort;

  const std::vector<api::Param> params = d.Parameters(d.sql);
  d.stream = std::make_unique<api::Statement>(m_pDatabase->GetConnectionHandle());
  d.stream->Execute(d.sql.str(), params);
  d.Fetch();
  d.Fixup();
}

CString CRecordset::Impl::BuildStatement(const CRecordset& owner) {
  hiddenKeys.clear();
  hiddenTypes.clear();
  if (whole) return source;
  CString columns;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (i) columns += ",";
    columns += Output(i).name;
  }
  if (Updatable() && !(options & CRecordset::appendOnly)) {
    CStringArray key;
    owner.GetRowKey(key);
    for (int k = 0; k < key.GetSize(); ++k) {
      bool among = false;
      for (std::size_t i = 0; i < outputs.size(); ++i) among = among || Output(i).name.CompareNoCase(key[k]) == 0;
      if (!among) {
        hiddenKeys.push_back(key[k]);
        columns += "," + key[k];
      }
    }
  }
  return "SELECT " + columns + " FROM " + source;
}

void CRecordset::Impl::Fetch() {
  auto readRow = [this] {
    vorn::odbc::Row row;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      row.values.push_back(stream->Get(static_cast<int>(i + 1), vorn::odbc::DriverTypeOf(Output(i).kind)));
    }
    for (std::size_t h = 0; h < hiddenKeys.size(); ++h) {
      const int column = static_cast<int>(outputs.size() + h + 1);
      if (hiddenTypes.size() <= h) hiddenTypes.push_back(stream->ColumnType(column));
      row.values.push_back(stream->Get(column, hiddenTypes[h]));
    }
    return row;
  };
  if (openType == CRecordset::forwardOnly) {
    rows.clear();
    current = 0;
    if (stream->Fetch()) {
      rows.push_back(readRow());
      eof = false;
    } else {
      eof = true;
      stream.reset();
    }
    return;
  }
  while (stream->Fetch()) rows.push_back(readRow());
  stream.reset();
  current = 0;
  eof = rows.empty();
}

BOOL CRecordset::IsOpen() const { return m_pImpl->open; }

BOOL CRecordset::IsEOF() const { return !m_pImpl->open || m_pImpl->eof; }

BOOL CRecordset::IsDeleted() const {
  const Impl& d = *m_pImpl;
  return !d.eof && d.current < d.rows.size() && d.rows[d.current].deleted;
}

void CRecordset::MoveNext() {
  Impl& d = *m_pImpl;
  if (!d.open || d.eof) AfxThrowDBException(AFX_SQL_ERROR_NO_DATA_FOUND, "24000", "There is no row after the last one.");
  if (d.mode != Impl::Mode::None) CancelUpdate();
  if (d.openType == forwardOnly) {
    d.Fetch();
  } else {
    do {
      ++d.current;
    } while (d.current < d.rows.size() && d.rows[d.current].deleted);
    d.eof = d.current >= d.rows.size();
  }
  d.Fixup();
}

const CString& CRecordset::GetSQL() const { return m_pImpl->sql; }

CString CRecordset::GetTableName() const { return m_pImpl->table; }

CString CRecordset::MakeInClause(const CString& column, const CStringArray& values) {
  if (values.IsEmpty()) return CString();
  auto list = [&](int first, int last) {
    CString text = column + " IN (";
    for (int i = first; i < last; ++i) text += i > first ? ",?" : "?";
    return text + ")";
  };
  CString clause;
  const int n = values.GetSize();
  if (n <= kInListChunk) {
    clause = list(0, n);
  } else {
    clause = "(";
    for (int first = 0; first < n; first += kInListChunk) {
      if (first) clause += " OR ";
      clause += list(first, std::min(n, first + kInListChunk));
    }
    clause += ")";
  }
  std::vector<CString> copy(values.GetData(), values.GetData() + n);
  auto& lists = m_pImpl->inLists;
  auto same = std::find_if(lists.begin(), lists.end(), [&](const auto& entry) { return entry.first == clause; });
  if (same != lists.end()) {
    same->second = std::move(copy);
  } else {
    lists.emplace_back(clause, std::move(copy));
  }
  return clause;
}
