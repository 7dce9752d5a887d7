// The value classes the link hands its callers: curve names, zone codes, the interval list,
// well locations and codes, date-times and the identifier-construction rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/date.h"
#include "engine/curve_name.h"
#include "engine/config_records.h"
#include "engine/date_time.h"
#include "engine/db_library.h"
#include "engine/db_key_id.h"
#include "engine/single_value_records.h"
#include "engine/well_objects.h"
#include "engine/link_values.h"
#include "link/lookup_objects.h"

namespace {

std::vector<std::string> Names(const CCurveNameArray& names) {
  std::vector<std::string> out;
  for (int i = 0; i < names.GetSize(); ++i) out.push_back(names[i]->GetName().str() + names[i]->GetDescription().str());
  return out;
}

TEST(CurveNames, SortByNameIsByteOrderAndKeepsEqualNamesInOrder) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> in;
    std::vector<std::string> out;
  };
  for (const Case& c : std::vector<Case>{
           {{{"oil", ""}, {"Oil", "1"}, {"Gas", ""}, {"Oil", "2"}}, {"Gas", "Oil1", "Oil2", "oil"}},
           {{{"Water", ""}}, {"Water"}},
           {{}, {}},
       }) {
    CCurveNameArray names;
    for (const auto& [name, description] : c.in) names.Add(new CCurveName(name, 'P', description, 0, 0));
    names.SortByName();
    EXPECT_EQ(Names(names), c.out);
  }
}

TEST(CurveNames, CaseCountsAndANullDescriptionIsEmpty) {
  CCurveNameArray names;
  names.AddNewDistinctCurve("OIL", 'P', 1, "Zone oil", 1);
  EXPECT_EQ(names.FindCurveName("oil", 2), -1);
  EXPECT_EQ(names.FindCurveName("OIL", 0), -1);
  const CCurveName none(nullptr, 'C', nullptr, 0, -1);
  EXPECT_TRUE(none.GetDescription().IsEmpty());
  EXPECT_EQ(CCurveName().GetType(), 0);
}

TEST(ZoneCodes, EachZoneOnceAndDeepCopies) {
  CZoneCodeObjArray zones;
  const CDBKeyID upper1("K1", "UPPER", "", 1, 0), upper2("K2", "UPPER", "", 1, 0), completion("K3", "", "", 0, 0);
  for (const CDBKeyID* id : {&upper1, &upper2, &completion, &completion}) zones.AddDistinctZoneCode(id);
  ASSERT_EQ(zones.GetSize(), 2);
  EXPECT_EQ(zones.Find("UPPER"), 0);
  EXPECT_EQ(zones.Find("N/A"), 1);
  EXPECT_EQ(zones.Find("upper"), -1);
  EXPECT_EQ(zones[1]->GetIdentifier(), "N/A");
  CZoneCodeObjArray copy;
  copy.Add(new CZoneCodeObj("OLD", "old"));
  copy = zones;
  ASSERT_EQ(copy.GetSize(), 2);
  zones[0]->SetZoneCode("LOWER");
  EXPECT_EQ(copy[0]->GetZoneCode(), "UPPER");
}

TEST(IntervalList, FirstDescriptionStaysAndSortingKeepsPairs) {
  CIntervalList list;
  list.AddZoneCode("Z1", "Water");
  list.AddZoneCode("Z2", "Oil");
  list.AddZoneCode("Z1", "Gas");
  EXPECT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list.GetZoneCodeDesc("Z1"), "Water");
  EXPECT_EQ(list.GetZoneCodeDesc("Z9"), "");
  list.SortByDesc();
  EXPECT_EQ(list.GetZoneCode(0), "Z2");
  EXPECT_EQ(list.GetZoneCodeDesc("Z1"), "Water");
  CIntervalList copy;
  copy.AddZoneCode("OLD", "old");
  EXPECT_EQ(list.GetIntervalList(copy), 2);
  EXPECT_EQ(copy.GetSize(), 2);
  EXPECT_EQ(copy.GetZoneCodeDesc("OLD"), "");
  EXPECT_EQ(copy.GetZoneCodeDesc("Z2"), "Oil");
}

