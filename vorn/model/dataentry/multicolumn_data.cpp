#include "model/dataentry/multicolumn_data.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "controls/double.h"
#include "dates/date.h"
#include "model/history/production.h"
#include "model/history/well_data.h"
#include "model/prediction/gcp_series.h"

namespace vorn::model {

namespace {

constexpr int kMinimumRows = 20;
constexpr int kDecimals = 3;
constexpr double kNegligibleBase = 1000000.0;

using Parse = std::function<std::optional<double>(const CString&)>;

CString Number(double value) { return CDouble::Format(value, kDecimals, 1, 0); }
CString Integer(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

std::optional<double> ParseNumber(const CString& text) {
  double value = 0.0;
  if (!CDouble::ValidateAndGet(text, value) || !vorn::HasValue(value)) return std::nullopt;
  return value;
}

std::optional<double> ParseInteger(const CString& text) {
  const char* begin = text.GetString();
  char* end = nullptr;
  const long value = std::strtol(begin, &end, 10);
  if (end == begin || *end != '\0') return std::nullopt;
  return static_cast<double>(value);
}

// A date becomes days since the start date; a number is taken as days.
Parse ParseTime(const CTimeAxis& axis) {
  return [axis](const CString& text) -> std::optional<double> {
    double julian = 0.0;
    if (text.Find('/') != -1 || text.Find('-', 1) != -1) {
      if (CDate::JulianValue(text, &julian)) return julian - axis.startJulian;
      return std::nullopt;
    }
    return ParseNumber(text);
  };
}

CString TimeText(const CTimeAxis& axis, double days) {
  if (!axis.dates) return CDouble::Format(days, 0, 1, 0);
  CString text;
  CDate(axis.startJulian + days).FmtMMsDDsYYYY(text);
  return text;
}

// The data operations a table edits through.
struct CEntries {
  std::function<int()> count;
  std::function<void(int, int)> insert;  // index, how many
  std::function<void(int, int)> remove;  // index, how many
};

class CListTable : public CMulticolumnData {
 public:
  enum class ERows { kInitialRow, kEntriesOnly, kExactlyTheEntries };

  CListTable(CEntries entries, ERows rows, IDataEvent* sink)
      : m_entries(std::move(entries)), m_kind(rows), m_sink(sink) {
    const int n = m_entries.count();
    m_nRows = std::max(kMinimumRows, n + (HasInitialRow() ? 1 : 0));
  }

  bool HasInitialRow() const { return m_kind == ERows::kInitialRow; }
  int EntryCount() const { return m_entries.count(); }
  int EntryIndex(int row) const { return HasInitialRow() ? row - 2 : row - 1; }

  int RowCount() const override { return m_kind == ERows::kExactlyTheEntries ? EntryCount() : m_nRows; }

  bool InsertRows(int row, int count) override {
    const int index = HasInitialRow() ? std::max(0, row - 2) : row - 1;
    if (index >= 0 && index <= EntryCount()) {
      m_entries.insert(index, count);
      Changed();
    }
    m_nRows += count;
    return true;
  }

  bool RemoveRows(int first, int last) override {
    const int n = EntryCount();
    if (m_kind == ERows::kExactlyTheEntries) {
      m_entries.remove(first - 1, last - first + 1);
      Invalidate();
      Changed();
      return true;
    }
    if (HasInitialRow()) {
      // The initial row cannot be removed.
      if (last < 2) return false;
      const int index = first <= 1 ? 0 : first - 2;
      m_nRows += index - last + 1;
      if (index < n) {
        m_entries.remove(index, std::min(last - 2, n - 1) - index + 1);
        Changed();
        Invalidate();
      }
      return true;
    }
    const int index = first - 1;
    m_nRows += index - last;
    if (index < n) {
      m_entries.remove(index, std::min(last - 1, n - 1) - index + 1);
      Changed();
    }
    return true;
  }

  // The entry of an entry row, made (with those before it) when the row lies past the data.
  int EnsureEntry(int row) {
    const int index = EntryIndex(row);
    const int n = EntryCount();
    if (index >= n) {
      m_entries.insert(n, index + 1 - n);
      Invalidate();
    }
    return index;
  }

  void Changed() const {
    if (m_sink) m_sink->OnDataChanged();
  }

 private:
  CEntries m_entries;
  ERows m_kind;
  IDataEvent* m_sink;
  int m_nRows = 0;
};

// One column over a field of the entries and, where the table has one, the initial row.
struct CFieldRules {
  CString title;
  std::function<CString(int)> text;                 // of entry i
  Parse parse;                                      // null: read-only
  std::function<void(int, double)> set;             // entry i
  std::function<CString()> initialText;             // null: an empty cell
  std::function<void(double)> setInitial;           // null: the initial row is refused
  bool refuseInvalid = false;                       // dates: invalid text is refused
  bool shown = false;                               // read-only cells in bold blue
  bool initialShown = false;
  bool rightAligned = false;
};

class CFieldColumn : public CColumnData {
 public:
  explicit CFieldColumn(CFieldRules rules) : m_rules(std::move(rules)) {}

  CString Title() const override { return m_rules.title; }

  CString Text(int row) const override {
    const CListTable& table = Table();
    if (table.HasInitialRow() && row == 1) return m_rules.initialText ? m_rules.initialText() : CString();
    const int index = table.EntryIndex(row);
    return index >= 0 && index < table.EntryCount() ? m_rules.text(index) : CString();
  }

  bool IsReadOnly(int row) const override {
    if (Table().HasInitialRow() && row == 1) return !m_rules.setInitial;
    return !m_rules.parse;
  }
  bool IsShown(int row) const override {
    if (Table().HasInitialRow() && row == 1) return m_rules.initialShown;
    return m_rules.shown;
  }
  bool IsRightAligned() const override { return m_rules.rightAligned; }

  bool Store(int row, const CString& text) override {
    CListTable& table = Table();
    const bool initial = table.HasInitialRow() && row == 1;
    if (initial ? !m_rules.setInitial : !m_rules.parse) return false;
    const std::optional<double> value = m_rules.parse(text);
    if (!value) return !m_rules.refuseInvalid;
    if (initial) {
      m_rules.setInitial(*value);
    } else {
      m_rules.set(table.EnsureEntry(row), *value);
    }
    table.Changed();
    table.Invalidate();
    return true;
  }

 private:
  CListTable& Table() const { return *static_cast<CListTable*>(m_pOwner); }
  CFieldRules m_rules;
};

CString TimeTitle(const CTimeAxis& axis) { return axis.dates ? "Date (mm/dd/yyyy)" : "Time\n(Days)"; }

CFieldRules TimeColumnRules(const CTimeAxis& axis, std::function<double(int)> days, std::function<void(int, double)> set) {
  CFieldRules rules;
  rules.title = TimeTitle(axis);
  rules.text = [axis, days](int i) { return TimeText(axis, days(i)); };
  rules.parse = ParseTime(axis);
  rules.set = std::move(set);
  rules.initialText = [axis] { return TimeText(axis, 0.0); };
  rules.initialShown = true;
  rules.refuseInvalid = true;
  return rules;
}

CFieldRules NumberColumnRules(const char* title, std::function<double(int)> get, std::function<void(int, double)> set) {
  CFieldRules rules;
  rules.title = title;
  rules.text = [get](int i) { return Number(get(i)); };
  rules.parse = ParseNumber;
  rules.set = std::move(set);
  rules.rightAligned = true;
  return rules;
}

std::unique_ptr<CListTable> MakeTable(CEntries entries, CListTable::ERows rows, IDataEvent* sink,
                                      std::vector<CFieldRules> columns) {
  auto table = std::make_unique<CListTable>(std::move(entries), rows, sink);
  for (CFieldRules& rules : columns) table->AddColumn(std::make_unique<CFieldColumn>(std::move(rules)));
  return table;
}

}  // namespace

bool CColumnData::IsReadOnly(int) const { return true; }
bool CColumnData::Store(int, const CString&) { return false; }

void CMulticolumnData::AddColumn(std::unique_ptr<CColumnData> column) {
  column->SetOwner(this);
  m_columns.push_back(std::move(column));
}

CColumnData* CMulticolumnData::Column(int c) const {
  return c >= 1 && c <= ColumnCount() ? m_columns[static_cast<size_t>(c - 1)].get() : nullptr;
}

bool CMulticolumnData::StoreCell(int row, int column, const CString& text) {
  if (row <= 0 || column <= 0) return false;
  CColumnData* data = Column(column);
  return data ? data->Store(row, text) : true;
}

CString CMulticolumnData::CellText(int row, int column) const {
  if (row == 0) return Column(column) ? Column(column)->Title() : CString();
  if (column == 0) {
    CString number;
    number.Format("%lu", static_cast<unsigned long>(row - 1));
    return number;
  }
  return Column(column) ? Column(column)->Text(row) : CString();
}

void CMulticolumnData::Invalidate() const {
  if (m_repaint) m_repaint();
}

CString KgKoText(double kro, double krg) {
  if (kro + kNegligibleBase == kNegligibleBase) return "--";
  return Number(krg / kro);
}

std::unique_ptr<CMulticolumnData> WellCountTable(CWellData& data, const CTimeAxis& axis, IDataEvent* sink) {
  CEntries entries{[&data] { return data.GetWellCountHistorySize(); },
                   [&data](int i, int k) { data.InsertWellCountRows(i, k); },
                   [&data](int i, int k) { data.DeleteWellCountRows(i, k); }};
  CFieldRules delta;
  delta.title = "Delta Well Count";
  delta.text = [&data](int i) { return Integer(data.GetWellCountChange(i)); };
  delta.parse = ParseInteger;
  delta.set = [&data](int i, double v) { data.SetWellCountChange(i, static_cast<int>(v)); };
  CFieldRules count;
  count.title = "Well Count";
  count.text = [&data](int i) { return Integer(data.GetWellCount(i)); };
  count.parse = ParseInteger;
  count.set = [&data](int i, double v) { data.SetWellCount(i, static_cast<int>(v)); };
  count.initialText = [&data] { return Integer(data.GetInitialWellCount()); };
  count.setInitial = [&data](double v) { data.SetInitialWellCount(static_cast<int>(v)); };
  return MakeTable(std::move(entries), CListTable::ERows::kInitialRow, sink,
                   {TimeColumnRules(axis, [&data](int i) { return data.GetWellCountDays(i); },
                             [&data](int i, double d) { data.SetWellCountDays(i, d); }),
                    std::move(delta), std::move(count)});
}

std::unique_ptr<CMulticolumnData> FBHPTable(CWellData& data, const CTimeAxis& axis, IDataEvent* sink) {
  CEntries entries{[&data] { return data.GetFBHPHistorySize(); },
                   [&data](int i, int k) { data.InsertFBHPRows(i, k); },
                   [&data](int i, int k) { data.DeleteFBHPRows(i, k); }};
  CFieldRules fbhp = NumberColumnRules("FBHP (psia)", [&data](int i) { return data.GetFBHPValue(i); },
                               [&data](int i, double v) { data.SetFBHPValue(i, v); });
  fbhp.rightAligned = false;
  fbhp.initialText = [&data] { return Number(data.GetInitialFBHP()); };
  fbhp.setInitial = [&data](double v) { data.SetInitialFBHP(v); };
  return MakeTable(std::move(entries), CListTable::ERows::kInitialRow, sink,
                   {TimeColumnRules(axis, [&data](int i) { return data.GetFBHPDays(i); },
                             [&data](int i, double d) { data.SetFBHPDays(i, d); }),
                    std::move(fbhp)});
}

std::unique_ptr<CMulticolumnData> RelPermTable(CWellData& data, IDataEvent* sink) {
  CEntries entries{[&data] { return data.GetRelPermRowCount(); },
                   [&data](int i, int k) { data.InsertRelPermRows(i, k); },
                   [&data](int i, int k) { data.DeleteRelPermRows(i, k); }};
  CFieldRules ratio;
  ratio.title = "Kg/Ko\n(fraction)";
  ratio.text = [&data](int i) { return KgKoText(data.GetRelPermKro(i), data.GetRelPermKrg(i)); };
  ratio.shown = true;
  ratio.rightAligned = true;
  return MakeTable(std::move(entries), CListTable::ERows::kEntriesOnly, sink,
                   {NumberColumnRules("Sliq\n(fraction)", [&data](int i) { return data.GetRelPermSo(i); },
                               [&data](int i, double v) { data.SetRelPermSo(i, v); }),
                    NumberColumnRules("Kro\n(fraction)", [&data](int i) { return data.GetRelPermKro(i); },
                               [&data](int i, double v) { data.SetRelPermKro(i, v); }),
                    NumberColumnRules("Krg\n(fraction)", [&data](int i) { return data.GetRelPermKrg(i); },
                               [&data](int i, double v) { data.SetRelPermKrg(i, v); }),
                    std::move(ratio)});
}

std::unique_ptr<CMulticolumnData> ViscosityTable(CWellData& data, IDataEvent* sink) {
  CEntries entries{[&data] { return data.GetViscosityRowCount(); },
                   [&data](int i, int k) { data.InsertViscosityRows(i, k); },
                   [&data](int i, int k) { data.DeleteViscosityRows(i, k); }};
  return MakeTable(std::move(entries), CListTable::ERows::kEntriesOnly, sink,
                   {NumberColumnRules("P\n(psi)", [&data](int i) { return data.GetViscosityP(i); },
                               [&data](int i, double v) { data.SetViscosityP(i, v); }),
                    NumberColumnRules("Uo\n(cp)", [&data](int i) { return data.GetViscosityUo(i); },
                               [&data](int i, double v) { data.SetViscosityUo(i, v); }),
                    NumberColumnRules("Ug\n(cp)", [&data](int i) { return data.GetViscosityUg(i); },
                               [&data](int i, double v) { data.SetViscosityUg(i, v); })});
}

std::unique_ptr<CMulticolumnData> GasCapTable(CGCPSeries& series, const CProductionArray& history,
                                              const CTimeAxis& axis, const CString& gasUnit, IDataEvent* sink) {
  CEntries entries{[&series] { return series.GetCount(); }, [&series](int i, int k) { series.InsertPoints(i, k); },
                   [&series](int i, int k) { series.RemovePoints(i, k); }};
  CFieldRules time = TimeColumnRules(axis, [&series](int i) { return series.GetTime(i); },
                             [&series](int i, double t) { series.SetTime(i, t); });
  const auto titled = [&gasUnit](const char* label) {
    CString title;
    title.Format("%s\n%s", label, gasUnit.GetString());
    return title;
  };
  CFieldRules gp;
  gp.title = titled("Gp");
  gp.text = [&series, &history](int i) { return Number(series.GetGp(i, history)); };
  gp.shown = true;
  CFieldRules delta = NumberColumnRules("", [&series](int i) { return series.GetDeltaGpg(i); },
                                [&series](int i, double d) { series.SetDeltaGpg(i, d); });
  delta.title = titled("Delta Gpg");
  CFieldRules gpg = NumberColumnRules("", [&series](int i) { return series.GetGpg(i); },
                              [&series](int i, double g) { series.SetGpg(i, g); });
  gpg.title = titled("Gpg");
  return MakeTable(std::move(entries), CListTable::ERows::kExactlyTheEntries, sink,
                   {std::move(time), std::move(gp), std::move(delta), std::move(gpg)});
}

}  // namespace vorn::model
