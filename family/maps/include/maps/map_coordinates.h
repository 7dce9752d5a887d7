#pragma once
// The coordinate choice of the map: map X/Y or latitude/longitude, offered as two choices of its
// own followed by the installation's map coordinate types. A type whose X origin reference is
// kGeographicReference is read as longitude (X) and latitude (Y); every other type is a map grid.
#include <vector>

#include "core/cstring.h"
#include "maps/map_object.h"

class CMapCoordinateTypeArray;

namespace vorn::maps {

inline constexpr int kGeographicReference = 1;

struct CCoordinateChoice {
  CString text;
  EMapAxes axes = EMapAxes::kMapXY;
};

std::vector<CCoordinateChoice> CoordinateChoices(const CMapCoordinateTypeArray& types);

}  // namespace vorn::maps
