#pragma once
// The only part of the layer that calls unixODBC. Its interface uses standard types alone:
// the ODBC headers define Windows-like types that clash with the platform's own.
#include <cstdint>
#include <string>
#include <vector>

namespace vorn::odbc::api {

struct Diagnostic {
  std::string state;
  long native;
  std::string message;
};

// Throws the layer's database exception for a failed call (defined with the exception).
[[noreturn]] void ThrowDriverError(int returnCode, const std::vector<Diagnostic>& records);

enum class CType { Text, Integer, Double, Timestamp, Binary };

struct Timestamp {
  short year;
  unsigned short month;
  unsigned short day;
  unsigned short hour;
  unsigned short minute;
  unsigned short second;
  unsigned int fraction;
};

// One column or parameter value. Text and binary data are held in `bytes`.
struct Value {
  bool null = true;
  std::string bytes;
  std::int64_t integer = 0;
  double number = 0;
  Timestamp timestamp{};
};

struct Param {
  CType type;
  Value value;
};

// Connections. Connect never lets the driver prompt; a refusal throws.
void* Connect(const std::string& connect, bool readOnly);
void Disconnect(void* connection);
std::string DbmsName(void* connection);
bool CanTransact(void* connection);
void SetAutoCommit(void* connection, bool on);
void EndTransaction(void* connection, bool commit);
// The data source names the driver manager knows, in its order.
std::vector<std::string> DataSourceNames();

// One statement handle on a connection.
class Statement {
 public:
  explicit Statement(void* connection);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Runs the text with the parameters bound to its markers in order.
  void Execute(const std::string& sql, const std::vector<Param>& params);
  // FALSE at the end of the rows.
  bool Fetch();
  // Column values of the fetched row, 1-based, read in column order; long data in pieces.
  Value Get(int column, CType type);
  // The type a result column is best read as.
  CType ColumnType(int column);
  // Rows the last INSERT, UPDATE or DELETE changed.
  std::int64_t RowCount();
  // Ends the result; the handle can run another statement.
  void CloseCursor();

 private:
  [[noreturn]] void Fail(int returnCode);
  void* handle_;
};

}  // namespace vorn::odbc::api