TEST(WellLocations, SearchBySortedCompletionKey) {
  CWellLocationArray none;
  EXPECT_EQ(none["A"], -1);
  struct Case {
    std::vector<const char*> keys;
    const char* probe;
    int found;
  };
  for (const Case& c : std::vector<Case>{
           {{"A"}, "A", 0},
           {{"A"}, "a", -1},
           {{"A", "B", "C"}, "C", 2},
           {{"A", "B", "C"}, "D", -1},
           {{"A", "B", "C"}, "0", -1},
           {{"A", "B", "C", "D", "E", "F"}, "D", 3},
           {{"B", "a", "b"}, "a", 1},  // byte order: capitals before small letters
           {{"B", "a", "b"}, "A", -1},
           {{"K1", "K2", "K3", "K4"}, "k3", -1},
       }) {
    CWellLocationArray locations;
    for (const char* key : c.keys) locations.Add(new CWellLocation(key, "N/A", key));
    EXPECT_EQ(locations[CString(c.probe)], c.found) << c.probe;
    EXPECT_EQ(locations[0]->GetCompletionKey(), c.keys[0]);
  }
  const CWellLocation unknown;
  EXPECT_EQ(unknown.GetIdentifier(), "Unknown");
  EXPECT_EQ(unknown.GetZoneCode(), "N/A");
  EXPECT_EQ(unknown.GetWellTypeCode(), "??");
  EXPECT_EQ(unknown.GetBhX(), 0);
}

TEST(WellCodes, NamesOfCodesAndOfMissingCodes) {
  CWellStatusArray statuses;
  statuses.Add(new CWellStatus("PR", "Producing"));
  CWellTypeArray types;
  types.Add(new CWellType("OIL", "Oil Well"));
  EXPECT_EQ(statuses.GetStatusName("PR"), "Producing");
  const CString missingStatus = statuses.GetStatusName("pr");
  EXPECT_EQ(types.GetTypeName("GAS"), "Undefined Type Name");
  EXPECT_EQ(missingStatus, "Undefined Status Name") << "a later miss does not change an earlier answer";
}

