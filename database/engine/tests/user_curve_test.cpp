// User-defined curves: whole curves packed into one row, read back bit for bit.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "dataobjects/curve_obj.h"
#include "engine/userdef_curve_records.h"
#include "engine_test_support.h"

namespace {

class UserCurveTest : public EngineTest {
 protected:
  // A record set on one identifier's curve, as the engine opens it to write or read.
  std::unique_ptr<CUserDefCrvDataRec> OpenCurve(const CString& key, const CString& zone, const CString& name) {
    auto rec = std::make_unique<CUserDefCrvDataRec>(&DataPool(), "");
    const bool interval = zone != "N/A";
    rec->SetTableName(interval ? "interval_userdef_curves" : "completion_userdef_curves");
    rec->m_strFilter = interval ? "completion_key = ? AND zone_code = ? AND curve_name = ?"
                                : "completion_key = ? AND curve_name = ?";
    rec->SetIntervalFlag(interval ? 1 : 0);
    rec->SetFieldCount(interval ? 13 : 12);
    rec->SetParamCount(interval ? 3 : 2);
    rec->SetCompletionKeyParam(key);
    rec->SetZoneCodeParam(zone);
    rec->SetCurveNameParam(name);
    rec->Open(CRecordset::snapshot);
    return rec;
  }
};

// Values chosen to lose bits in any text or float round trip: thirds, subnormals, extremes.
double Awkward(int i, int salt) {
  switch ((i + salt) % 7) {
    case 0: return 1.0 / 3.0 * (i + 1);
    case 1: return -std::ldexp(1.0, -1070) * (i + 1);
    case 2: return DBL_MAX / (i + 2);
    case 3: return DBL_MIN;
    case 4: return 2451545.0 + i * 30.436875;
    case 5: return -0.0;
    default: return 6.02214076e23 * i;
  }
}

CCurveObj MakeCurve(int n, const char* name, const char* key, const char* zone, int keyType) {
  CCurveObj curve;
  auto* points = new CURVEPOINT[n];
  for (int i = 0; i < n; ++i) points[i] = {1, Awkward(i, 0), Awkward(i, 3)};
  curve.SetCurvePtr(n, points);
  curve.SetName(name);
  curve.SetCompletionKey(key);
  curve.SetZoneCode(zone);
  curve.SetDBKeyType(keyType);
  curve.SetXType('N');
  curve.SetYType('N');
  return curve;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_P(UserCurveTest, CurvesOfEveryLengthReadBackBitForBit) {
  for (int n : {1, 2000, 2001, 5000}) {
    const CString name = FormatString("C%d", n);
    CCurveObj curve = MakeCurve(n, name, "W1", "N/A", 0);
    OpenCurve("W1", "N/A", name)->WriteCurve(&curve, nullptr);

    auto rec = OpenCurve("W1", "N/A", name);
    ASSERT_FALSE(rec->IsEOF()) << n;
    EXPECT_EQ(rec->m_lNumPoints, n);
    ASSERT_EQ(rec->m_CurveData.GetSize(), 16 * n);
    // x before y, little-endian.
    const double first = Awkward(0, 0);
    BYTE expected[8];
    std::uint64_t bits;
    std::memcpy(&bits, &first, 8);
    for (int b = 0; b < 8; ++b) expected[b] = static_cast<BYTE>(bits >> (8 * b));
    EXPECT_EQ(std::memcmp(rec->m_CurveData.GetData(), expected, 8), 0);

    CCurveObj back;
    char xType = 'N', yType = 'N';
    CDBKeyID id("W1", "N/A", "Well 1", 0, 0);
    rec->ReadCurve(&id, &back, &xType, &yType);
    ASSERT_EQ(back.GetNumPoints(), n);
    int wrong = 0;
    for (int i = 0; i < n; ++i) {
      double x = 0, y = 0;
      back.GetCurveData(i, &x, &y);
      if (!SameBits(x, Awkward(i, 0)) || !SameBits(y, Awkward(i, 3))) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << n << " points";
    EXPECT_EQ(back.GetName(), name);
    EXPECT_EQ(back.GetIdentifier(), "Well 1");
  }
  EXPECT_TRUE(messages_.Messages().empty());
  const std::string length = GetParam() == Backend::SQLite ? "length" : "octet_length";
  EXPECT_EQ(QueryDataPool("SELECT curve_name, num_points, " + length +
                          "(curve_data) FROM completion_userdef_curves ORDER BY num_points"),
            (Rows{{"C1", "1", "16"}, {"C2000", "2000", "32000"}, {"C2001", "2001", "32016"}, {"C5000", "5000", "80000"}}));
}

TEST_P(UserCurveTest, WritingACurveAgainReplacesItsRowAndIntervalsKeepTheirZone) {
  CCurveObj first = MakeCurve(3, "PRESSURE", "W1", "Z1", 1);
  OpenCurve("W1", "Z1", "PRESSURE")->WriteCurve(&first, nullptr);
  CCurveObj second = MakeCurve(5, "PRESSURE", "W1", "Z1", 1);
  second.SetXType('J');
  second.SetXIncrementText("MONTH");
  OpenCurve("W1", "Z1", "PRESSURE")->WriteCurve(&second, nullptr);
  CCurveObj other = MakeCurve(2, "PRESSURE", "W1", "Z2", 1);
  OpenCurve("W1", "Z2", "PRESSURE")->WriteCurve(&other, nullptr);

  EXPECT_EQ(QueryDataPool("SELECT completion_key, zone_code, curve_name, num_points, X_type, X_increment "
                          "FROM interval_userdef_curves ORDER BY zone_code"),
            (Rows{{"W1", "Z1", "PRESSURE", "5", "J", "MONTH"}, {"W1", "Z2", "PRESSURE", "2", "N", "N/A"}}));
  EXPECT_TRUE(OpenCurve("W1", "N/A", "PRESSURE")->IsEOF()) << "the completion has no such curve";
}

TEST_P(UserCurveTest, DeletingShowsEachCurveAndReadingSkipsIdentifiersWithout) {
  for (const char* name : {"A", "B", "C"}) {
    CCurveObj curve = MakeCurve(2, name, "W1", "N/A", 0);
    OpenCurve("W1", "N/A", name)->WriteCurve(&curve, nullptr);
  }
  CCurveObj w3 = MakeCurve(4, "A", "W3", "N/A", 0);
  OpenCurve("W3", "N/A", "A")->WriteCurve(&w3, nullptr);

  // Curve A of identifiers W1, W2 (none) and W3.
  CDBKeyIDArray ids;
  for (const char* key : {"W1", "W2", "W3"}) ids.Add(new CDBKeyID(key, "N/A", CString("Well ") + key, 0, 0));
  CCurveObjectArray curves;
  int processed = 0, total = 3;
  auto reader = OpenCurve("W1", "N/A", "A");
  EXPECT_TRUE(reader->ReadCurves(ids, curves, &processed, &total, nullptr));
  ASSERT_EQ(curves.GetSize(), 2);
  EXPECT_EQ(curves[0]->GetCompletionKey(), "W1");
  EXPECT_EQ(curves[0]->GetNumPoints(), 2);
  EXPECT_EQ(curves[1]->GetCompletionKey(), "W3");
  EXPECT_EQ(curves[1]->GetNumPoints(), 4);

  CRecordingStatusBox cancelling;
  cancelling.cancelAfterAsks = 0;
  CCurveObjectArray stopped;
  auto again = OpenCurve("W1", "N/A", "A");
  again->ReadCurves(ids, stopped, &processed, &total, &cancelling);
  EXPECT_EQ(stopped.GetSize(), 1) << "a cancel ends the reading";
  ASSERT_EQ(cancelling.lines.size(), 1u);
  EXPECT_EQ(cancelling.lines[0].second, "Processed 0 records out of 3.");

  CUserDefCrvDataRec all(&DataPool(), "");
  all.SetTableName("completion_userdef_curves");
  all.m_strFilter = "completion_key = ?";
  all.SetParamCount(2);
  all.SetCompletionKeyParam("W1");
  all.m_strSort = "curve_name";
  // Two parameters bind the key and the curve name; the filter has the one marker.
  all.Open(CRecordset::snapshot);
  CRecordingStatusBox box;
  all.DeleteCurves(&box);
  ASSERT_EQ(box.lines.size(), 3u);
  EXPECT_EQ(box.lines[0].second, "Deleted 1 Curve(s) for A");
  EXPECT_EQ(box.lines[2].second, "Deleted 3 Curve(s) for C");
  EXPECT_EQ(box.lines[2].first, 2);
  EXPECT_EQ(QueryDataPool("SELECT completion_key, curve_name FROM completion_userdef_curves"), (Rows{{"W3", "A"}}));
}

TEST_P(UserCurveTest, ShortPointDataReadsOnlyItsWholePointsAndDateGapsAreFilled) {
  auto rec = OpenCurve("W1", "N/A", "MONTHLY");
  rec->AddNew();
  rec->m_strCompletionKey = "W1";
  rec->m_strCurveName = "MONTHLY";
  rec->m_strXType = "J";
  rec->m_strXIncrement = "MONTH";
  rec->m_strYType = "N";
  rec->m_lNumPoints = 10;
  // Two whole points (01/01/2000 and 04/01/2000) and half of a third.
  const double values[] = {2451545, 7, 2451636, 9, 1};
  rec->m_CurveData.SetSize(40);
  std::memcpy(rec->m_CurveData.GetData(), values, 40);
  ASSERT_TRUE(rec->Update());

  auto read = OpenCurve("W1", "N/A", "MONTHLY");
  EXPECT_EQ(read->PointsOfRow(), 2);
  CCurveObj curve;
  char xType = 'J', yType = 'N';
  read->ReadCurve(nullptr, &curve, &xType, &yType);
  ASSERT_EQ(curve.GetNumPoints(), 4) << "February and March are filled with zeros";
  double x = 0, y = 0;
  curve.GetCurveData(1, &x, &y);
  EXPECT_EQ(x, 2451576);
  EXPECT_EQ(y, 0);
  curve.GetCurveData(3, &x, &y);
  EXPECT_EQ(x, 2451636);
  EXPECT_EQ(y, 9);
  EXPECT_EQ(curve.GetXIncrementText(), "MONTH");
}

VORN_ON_BOTH_DATABASES(UserCurveTest);

}  // namespace
