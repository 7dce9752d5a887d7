#pragma once
// Field exchange: a record class names its output columns and its parameters, in statement
// order, by calling the RFX_ functions from DoFieldExchange. The record set asks for that list
// whenever it builds a statement, so a class may exchange different columns as its settings
// change; it reads and writes the members through it.
//
// A column that is null reads into its member as the pseudo-null of the member's type.
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"
#include "core/wintypes.h"

// An ODBC timestamp, as the driver exchanges it.
struct DBTIMESTAMP {
  SHORT year;
  USHORT month;
  USHORT day;
  USHORT hour;
  USHORT minute;
  USHORT second;
  ULONG fraction;  // billionths of a second
};

constexpr double AFX_RFX_DOUBLE_PSEUDO_NULL = -9.123e19;
constexpr int AFX_RFX_INT_PSEUDO_NULL = 32484;
constexpr LONG AFX_RFX_LONG_PSEUDO_NULL = 32484;
// Every part of a null timestamp reads 99 (the fraction 0).
constexpr USHORT AFX_RFX_TIMESTAMP_PSEUDO_NULL = 99;

// ODBC SQL types a text column may be declared with.
constexpr int SQL_VARCHAR_TYPE = 12;

namespace vorn::odbc {

enum class FieldKind { Text, Int, Long, Double, Timestamp, Binary };

struct FieldBinding {
  CString name;
  FieldKind kind;
  void* member;
  int maxLength;  // characters of a text column; not a limit for binary columns
  bool param;
};

}  // namespace vorn::odbc

class CFieldExchange {
 public:
  enum FieldType { noFieldType = -1, outputColumn = 0, param = 1 };

  explicit CFieldExchange(std::vector<vorn::odbc::FieldBinding>& fields) : fields_(fields) {}
  void SetFieldType(UINT fieldType) { fieldType_ = static_cast<int>(fieldType); }
  // Used by the RFX_ functions: a column or parameter exchanged at the present field type.
  void Add(const char* name, vorn::odbc::FieldKind kind, void* member, int maxLength);

 private:
  std::vector<vorn::odbc::FieldBinding>& fields_;
  int fieldType_ = noFieldType;
};

void RFX_Text(CFieldExchange* pFX, const char* name, CString& value, int maxLength = 255,
              int columnType = SQL_VARCHAR_TYPE, short scale = 0);
void RFX_Int(CFieldExchange* pFX, const char* name, int& value);
void RFX_Long(CFieldExchange* pFX, const char* name, LONG& value);
void RFX_Double(CFieldExchange* pFX, const char* name, double& value);
void RFX_Date(CFieldExchange* pFX, const char* name, DBTIMESTAMP& value);
// Long binary data is read whole, in pieces, whatever the maximum length given.
void RFX_Binary(CFieldExchange* pFX, const char* name, CByteArray& value, int maxLength = 255);
