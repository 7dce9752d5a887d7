// The record-set layer against a real SQLite file and the test PostgreSQL server: every case
// runs on both.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "odbc/recordset.h"
#include "odbc_testing/scratch_database.h"

using vorn::odbc::testing::AllBackends;
using vorn::odbc::testing::Backend;
using vorn::odbc::testing::BackendName;
using vorn::odbc::testing::CScratchDatabase;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Rows of the table "sample", keyed by k.
class CSampleSet : public CRecordset {
 public:
  explicit CSampleSet(CDatabase* db) : CRecordset(db) { m_nFields = 7; }

  CString m_k, m_zone, m_t;
  int m_n = 0;
  double m_x = 0;
  DBTIMESTAMP m_d{};
  CByteArray m_b;
  CString m_params[4];

  CString GetDefaultSQL() override { return "sample"; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Text(pFX, "k", m_k);
    RFX_Text(pFX, "zone", m_zone);
    RFX_Int(pFX, "n", m_n);
    RFX_Double(pFX, "x", m_x);
    RFX_Date(pFX, "d", m_d);
    RFX_Binary(pFX, "b", m_b, 32000);
    RFX_Text(pFX, "t", m_t, 40);
    pFX->SetFieldType(CFieldExchange::param);
    for (UINT i = 0; i < m_nParams && i < 4; ++i) RFX_Text(pFX, "p", m_params[i]);
  }
  void GetRowKey(CStringArray& columns) const override { columns.Add("k"); }
};

// A class that reads one count.
class CCountSet : public CRecordset {
 public:
  explicit CCountSet(CDatabase* db) : CRecordset(db) { m_nFields = 1; }
  LONG m_count = 0;
  CString m_sql;
  CString GetDefaultSQL() override { return m_sql; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "count(*)", m_count);
  }
};

class RecordsetTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    db_ = std::make_unique<CScratchDatabase>(GetParam());
    db_->RunScript(std::string("CREATE TABLE sample (k ") + db_->TextKeyType() +
                   " NOT NULL PRIMARY KEY, zone VARCHAR(255), n INTEGER, x DOUBLE PRECISION, d TIMESTAMP, b " +
                   db_->BinaryType() + ", t VARCHAR(40));"
                   "INSERT INTO sample (k, zone, n, x) VALUES ('a', 'north', 1, 1.5);"
                   "INSERT INTO sample (k, zone, n, x) VALUES ('b', 'north', 2, 2.5);"
                   "INSERT INTO sample (k, zone, n, x) VALUES ('c', 'south', 3, 3.5);"
                   "INSERT INTO sample (k, zone, n, x) VALUES ('d', 'north', 4, 4.5);");
  }
  CDatabase& Db() { return db_->Db(); }
  Rows Query(const std::string& sql) { return db_->Query(sql); }

  // Expects the call to throw a database exception with that SQLSTATE, and returns its code.
  template <class F>
  int ExpectDBError(const char* state, F&& f) {
    try {
      f();
    } catch (CDBException* e) {
      const int code = e->m_nRetCode;
      EXPECT_EQ(e->m_strSQLState, state) << e->m_strError.GetString();
      e->Delete();
      return code;
    }
    ADD_FAILURE() << "no database exception";
    return 0;
  }

  std::unique_ptr<CScratchDatabase> db_;
};

TEST_P(RecordsetTest, FiltersWithTwoParametersAndRequeriesWithNewValues) {
  CSampleSet set(&Db());
  set.m_strFilter = "zone = ? AND k > ?";
  set.m_strSort = "k DESC";
  set.m_nParams = 2;
  set.m_params[0] = "north";
  set.m_params[1] = "a";
  ASSERT_TRUE(set.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly));
  EXPECT_EQ(set.GetSQL(), "SELECT k,zone,n,x,d,b,t FROM sample WHERE zone = ? AND k > ? ORDER BY k DESC");
  std::string keys;
  for (; !set.IsEOF(); set.MoveNext()) keys += set.m_k.str();
  EXPECT_EQ(keys, "db");

  set.m_params[0] = "south";
  set.m_params[1] = "";
  set.Requery();
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.m_k, "c");
  EXPECT_EQ(set.m_n, 3);
  EXPECT_EQ(set.m_x, 3.5);
  set.MoveNext();
  EXPECT_TRUE(set.IsEOF());
  ExpectDBError("24000", [&] { set.MoveNext(); });
}

