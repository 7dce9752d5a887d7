#pragma once
// CMapObject: the data of a well map. The wells of the connected databases with their names and
// their four positions (surface and bottom hole, map X/Y and latitude/longitude), which of them
// are selected, and how the map shows them (names, symbol size, surface or bottom hole, X/Y or
// latitude/longitude). Display-free: the selecting view draws it (gantor32).
#include <vector>

#include "maps/map_geometry.h"
#include "core/cstring.h"

class CDatabaseLink;
class CDBKeyIDArray;
class CWellLocation;
class CWellLocationArray;

namespace vorn::maps {

enum class EMapPosition { kSurface, kBottomHole };
enum class EMapAxes { kMapXY, kLatLong };

struct CMapAttributes {
  BOOL showNames = TRUE;
  // The symbol's diameter in pixels.
  int symbolSize = 9;
  EMapPosition position = EMapPosition::kSurface;
  EMapAxes axes = EMapAxes::kMapXY;
};

// The symbol sizes the attributes accept.
inline constexpr int kMinSymbolSize = 3;
inline constexpr int kMaxSymbolSize = 40;

class CMapObject {
 public:
  // The wells go into the two arrays (not owned): their locations, and their identifiers in the
  // same order.
  CMapObject(CWellLocationArray* locations, CDBKeyIDArray* identifiers);
  CMapObject(const CMapObject&) = delete;
  CMapObject& operator=(const CMapObject&) = delete;

  // Reads the completions the link knows, with their locations; everything is deselected. The
  // number of wells, or the link's negative answer (the map then empty).
  int Load(CDatabaseLink& link);
  // Takes the wells of two filled arrays of equal length (what Load does after reading).
  void Adopt();

  int GetWellCount() const { return static_cast<int>(selected_.size()); }
  const CWellLocation& GetWell(int index) const;
  // The name shown beside the symbol: the well's identifier.
  CString GetWellName(int index) const;
  // A well without a location (every position 0) is not drawn and cannot be picked.
  bool HasPosition(int index) const;
  // Where the attributes put the well: x is the map X or the longitude, y the map Y or latitude.
  MapPoint GetPosition(int index) const;
  // The extent of every well that has a position.
  MapExtent GetExtent() const;

  const CMapAttributes& GetAttributes() const { return attributes_; }
  // The symbol size is kept within its limits.
  void SetAttributes(const CMapAttributes& attributes);

  // ---- The selection
  bool IsSelected(int index) const;
  void Select(int index, bool on);
  void Toggle(int index);
  void SelectAll();
  void DeselectAll();
  // Adds the wells with a position inside the polygon (map coordinates); how many were added.
  int SelectInside(const std::vector<MapPoint>& polygon);
  int GetSelectedCount() const;
  std::vector<int> GetSelectedIndexes() const;
  // The selected wells' identifiers, as copies (what was in the array is deleted first).
  void GetSelectedIdentifiers(CDBKeyIDArray& out) const;

 private:
  bool Valid(int index) const { return index >= 0 && index < GetWellCount(); }

  CWellLocationArray* locations_;
  CDBKeyIDArray* identifiers_;
  std::vector<bool> selected_;
  CMapAttributes attributes_;
};

}  // namespace vorn::maps
