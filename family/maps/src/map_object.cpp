#include "maps/map_object.h"

#include <algorithm>

#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "engine/well_objects.h"

namespace vorn::maps {

namespace {

constexpr int kCompletionKey = 0;

}  // namespace

CMapObject::CMapObject(CWellLocationArray* locations, CDBKeyIDArray* identifiers)
    : locations_(locations), identifiers_(identifiers) {}

int CMapObject::Load(CDatabaseLink& link) {
  locations_->Clean();
  identifiers_->Clean();
  selected_.clear();
  // The locations are merged with identifiers in completion-key order, one per completion.
  std::vector<const CDBKeyID*> wells;
  if (const CDBKeyIDArray* known = link.GetDBKeyIDArray()) {
    for (int i = 0; i < known->GetSize(); ++i) {
      if (known->GetAt(i)->GetDBKeyType() == kCompletionKey) wells.push_back(known->GetAt(i));
    }
  }
  std::stable_sort(wells.begin(), wells.end(), [](const CDBKeyID* a, const CDBKeyID* b) {
    return a->GetCompletionKey().Compare(b->GetCompletionKey()) < 0;
  });
  wells.erase(std::unique(wells.begin(), wells.end(),
                          [](const CDBKeyID* a, const CDBKeyID* b) { return a->GetCompletionKey() == b->GetCompletionKey(); }),
              wells.end());
  for (const CDBKeyID* id : wells) identifiers_->Add(new CDBKeyID(id));
  if (identifiers_->IsEmpty()) return 0;
  const int result = link.GetWellLocations(*locations_, *identifiers_, nullptr);
  if (result < 0 || locations_->GetSize() != identifiers_->GetSize()) {
    locations_->Clean();
    identifiers_->Clean();
    return result < 0 ? result : -1;
  }
  Adopt();
  return GetWellCount();
}

void CMapObject::Adopt() {
  const int count = std::min(locations_->GetSize(), identifiers_->GetSize());
  selected_.assign(static_cast<size_t>(std::max(0, count)), false);
}

const CWellLocation& CMapObject::GetWell(int index) const { return *locations_->GetAt(index); }

CString CMapObject::GetWellName(int index) const {
  return Valid(index) ? identifiers_->GetAt(index)->GetIdentifier() : CString();
}

bool CMapObject::HasPosition(int index) const {
  if (!Valid(index)) return false;
  const CWellLocation& well = GetWell(index);
  for (int p = 0; p < CWellLocation::kPositions; ++p) {
    if (well.GetPosition(static_cast<CWellLocation::Position>(p)) != 0.0) return true;
  }
  return false;
}

MapPoint CMapObject::GetPosition(int index) const {
  if (!Valid(index)) return {};
  const CWellLocation& well = GetWell(index);
  const bool surface = attributes_.position == EMapPosition::kSurface;
  if (attributes_.axes == EMapAxes::kLatLong) {
    return surface ? MapPoint{well.GetSurfLong(), well.GetSurfLat()} : MapPoint{well.GetBhLong(), well.GetBhLat()};
  }
  return surface ? MapPoint{well.GetSurfX(), well.GetSurfY()} : MapPoint{well.GetBhX(), well.GetBhY()};
}

MapExtent CMapObject::GetExtent() const {
  std::vector<MapPoint> points;
  for (int i = 0; i < GetWellCount(); ++i) {
    if (HasPosition(i)) points.push_back(GetPosition(i));
  }
  return ExtentOf(points);
}

void CMapObject::SetAttributes(const CMapAttributes& attributes) {
  attributes_ = attributes;
  attributes_.symbolSize = std::clamp(attributes.symbolSize, kMinSymbolSize, kMaxSymbolSize);
}

bool CMapObject::IsSelected(int index) const { return Valid(index) && selected_[static_cast<size_t>(index)]; }

void CMapObject::Select(int index, bool on) {
  if (Valid(index)) selected_[static_cast<size_t>(index)] = on;
}

void CMapObject::Toggle(int index) { Select(index, !IsSelected(index)); }

void CMapObject::SelectAll() { std::fill(selected_.begin(), selected_.end(), true); }

void CMapObject::DeselectAll() { std::fill(selected_.begin(), selected_.end(), false); }

int CMapObject::SelectInside(const std::vector<MapPoint>& polygon) {
  int added = 0;
  for (int i = 0; i < GetWellCount(); ++i) {
    if (IsSelected(i) || !HasPosition(i) || !InsidePolygon(polygon, GetPosition(i))) continue;
    Select(i, true);
    ++added;
  }
  return added;
}

int CMapObject::GetSelectedCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

std::vector<int> CMapObject::GetSelectedIndexes() const {
  std::vector<int> indexes;
  for (int i = 0; i < GetWellCount(); ++i) {
    if (IsSelected(i)) indexes.push_back(i);
  }
  return indexes;
}

void CMapObject::GetSelectedIdentifiers(CDBKeyIDArray& out) const {
  out.Clean();
  for (int i : GetSelectedIndexes()) out.Add(new CDBKeyID(identifiers_->GetAt(i)));
}

}  // namespace vorn::maps
