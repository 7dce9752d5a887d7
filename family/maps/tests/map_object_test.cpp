// The map's wells: their positions by the attributes, the extent, and the selection set.
#include <gtest/gtest.h>

#include <vector>

#include "engine/db_key_id.h"
#include "engine/well_objects.h"
#include "engine/well_records.h"
#include "link/lookup_objects.h"
#include "maps/map_coordinates.h"
#include "maps/map_object.h"

namespace vorn::maps {
namespace {

// The five wells of the example database (examples/tarn_valley.sqlite, table well_location) and
// one without a location.
struct WellRow {
  const char* key;
  double positions[CWellLocation::kPositions];
};
constexpr WellRow kWells[] = {
    {"T-101", {52.105495, -114.295528, 52.105495, -114.295528, 1000, 2000, 1000, 2000}},
    {"T-102", {52.107308, -114.289624, 52.106484, -114.286046, 2320, 2660, 3120, 2360}},
    {"T-103", {52.105495, -114.283721, 52.105495, -114.283721, 3640, 2000, 3640, 2000}},
    {"T-104", {52.107308, -114.277818, 52.107308, -114.277818, 4960, 2660, 4960, 2660}},
    {"T-105", {52.105495, -114.271914, 52.106593, -114.273032, 6280, 2000, 6030, 2400}},
};

class MapObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const WellRow& row : kWells) {
      CWellLocationRec rec(nullptr, "");
      rec.m_strCompletionKey = row.key;
      for (int i = 0; i < CWellLocation::kPositions; ++i) rec.m_dPositions[i] = row.positions[i];
      locations_.Add(new CWellLocation(rec, "N/A", CString("Tarn ") + row.key, 0));
      identifiers_.Add(new CDBKeyID(row.key, "N/A", CString("Tarn ") + row.key, 0, 1));
    }
    locations_.Add(new CWellLocation("T-106", "N/A", "Tarn T-106"));
    identifiers_.Add(new CDBKeyID("T-106", "N/A", "Tarn T-106", 0, 1));
    map_.Adopt();
  }

  CWellLocationArray locations_;
  CDBKeyIDArray identifiers_;
  CMapObject map_{&locations_, &identifiers_};
};

TEST_F(MapObjectTest, PositionsFollowTheCoordinateChoice) {
  ASSERT_EQ(map_.GetWellCount(), 6);
  EXPECT_EQ(map_.GetWellName(1), "Tarn T-102");
  struct Case {
    EMapPosition position;
    EMapAxes axes;
    double x, y;
  };
  const Case cases[] = {
      {EMapPosition::kSurface, EMapAxes::kMapXY, 2320, 2660},
      {EMapPosition::kBottomHole, EMapAxes::kMapXY, 3120, 2360},
      {EMapPosition::kSurface, EMapAxes::kLatLong, -114.289624, 52.107308},
      {EMapPosition::kBottomHole, EMapAxes::kLatLong, -114.286046, 52.106484},
  };
  for (const Case& c : cases) {
    CMapAttributes attributes;
    attributes.position = c.position;
    attributes.axes = c.axes;
    map_.SetAttributes(attributes);
    EXPECT_DOUBLE_EQ(map_.GetPosition(1).x, c.x);
    EXPECT_DOUBLE_EQ(map_.GetPosition(1).y, c.y);
  }
}

TEST_F(MapObjectTest, TheExtentLeavesOutAWellWithoutALocation) {
  EXPECT_TRUE(map_.HasPosition(0));
  EXPECT_FALSE(map_.HasPosition(5));
  const MapExtent extent = map_.GetExtent();
  EXPECT_DOUBLE_EQ(extent.left, 1000.0);
  EXPECT_DOUBLE_EQ(extent.right, 6280.0);
  EXPECT_DOUBLE_EQ(extent.bottom, 2000.0);
  EXPECT_DOUBLE_EQ(extent.top, 2660.0);
}