TEST(DateTimes, DayNumbersNullsAndOrder) {
  const double origin = 2415020;
  int year = 0, month = 0, day = 0;
  ASSERT_TRUE(CDate::DateValue(origin + 5, year, month, day));
  struct Case {
    double dayNumber;
    double expected;
  };
  for (const Case& c : std::vector<Case>{{5, origin + 5}, {origin, origin}, {origin - 1, 2 * origin - 1},
                                         {MDYToJulian(2, 3, 2001), MDYToJulian(2, 3, 2001)}}) {
    EXPECT_EQ(CDateTime(c.dayNumber).GetDayNumber(), c.expected) << c.dayNumber;
  }
  short y = 0;
  USHORT m = 0, d = 0;
  CDateTime(5.0).GetDateTime(&y, &m, &d, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(y, year);
  EXPECT_EQ(m, month);
  EXPECT_EQ(d, day);

  CDateTime timeOnly;
  timeOnly.SetDateTime(0, 0, 0, 10, 30, 0, 0);
  EXPECT_TRUE(timeOnly.IsNull());
  CDateTime date;
  date = MDY_TIME{3, 15, 2001};
  EXPECT_FALSE(date.IsNull());
  EXPECT_EQ(date.GetDayNumber(), MDYToJulian(3, 15, 2001));

  CDateTime a, b;
  a.SetDateTime(2001, 3, 15, 10, 30, 5, 100);
  b.SetDateTime(2001, 3, 15, 10, 30, 5, 200);
  EXPECT_TRUE(b > a);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(a == b);
  b.SetDateTime(2001, 3, 15, 10, 30, 5, 100);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(a > b);
  CDateTime minusOne, zero;
  minusOne.SetDateTime(-1, 1, 1, 0, 0, 0, 0);
  zero.SetDateTime(0, 1, 1, 0, 0, 0, 0);
  EXPECT_TRUE(minusOne < zero);
}

TEST(IdentifierRule, StoredFormAndReadingBack) {
  struct Format {
    const char *first, *second, *third;
    int local;
    const char* stored;
  };
  for (const Format& f : std::vector<Format>{{"A", "B", "C", 1, "A|B|C;1"},
                                             {"A", "", "C", 0, "A|C;0"},
                                             {"", "", "", 1, ";1"},
                                             {"", "B", "", 0, "|B;0"}}) {
    CIdentifierDescription rule;
    rule.m_strFirstPart = f.first;
    rule.m_strSecondPart = f.second;
    rule.m_strThirdPart = f.third;
    rule.m_nUseLocalNames = f.local;
    EXPECT_EQ(FormatIdentifierRule(rule), f.stored);
  }
  CStringArray known;
  for (const char* d : {"A", "B", "C", "D", "Well Name"}) known.Add(d);
  struct Parse {
    const char* stored;
    const char *first, *second, *third;
    int local;
  };
  for (const Parse& p : std::vector<Parse>{{"A|X|B;1", "A", "B", "", 1},
                                           {";1", "", "", "", 1},
                                           {"A|B|C|D;0", "A", "B", "C", 0},
                                           {"Well Name;10", "Well Name", "", "", 0},
                                           {"A||C", "A", "C", "", 0},
                                           {"", "", "", "", 0}}) {
    CIdentifierDescription rule;
    rule.m_strThirdPart = "left over";
    ParseIdentifierRule(p.stored, known, rule);
    EXPECT_EQ(rule.m_strFirstPart, p.first) << p.stored;
    EXPECT_EQ(rule.m_strSecondPart, p.second) << p.stored;
    EXPECT_EQ(rule.m_strThirdPart, p.third) << p.stored;
    EXPECT_EQ(rule.m_nUseLocalNames, p.local) << p.stored;
  }
}

TEST(LookupObjects, FromTheirRowsAndCopies) {
  CFilterInfoRec row(nullptr, "");
  row.m_strCode = "NORTH";
  row.m_strName = "North Field";
  row.m_lWellCount = 12;
  row.m_Dates[CFilterInfoRec::kUpdateInj] = CDateTime(MDYToJulian(3, 1, 2020));
  const CFilterInfoObj named(row);
  EXPECT_EQ(named.GetFilterName(), "North Field");
  EXPECT_EQ(named.GetWellCount(), 12);
  EXPECT_EQ(named.GetUpdateDateInj().GetDayNumber(), MDYToJulian(3, 1, 2020));
  EXPECT_TRUE(named.GetInitLoadDateProd().IsNull());
  row.m_strLocalName = "Nordfeld";
  EXPECT_EQ(CFilterInfoObj(row).GetFilterName(), "Nordfeld") << "the local name when there is one";

  CSingleValueRec value(nullptr, "");
  value.m_strValueKey = "K1";
  value.m_strValueZone = "UPPER";
  value.m_strValueName = "Porosity";
  value.m_dValue = 0.21;
  const CSingleValue fromRow(value, 1);
  EXPECT_EQ(fromRow.GetPrimaryKey(), "K1");
  EXPECT_EQ(fromRow.GetSecondaryKey(), "UPPER");
  EXPECT_EQ(fromRow.GetObjectName(), "Porosity");
  EXPECT_EQ(fromRow.GetDataValue(), 0.21);
  EXPECT_EQ(fromRow.GetDBKeyType(), 1);
  EXPECT_EQ(CSingleValue("K2", "N/A", "Area", 40, 0).GetTypeCode(), 3);

  CMapCoordinateTypeArray systems, copy;
  systems.Add(new CMapCoordinateType(1, 2, "UTM 14", "Easting", "Northing"));
  copy = systems;
  ASSERT_EQ(copy.GetSize(), 1);
  EXPECT_NE(copy[0], systems[0]);
  EXPECT_EQ(copy[0]->GetYDescription(), "Northing");
  EXPECT_EQ(copy[0]->GetXOriginReference(), 1);
}

TEST(DoubleVectors, GrowWithZerosAndNullStaysNull) {
  int count = 3;
  double* values = new double[3]{1.5, 2.5, 3.5};
  values = ExpandDoubleVector(values, &count, 2);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(std::vector<double>(values, values + 5), (std::vector<double>{1.5, 2.5, 3.5, 0, 0}));
  delete[] values;
  int none = 4;
  EXPECT_EQ(ExpandDoubleVector(nullptr, &none, 2), nullptr);
  EXPECT_EQ(none, 4);
}

}  // namespace
