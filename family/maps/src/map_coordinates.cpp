#include "maps/map_coordinates.h"

#include "link/lookup_objects.h"

namespace vorn::maps {

std::vector<CCoordinateChoice> CoordinateChoices(const CMapCoordinateTypeArray& types) {
  std::vector<CCoordinateChoice> choices{{"Map X / Y", EMapAxes::kMapXY}, {"Latitude / Longitude", EMapAxes::kLatLong}};
  for (int i = 0; i < types.GetSize(); ++i) {
    const CMapCoordinateType& type = *types.GetAt(i);
    CString text;
    text.Format("%s (%s, %s)", type.GetDescription().GetString(), type.GetXDescription().GetString(),
                type.GetYDescription().GetString());
    choices.push_back({text, type.GetXOriginReference() == kGeographicReference ? EMapAxes::kLatLong : EMapAxes::kMapXY});
  }
  return choices;
}

}  // namespace vorn::maps