TEST_F(MapObjectTest, AttributesKeepTheSymbolSizeInItsLimits) {
  const int sizes[][2] = {{0, kMinSymbolSize}, {12, 12}, {500, kMaxSymbolSize}};
  for (const auto& size : sizes) {
    CMapAttributes attributes;
    attributes.symbolSize = size[0];
    map_.SetAttributes(attributes);
    EXPECT_EQ(map_.GetAttributes().symbolSize, size[1]);
  }
}

TEST_F(MapObjectTest, SelectionSetOperations) {
  // Each step on the selection and the wells selected after it.
  const std::vector<MapPoint> around123{{900, 1900}, {3700, 1900}, {3700, 2700}, {900, 2700}};
  const std::vector<MapPoint> aroundEast{{4000, 1900}, {7000, 1900}, {7000, 2700}, {4000, 2700}};
  struct Step {
    const char* name;
    void (*apply)(CMapObject&, const std::vector<MapPoint>&, const std::vector<MapPoint>&);
    std::vector<int> selected;
  };
  const Step steps[] = {
      {"toggle on", [](CMapObject& m, auto&, auto&) { m.Toggle(3); }, {3}},
      {"toggle off", [](CMapObject& m, auto&, auto&) { m.Toggle(3); }, {}},
      {"polygon", [](CMapObject& m, auto& a, auto&) { EXPECT_EQ(m.SelectInside(a), 3); }, {0, 1, 2}},
      {"second polygon adds", [](CMapObject& m, auto&, auto& b) { EXPECT_EQ(m.SelectInside(b), 2); }, {0, 1, 2, 3, 4}},
      {"again adds none", [](CMapObject& m, auto& a, auto&) { EXPECT_EQ(m.SelectInside(a), 0); }, {0, 1, 2, 3, 4}},
      {"deselect all", [](CMapObject& m, auto&, auto&) { m.DeselectAll(); }, {}},
      {"select all takes the unplaced well too", [](CMapObject& m, auto&, auto&) { m.SelectAll(); }, {0, 1, 2, 3, 4, 5}},
      {"out of range is ignored", [](CMapObject& m, auto&, auto&) { m.Toggle(-1); m.Toggle(6); m.Select(99, false); },
       {0, 1, 2, 3, 4, 5}},
      {"select off", [](CMapObject& m, auto&, auto&) { m.Select(0, false); }, {1, 2, 3, 4, 5}},
  };
  for (const Step& step : steps) {
    step.apply(map_, around123, aroundEast);
    EXPECT_EQ(map_.GetSelectedIndexes(), step.selected) << step.name;
    EXPECT_EQ(map_.GetSelectedCount(), static_cast<int>(step.selected.size())) << step.name;
  }
  CDBKeyIDArray chosen;
  chosen.Add(new CDBKeyID("OLD", "N/A", "old", 0, 1));
  map_.GetSelectedIdentifiers(chosen);
  ASSERT_EQ(chosen.GetSize(), 5);
  EXPECT_EQ(chosen[0]->GetCompletionKey(), "T-102");
  EXPECT_EQ(chosen[4]->GetCompletionKey(), "T-106");
  // Copies: the map's own identifiers stay.
  EXPECT_NE(chosen[0], identifiers_[1]);
}

TEST(CoordinateChoices, TheTwoOwnChoicesThenTheInstallationsTypes) {
  CMapCoordinateTypeArray types;
  types.Add(new CMapCoordinateType(1, 1, "Geographic", "Longitude", "Latitude"));
  types.Add(new CMapCoordinateType(2, 3, "UTM 11N", "Easting", "Northing"));
  const std::vector<CCoordinateChoice> choices = CoordinateChoices(types);
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(choices[0].axes, EMapAxes::kMapXY);
  EXPECT_EQ(choices[1].axes, EMapAxes::kLatLong);
  EXPECT_EQ(choices[2].text, "Geographic (Longitude, Latitude)");
  EXPECT_EQ(choices[2].axes, EMapAxes::kLatLong);
  EXPECT_EQ(choices[3].axes, EMapAxes::kMapXY);
}

}  // namespace
}  // namespace vorn::maps
