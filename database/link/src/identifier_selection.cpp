#include "link/identifier_selection.h"

#include <algorithm>

const char* const kIncludeCompletions = "<Include Completions>";

namespace {

// An identifier text's parts: up to the first "|", up to the next, and the rest.
void IdentifierParts(const CString& text, CString parts[3]) {
  const int first = text.Find('|');
  parts[0] = first < 0 ? text : text.Left(first);
  if (first < 0) return;
  const int second = text.Find('|', first + 1);
  parts[1] = second < 0 ? text.Mid(first + 1) : text.Mid(first + 1, second - first - 1);
  if (second >= 0) parts[2] = text.Mid(second + 1);
}

bool LessNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; }

}  // namespace

CString IdentifierSortKey(const CString& identifier, int order) {
  CString parts[3];
  IdentifierParts(identifier, parts);
  if (order == 2) return parts[1] + "|" + parts[0];
  if (order == 3) return parts[2] + "|" + parts[0] + "|" + parts[1];
  return identifier;
}

CDBKeyID* NewSingleIdentifier() { return new CDBKeyID("SINGLE", "N/A", "SINGLE", 0, 0); }

bool IsSingle(const CDBKeyID& id) { return id.GetIdentifier() == "SINGLE"; }

CCompletionRows::CCompletionRows(const CDBKeyIDArray* offered, bool completionsOnly) {
  if (offered) {
    const int single = offered->Find("SINGLE", "N/A");
    for (int i = 0; i < offered->GetSize(); ++i) {
      if (i == single || (completionsOnly && offered->GetAt(i)->GetDBKeyType() == 1)) continue;
      rows_.push_back(offered->GetAt(i));
    }
  }
  Sort(1);
}

void CCompletionRows::Sort(int order) {
  order_ = order;
  std::stable_sort(rows_.begin(), rows_.end(), [order](const CDBKeyID* a, const CDBKeyID* b) {
    return LessNoCase(IdentifierSortKey(a->GetIdentifier(), order), IdentifierSortKey(b->GetIdentifier(), order));
  });
}

CString CCompletionRows::Text(int row) const { return row == 0 ? CString("SINGLE") : At(row)->GetIdentifier(); }

std::set<int> CCompletionRows::RowsFor(const CDBKeyIDArray& selection) const {
  std::set<int> rows;
  for (int i = 0; i < selection.GetSize(); ++i) {
    const CDBKeyID& id = *selection.GetAt(i);
    if (IsSingle(id)) {
      rows.insert(0);
      continue;
    }
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const CDBKeyID* row) { return row->GetCompletionKey() == id.GetCompletionKey(); });
    if (found != rows_.end()) rows.insert(static_cast<int>(found - rows_.begin()) + 1);
  }
  return rows;
}

void CCompletionRows::Collect(const std::set<int>& rows, CDBKeyIDArray& out) const {
  for (int row : rows) {
    if (row >= 0 && row < GetCount()) out.Add(row == 0 ? NewSingleIdentifier() : new CDBKeyID(At(row)));
  }
  out.SortArray(0);
}

CCompIntervalSelection::CCompIntervalSelection(const CDBKeyIDArray* offered, const CDBKeyIDArray& selection)
    : offered_(offered), rows_(offered, true) {
  ShowCompletions(selection);
  RebuildZones(true);
  ShowZones(selection);
  CDBKeyIDArray implied;
  Implied(implied);
  for (int i = 0; i < implied.GetSize(); ++i) {
    if (selection.Find(implied.GetAt(i)) < 0) exclusions_.Add(new CDBKeyID(implied.GetAt(i)));
  }
}

void CCompIntervalSelection::SelectedIdentifiers(CDBKeyIDArray& out) const {
  out.Clean();
  for (int row : completions_) out.Add(row == 0 ? NewSingleIdentifier() : new CDBKeyID(rows_.At(row)));
}

void CCompIntervalSelection::Combine(const CDBKeyIDArray& completions, CDBKeyIDArray& out, bool applyExclusions) const {
  out.Clean();
  bool single = false;
  for (int i = 0; i < completions.GetSize(); ++i) {
    const CDBKeyID& c = *completions.GetAt(i);
    if (c.GetCompletionKey() == "SINGLE") {
      single = true;
      continue;
    }
    for (int z : zonesSelected_) {
      const CString& zone = zones_[static_cast<size_t>(z)];
      const CDBKeyID* made = nullptr;
      if (z == 0) {
        made = &c;
      } else if (offered_) {
        const int found = offered_->Find(c.GetCompletionKey(), zone);
        if (found >= 0) made = offered_->GetAt(found);
      }
      if (!made || (applyExclusions && exclusions_.Find(made) >= 0)) continue;
      out.Add(new CDBKeyID(made));
    }
  }
  if (single) out.Add(NewSingleIdentifier());
}