TEST_P(RecordsetTest, AddNewEditAndDeleteChangeOnlyTheirRow) {
  CSampleSet set(&Db());
  set.m_strFilter = "k = ?";
  set.m_nParams = 1;
  set.m_params[0] = "b";
  set.Open(CRecordset::snapshot);
  ASSERT_FALSE(set.IsEOF());

  set.AddNew();
  EXPECT_EQ(set.m_n, AFX_RFX_INT_PSEUDO_NULL);
  set.m_k = "e";
  set.m_n = 5;
  set.m_t = "new";
  DBTIMESTAMP when{2021, 3, 4, 5, 6, 7, 0};
  set.m_d = when;
  EXPECT_TRUE(set.Update());
  EXPECT_EQ(set.m_k, "b") << "the members are the current row again";

  set.Edit();
  set.m_x = -7.25;
  EXPECT_TRUE(set.Update());
  set.Edit();
  EXPECT_FALSE(set.Update()) << "nothing changed";

  EXPECT_EQ(Query("SELECT k, n, t, x, zone FROM sample ORDER BY k"),
            (Rows{{"a", "1", "<null>", "1.5", "north"},
                  {"b", "2", "<null>", "-7.25", "north"},
                  {"c", "3", "<null>", "3.5", "south"},
                  {"d", "4", "<null>", "4.5", "north"},
                  {"e", "5", "new", "<null>", "<null>"}}));

  set.Delete();
  EXPECT_TRUE(set.IsDeleted());
  set.MoveNext();
  EXPECT_TRUE(set.IsEOF());
  EXPECT_EQ(Query("SELECT k FROM sample ORDER BY k"), (Rows{{"a"}, {"c"}, {"d"}, {"e"}}));

  set.m_params[0] = "e";
  set.Requery();
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.m_d.year, 2021);
  EXPECT_EQ(set.m_d.second, 7);
  set.Edit();
  set.SetFieldNull(&set.m_t);
  set.SetFieldNull(&set.m_d);
  EXPECT_TRUE(set.Update());
  EXPECT_EQ(Query("SELECT t, d FROM sample WHERE k = 'e'"), (Rows{{"<null>", "<null>"}}));
}

TEST_P(RecordsetTest, NullColumnsReadAsPseudoNulls) {
  Db().ExecuteSQL("INSERT INTO sample (k) VALUES ('z')");
  CSampleSet set(&Db());
  set.m_strFilter = "k = 'z'";
  set.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.m_n, 32484);
  EXPECT_EQ(set.m_x, -9.123e19);
  EXPECT_EQ(set.m_d.year, 99);
  EXPECT_EQ(set.m_d.month, 99);
  EXPECT_EQ(set.m_d.day, 99);
  EXPECT_EQ(set.m_d.hour, 99);
  EXPECT_EQ(set.m_d.minute, 99);
  EXPECT_EQ(set.m_d.second, 99);
  EXPECT_TRUE(set.m_zone.IsEmpty());
  EXPECT_EQ(set.m_b.GetSize(), 0);
  for (void* field : {static_cast<void*>(&set.m_n), static_cast<void*>(&set.m_x), static_cast<void*>(&set.m_d),
                      static_cast<void*>(&set.m_zone), static_cast<void*>(&set.m_b)}) {
    EXPECT_TRUE(set.IsFieldNull(field));
  }
  EXPECT_FALSE(set.IsFieldNull(&set.m_k));
}

TEST_P(RecordsetTest, ParametersBeyondTheMarkersAreNotBound) {
  CSampleSet set(&Db());
  set.m_strFilter = "k = ?";
  set.m_nParams = 3;
  set.m_params[0] = "c";
  set.m_params[1] = "unused";
  set.m_params[2] = "unused";
  set.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.m_k, "c");
  set.Close();

  set.m_strFilter = "k = ? OR k = '?' OR k = ? OR k = ?";
  set.m_nParams = 2;
  ExpectDBError("07002", [&] { set.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly); });
  EXPECT_FALSE(set.IsOpen());
}

TEST_P(RecordsetTest, RecordSetsCloseWhenDestroyedOrWhenTheirDatabaseCloses) {
  {
    auto set = std::make_unique<CSampleSet>(&Db());
    set->Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    ASSERT_FALSE(set->IsEOF());
  }
  // An unfinished statement would still hold the table.
  Db().ExecuteSQL("DROP TABLE sample");
  Db().ExecuteSQL("CREATE TABLE sample2 (k VARCHAR(9))");
  CDatabase other;
  db_->OpenAnother(other);
  CCountSet count(&other);
  count.m_sql = "SELECT count(*) FROM sample2";
  count.Open(CRecordset::forwardOnly);
  other.Close();
  EXPECT_FALSE(count.IsOpen());
  ExpectDBError("08003", [&] { count.Open(); });
}

