#include "row_writer.h"

#include "engine/date_time.h"

CRowWriter::CRowWriter(CDatabase* db, const char* table, std::vector<Column> columns)
    : CRecordset(db), table_(table), columns_(std::move(columns)) {
  const std::size_t n = columns_.size();
  texts_.resize(n);
  numbers_.resize(n);
  integers_.resize(n);
  dates_.resize(n);
  m_nFields = static_cast<UINT>(n);
  m_strFilter = "1 = 0";
  Open(snapshot, nullptr, appendOnly);
}

void CRowWriter::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    switch (columns_[i].kind) {
      case Kind::Text: RFX_Text(pFX, columns_[i].name, texts_[i]); break;
      case Kind::Number: RFX_Double(pFX, columns_[i].name, numbers_[i]); break;
      case Kind::Integer: RFX_Int(pFX, columns_[i].name, integers_[i]); break;
      case Kind::Date: RFX_Date(pFX, columns_[i].name, dates_[i]); break;
    }
  }
}

void CRowWriter::Add(const std::vector<Value>& values) {
  AddNew();
  for (std::size_t i = 0; i < columns_.size() && i < values.size(); ++i) {
    const Value& v = values[i];
    if (std::holds_alternative<std::monostate>(v)) continue;
    switch (columns_[i].kind) {
      case Kind::Text: texts_[i] = std::get<CString>(v); break;
      case Kind::Number: numbers_[i] = std::get<double>(v); break;
      case Kind::Integer: integers_[i] = std::get<int>(v); break;
      case Kind::Date: {
        const CDateTime date(std::get<double>(v));
        short year = 0;
        USHORT month = 0, day = 0;
        date.GetDateTime(&year, &month, &day, nullptr, nullptr, nullptr, nullptr);
        dates_[i] = {year, month, day, 0, 0, 0, 0};
        break;
      }
    }
  }
  Update();
}
