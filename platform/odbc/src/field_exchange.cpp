#include "odbc/field_exchange.h"

#include <cstring>
#include <limits>

#include "field_values.h"
#include "odbc/db_exception.h"

void CFieldExchange::Add(const char* name, vorn::odbc::FieldKind kind, void* member, int maxLength) {
  if (fieldType_ != outputColumn && fieldType_ != param) return;
  fields_.push_back({CString(name), kind, member, maxLength, fieldType_ == param});
}

void RFX_Text(CFieldExchange* pFX, const char* name, CString& value, int maxLength, int, short) {
  pFX->Add(name, vorn::odbc::FieldKind::Text, &value, maxLength);
}
void RFX_Int(CFieldExchange* pFX, const char* name, int& value) {
  pFX->Add(name, vorn::odbc::FieldKind::Int, &value, 0);
}
void RFX_Long(CFieldExchange* pFX, const char* name, LONG& value) {
  pFX->Add(name, vorn::odbc::FieldKind::Long, &value, 0);
}
void RFX_Double(CFieldExchange* pFX, const char* name, double& value) {
  pFX->Add(name, vorn::odbc::FieldKind::Double, &value, 0);
}
void RFX_Date(CFieldExchange* pFX, const char* name, DBTIMESTAMP& value) {
  pFX->Add(name, vorn::odbc::FieldKind::Timestamp, &value, 0);
}
void RFX_Binary(CFieldExchange* pFX, const char* name, CByteArray& value, int maxLength) {
  pFX->Add(name, vorn::odbc::FieldKind::Binary, &value, maxLength);
}

namespace vorn::odbc {

namespace {

template <class T>
T& Member(const FieldBinding& field) {
  return *static_cast<T*>(field.member);
}

template <class T>
T CheckedInteger(const FieldBinding& field, std::int64_t value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    AfxThrowDBException(AFX_SQL_ERROR, "22003",
                        FormatString("The value of column %s is out of range.", field.name.GetString()));
  }
  return static_cast<T>(value);
}

constexpr DBTIMESTAMP kNullTimestamp{AFX_RFX_TIMESTAMP_PSEUDO_NULL, AFX_RFX_TIMESTAMP_PSEUDO_NULL,
                                     AFX_RFX_TIMESTAMP_PSEUDO_NULL, AFX_RFX_TIMESTAMP_PSEUDO_NULL,
                                     AFX_RFX_TIMESTAMP_PSEUDO_NULL, AFX_RFX_TIMESTAMP_PSEUDO_NULL, 0};

bool SameTimestamp(const DBTIMESTAMP& a, const DBTIMESTAMP& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second && a.fraction == b.fraction;
}

}  // namespace

api::CType DriverTypeOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text: return api::CType::Text;
    case FieldKind::Int:
    case FieldKind::Long: return api::CType::Integer;
    case FieldKind::Double: return api::CType::Double;
    case FieldKind::Timestamp: return api::CType::Timestamp;
    case FieldKind::Binary: return api::CType::Binary;
  }
  return api::CType::Text;
}

api::Value ReadMember(const FieldBinding& field) {
  api::Value v;
  v.null = false;
  switch (field.kind) {
    case FieldKind::Text: v.bytes = Member<CString>(field).str(); break;
    case FieldKind::Int: v.integer = Member<int>(field); break;
    case FieldKind::Long: v.integer = Member<LONG>(field); break;
    case FieldKind::Double: v.number = Member<double>(field); break;
    case FieldKind::Timestamp: {
      const DBTIMESTAMP& t = Member<DBTIMESTAMP>(field);
      v.timestamp = {t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction};
      break;
    }
    case FieldKind::Binary: {
      const CByteArray& bytes = Member<CByteArray>(field);
      v.bytes.assign(reinterpret_cast<const char*>(bytes.GetData()), static_cast<std::size_t>(bytes.GetSize()));
      break;
    }
  }
  return v;
}

void WriteMember(const FieldBinding& field, const api::Value& value) {
  if (value.null) {
    SetPseudoNull(field);
    return;
  }
  switch (field.kind) {
    case FieldKind::Text: Member<CString>(field) = CString(value.bytes); break;
    case FieldKind::Int: Member<int>(field) = CheckedInteger<int>(field, value.integer); break;
    case FieldKind::Long: Member<LONG>(field) = CheckedInteger<LONG>(field, value.integer); break;
    case FieldKind::Double: Member<double>(field) = value.number; break;
    case FieldKind::Timestamp: {
      const api::Timestamp& t = value.timestamp;
      Member<DBTIMESTAMP>(field) = {t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction};
      break;
    }
    case FieldKind::Binary: {
      CByteArray& bytes = Member<CByteArray>(field);
      bytes.SetSize(static_cast<int>(value.bytes.size()));
      if (!value.bytes.empty()) std::memcpy(bytes.GetData(), value.bytes.data(), value.bytes.size());
      break;
    }
  }
}

bool HoldsPseudoNull(const FieldBinding& field) {
  switch (field.kind) {
    case FieldKind::Text: return Member<CString>(field).IsEmpty();
    case FieldKind::Int: return Member<int>(field) == AFX_RFX_INT_PSEUDO_NULL;
    case FieldKind::Long: return Member<LONG>(field) == AFX_RFX_LONG_PSEUDO_NULL;
    case FieldKind::Double: return Member<double>(field) == AFX_RFX_DOUBLE_PSEUDO_NULL;
    case FieldKind::Timestamp: return SameTimestamp(Member<DBTIMESTAMP>(field), kNullTimestamp);
    case FieldKind::Binary: return Member<CByteArray>(field).IsEmpty();
  }
  return false;
}

void SetPseudoNull(const FieldBinding& field) {
  switch (field.kind) {
    case FieldKind::Text: Member<CString>(field).Empty(); break;
    case FieldKind::Int: Member<int>(field) = AFX_RFX_INT_PSEUDO_NULL; break;
    case FieldKind::Long: Member<LONG>(field) = AFX_RFX_LONG_PSEUDO_NULL; break;
    case FieldKind::Double: Member<double>(field) = AFX_RFX_DOUBLE_PSEUDO_NULL; break;
    case FieldKind::Timestamp: Member<DBTIMESTAMP>(field) = kNullTimestamp; break;
    case FieldKind::Binary: Member<CByteArray>(field).RemoveAll(); break;
  }
}

bool SameValue(const api::Value& a, const api::Value& b) {
  if (a.null != b.null) return false;
  const api::Timestamp& s = a.timestamp;
  const api::Timestamp& t = b.timestamp;
  return a.bytes == b.bytes && a.integer == b.integer &&
         (a.number == b.number || (a.number != a.number && b.number != b.number)) && s.year == t.year &&
         s.month == t.month && s.day == t.day && s.hour == t.hour && s.minute == t.minute && s.second == t.second &&
         s.fraction == t.fraction;
}

}  // namespace vorn::odbc