TEST_P(RecordsetTest, SeveralStatementsAreOpenOnOneConnection) {
  CSampleSet outer(&Db()), inner(&Db());
  outer.m_strSort = "k";
  outer.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  inner.m_strFilter = "k = ?";
  inner.m_nParams = 1;
  inner.Open(CRecordset::snapshot);
  std::string seen;
  for (; !outer.IsEOF(); outer.MoveNext()) {
    inner.m_params[0] = outer.m_k;
    inner.Requery();
    ASSERT_FALSE(inner.IsEOF());
    inner.Edit();
    inner.m_n = inner.m_n * 10;
    inner.Update();
    seen += outer.m_k.str();
  }
  EXPECT_EQ(seen, "abcd");
  EXPECT_EQ(Query("SELECT n FROM sample ORDER BY k"), (Rows{{"10"}, {"20"}, {"30"}, {"40"}}));
}

TEST_P(RecordsetTest, DriverErrorsCarryStateNativeCodeAndText) {
  CCountSet set(&Db());
  set.m_sql = "SELECT count(*) FROM no_such_table";
  try {
    set.Open();
    FAIL() << "no exception";
  } catch (CDBException* e) {
    EXPECT_EQ(e->m_nRetCode, -1);
    EXPECT_EQ(e->m_strSQLState.GetLength(), 5);
    EXPECT_NE(e->m_strError.Find("no_such_table"), -1) << e->m_strError.GetString();
    EXPECT_NE(e->m_strStateNativeOrigin.Find("State:" + e->m_strSQLState), -1);
    EXPECT_EQ(e->m_strError.Find("[unixODBC]"), -1) << "the origin is kept apart";
    e->Delete();
  }
  EXPECT_FALSE(set.IsOpen());

  CDatabase nowhere;
  try {
    nowhere.OpenEx("DRIVER={No Such Driver};Database=x", CDatabase::noOdbcDialog);
    FAIL() << "connected";
  } catch (CDBException* e) {
    EXPECT_EQ(e->m_strSQLState.GetLength(), 5);
    EXPECT_NE(e->m_strError.Find("No Such Driver"), -1) << e->m_strError.GetString();
    e->Delete();
  }
  EXPECT_FALSE(nowhere.IsOpen());
}

TEST_P(RecordsetTest, TransactionsCommitOrRollBack) {
  ASSERT_TRUE(Db().CanTransact());
  ASSERT_TRUE(Db().BeginTrans());
  EXPECT_FALSE(Db().BeginTrans()) << "one at a time";
  Db().ExecuteSQL("DELETE FROM sample WHERE k = 'a'");
  CSampleSet set(&Db());
  set.Open(CRecordset::snapshot);
  set.Delete();
  EXPECT_TRUE(Db().Rollback());
  EXPECT_EQ(Query("SELECT count(*) FROM sample"), (Rows{{"4"}}));

  ASSERT_TRUE(Db().BeginTrans());
  set.Requery();
  set.Delete();
  EXPECT_TRUE(Db().CommitTrans());
  EXPECT_FALSE(Db().CommitTrans());
  EXPECT_EQ(Query("SELECT k FROM sample ORDER BY k"), (Rows{{"b"}, {"c"}, {"d"}}));
}

TEST_P(RecordsetTest, TextIsUtf8AndCheckedBeforeItIsSent) {
  const CString word = "Z\xC3\xBCrich \xF0\x9F\x9B\xA2";
  CSampleSet set(&Db());
  set.m_strFilter = "k = ?";
  set.m_nParams = 1;
  set.m_params[0] = "a";
  set.Open(CRecordset::snapshot);
  set.Edit();
  set.m_t = word;
  set.Update();
  set.Requery();
  EXPECT_EQ(set.m_t, word);

  const Rows before = db_->Dump("sample");
  for (const std::string& bad : {std::string("a\xFF"), std::string("a\0b", 3)}) {
    set.Edit();
    set.m_t = CString(bad);
    EXPECT_EQ(ExpectDBError("22021", [&] { set.Update(); }), AFX_SQL_ERROR_INVALID_TEXT);
    set.CancelUpdate();
    set.m_params[0] = CString(bad);
    ExpectDBError("22021", [&] { set.Requery(); });
    set.m_params[0] = "a";
    set.Requery();
  }
  set.Edit();
  set.m_t = CString('x', 41);
  EXPECT_EQ(ExpectDBError("22001", [&] { set.Update(); }), AFX_SQL_ERROR_TEXT_TOO_LONG);
  set.CancelUpdate();
  set.Edit();
  set.m_t = CString("\xC3\xA9", 1) + CString("\xA9") + CString('x', 39);  // 40 characters, 41 bytes
  EXPECT_TRUE(set.Update());
  EXPECT_EQ(before.size(), db_->Dump("sample").size());
}