void CCompIntervalSelection::ShowCompletions(const CDBKeyIDArray& selection) { completions_ = rows_.RowsFor(selection); }

void CCompIntervalSelection::ShowZones(const CDBKeyIDArray& selection) {
  zonesSelected_.clear();
  for (int i = 0; i < selection.GetSize(); ++i) {
    const CDBKeyID& id = *selection.GetAt(i);
    if (IsSingle(id)) continue;
    if (id.GetDBKeyType() != 1) {
      zonesSelected_.insert(0);
      continue;
    }
    const auto found = std::find(zones_.begin() + 1, zones_.end(), id.GetZoneCode());
    if (found != zones_.end()) zonesSelected_.insert(static_cast<int>(found - zones_.begin()));
  }
}

void CCompIntervalSelection::RebuildZones(bool keepSelection) {
  std::vector<CString> noted;
  if (keepSelection) {
    for (int z : zonesSelected_) noted.push_back(zones_[static_cast<size_t>(z)]);
  }
  std::vector<CString> codes;
  for (int row : completions_) {
    if (row == 0 || !offered_) continue;
    const CString& key = rows_.At(row)->GetCompletionKey();
    for (int i = 0; i < offered_->GetSize(); ++i) {
      const CDBKeyID& id = *offered_->GetAt(i);
      if (id.GetCompletionKey() == key && id.GetZoneCode() != "N/A" &&
          std::find(codes.begin(), codes.end(), id.GetZoneCode()) == codes.end()) {
        codes.push_back(id.GetZoneCode());
      }
    }
  }
  std::stable_sort(codes.begin(), codes.end(), LessNoCase);
  zones_.assign(1, kIncludeCompletions);
  zones_.insert(zones_.end(), codes.begin(), codes.end());
  zonesSelected_.clear();
  for (const CString& text : noted) {
    const auto found = std::find(zones_.begin(), zones_.end(), text);
    if (found != zones_.end()) zonesSelected_.insert(static_cast<int>(found - zones_.begin()));
  }
  if (noted.empty()) zonesSelected_.insert(0);
}

void CCompIntervalSelection::SelectCompletions(const std::set<int>& rows) {
  exclusions_.Clean();
  completions_.clear();
  for (int row : rows) {
    if (row >= 0 && row < rows_.GetCount()) completions_.insert(row);
  }
  RebuildZones(true);
}

void CCompIntervalSelection::SelectZones(const std::set<int>& rows) {
  exclusions_.Clean();
  zonesSelected_.clear();
  for (int row : rows) {
    if (row >= 0 && row < static_cast<int>(zones_.size())) zonesSelected_.insert(row);
  }
}

void CCompIntervalSelection::Sort(int order) {
  rows_.Sort(order);
  SelectCompletions({});
}

void CCompIntervalSelection::Show(const CDBKeyIDArray& selection, bool keepExclusions) {
  if (!keepExclusions) exclusions_.Clean();
  ShowCompletions(selection);
  RebuildZones(true);
  ShowZones(selection);
}

void CCompIntervalSelection::Implied(CDBKeyIDArray& out) const {
  CDBKeyIDArray selected;
  SelectedIdentifiers(selected);
  Combine(selected, out, false);
}

void CCompIntervalSelection::SetExclusions(const CDBKeyIDArray& exclusions) {
  CDBKeyIDArray implied, remaining;
  Implied(implied);
  exclusions_ = exclusions;
  Combine(implied, remaining, true);
  ShowCompletions(remaining);
  RebuildZones(false);
  ShowZones(remaining);
}

int CCompIntervalSelection::Found() const {
  CDBKeyIDArray implied;
  Implied(implied);
  return implied.GetSize();
}

int CCompIntervalSelection::Selected() {
  CDBKeyIDArray implied, selected;
  Implied(implied);
  for (int i = exclusions_.GetSize() - 1; i >= 0; --i) {
    if (implied.Find(exclusions_.GetAt(i)) < 0) exclusions_.RemoveAt(i);
  }
  Combined(selected);
  return selected.GetSize();
}

void CCompIntervalSelection::Combined(CDBKeyIDArray& out) const {
  CDBKeyIDArray selected;
  SelectedIdentifiers(selected);
  Combine(selected, out, true);
}

void CCompIntervalSelection::Result(CDBKeyIDArray& out) const {
  Combined(out);
  out.SortArray(0);
}