TEST_P(RecordsetTest, LongBinaryDataRoundTripsWhole) {
  CSampleSet set(&Db());
  set.m_strFilter = "k = 'c'";
  set.Open(CRecordset::snapshot);
  CByteArray bytes;
  bytes.SetSize(1 << 20);
  for (int i = 0; i < bytes.GetSize(); ++i) bytes[i] = static_cast<BYTE>((i * 131) ^ (i >> 8));
  set.Edit();
  set.m_b.Copy(bytes);
  set.Update();
  set.m_b.RemoveAll();
  set.Requery();
  ASSERT_EQ(set.m_b.GetSize(), bytes.GetSize());
  EXPECT_EQ(std::memcmp(set.m_b.GetData(), bytes.GetData(), bytes.GetSize()), 0);
}

TEST_P(RecordsetTest, InClausesBindTheirValuesWhereverTheyStand) {
  CStringArray values;
  for (int i = 0; i < 2500; ++i) values.Add(FormatString("v%d", i));
  values.Add("c");
  values.Add("it's");
  CSampleSet set(&Db());
  const CString clause = set.MakeInClause("k", values);
  EXPECT_EQ(clause.Left(10), "(k IN (?,?");
  EXPECT_NE(clause.Find(") OR k IN (?"), -1);
  set.m_strFilter = "k <> ? AND " + clause;
  set.m_nParams = 1;
  set.m_params[0] = "x";
  set.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.m_k, "c");
  set.MoveNext();
  EXPECT_TRUE(set.IsEOF());

  CStringArray none;
  EXPECT_TRUE(set.MakeInClause("k", none).IsEmpty());
  CStringArray two;
  two.Add("a");
  two.Add("d");
  CCountSet count(&Db());
  count.m_sql = "SELECT count(*) FROM sample WHERE " + count.MakeInClause("k", two) + " OR zone IN ('?')";
  count.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  EXPECT_EQ(count.m_count, 2);
}

TEST_P(RecordsetTest, RefusesWhatTheRecordSetCannotDo) {
  CSampleSet set(&Db());
  set.m_nFields = 6;
  EXPECT_EQ(ExpectDBError("HY000", [&] { set.Open(); }), AFX_SQL_ERROR_FIELD_COUNT);
  set.m_nFields = 7;
  set.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  EXPECT_FALSE(set.CanUpdate());
  ExpectDBError("HY092", [&] { set.Edit(); });
  ExpectDBError("HY092", [&] { set.AddNew(); });
  EXPECT_EQ(ExpectDBError("HY010", [&] { set.Open(); }), AFX_SQL_ERROR_RECORDSET_OPEN);
  set.Close();

  set.Open(CRecordset::snapshot, nullptr, CRecordset::appendOnly);
  EXPECT_FALSE(set.CanUpdate());
  EXPECT_TRUE(set.CanAppend());
  ExpectDBError("HY092", [&] { set.Delete(); });
  set.AddNew();
  set.m_k = "f";
  EXPECT_TRUE(set.Update());
  EXPECT_EQ(Query("SELECT count(*) FROM sample"), (Rows{{"5"}}));

  // A row taken away behind the record set's back.
  set.Close();
  set.Open(CRecordset::snapshot);
  Db().ExecuteSQL("DELETE FROM sample WHERE k = 'a'");
  EXPECT_EQ(ExpectDBError("HY000", [&] { set.Delete(); }), AFX_SQL_ERROR_NO_ROWS_AFFECTED);

  CCountSet count(&Db());
  count.m_sql = "SELECT count(*) FROM sample";
  count.Open();
  ExpectDBError("HY092", [&] { count.Edit(); });
}

INSTANTIATE_TEST_SUITE_P(Databases, RecordsetTest, ::testing::ValuesIn(AllBackends()),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
