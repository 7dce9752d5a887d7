#pragma once
// The identifier selection dialogs without a display: the completion rows in their sort order
// (the "SINGLE" row always first), which rows a selection shows, the selection the rows give
// back, and, with interval tables, the zones of the selected completions, their combination
// and the identifiers the user switched off.
#include <set>
#include <vector>

#include "core/cstring.h"
#include "engine/db_key_id.h"

extern const char* const kIncludeCompletions;

// The key an identifier text sorts by: order 1 the text, 2 second part "|" first part, 3 third
// "|" first "|" second.
CString IdentifierSortKey(const CString& identifier, int order);
// A new "SINGLE" identifier (database 0).
CDBKeyID* NewSingleIdentifier();
bool IsSingle(const CDBKeyID& id);

class CCompletionRows {
 public:
  // Rows of every offered identifier (completions only: those of key type other than 1) but the
  // "SINGLE"/"N/A" one, which the first row stands for.
  CCompletionRows(const CDBKeyIDArray* offered, bool completionsOnly);
  void Sort(int order);
  int GetSortOrder() const { return order_; }
  int GetCount() const { return static_cast<int>(rows_.size()) + 1; }
  // The identifier of a row; null for the "SINGLE" row 0.
  const CDBKeyID* At(int row) const { return row <= 0 ? nullptr : rows_[static_cast<size_t>(row - 1)]; }
  CString Text(int row) const;
  // The rows a selection shows: row 0 for an identifier "SINGLE", else the first row with its
  // completion key. Entries no row has are passed over.
  std::set<int> RowsFor(const CDBKeyIDArray& selection) const;
  // New copies of the rows' identifiers (a new "SINGLE" for row 0) appended to `out`, sorted
  // by database and key.
  void Collect(const std::set<int>& rows, CDBKeyIDArray& out) const;

 private:
  std::vector<const CDBKeyID*> rows_;
  int order_ = 1;
};

class CCompIntervalSelection {
 public:
  // The offered completions and intervals and the caller's selection: the rows and zones that
  // show it, and as exclusions what the two lists imply beyond it.
  CCompIntervalSelection(const CDBKeyIDArray* offered, const CDBKeyIDArray& selection);

  const CCompletionRows& Completions() const { return rows_; }
  const std::set<int>& SelectedCompletions() const { return completions_; }
  // Row 0 is "<Include Completions>", then the zone codes of the selected completions.
  const std::vector<CString>& Zones() const { return zones_; }
  const std::set<int>& SelectedZones() const { return zonesSelected_; }
  const CDBKeyIDArray& Exclusions() const { return exclusions_; }

  // The user's changes: each clears the exclusions. Changing the completions offers their
  // zones and keeps the zones still offered selected (by exact text).
  void SelectCompletions(const std::set<int>& rows);
  void SelectZones(const std::set<int>& rows);
  // A new order starts from no selected completion.
  void Sort(int order);
  // Shows a selection from a group file (exclusions cleared) or the criteria (kept).
  void Show(const CDBKeyIDArray& selection, bool keepExclusions);

  // Every identifier the two lists imply, and what the view-selections dialog left: the
  // exclusions replaced and the lists showing what remains.
  void Implied(CDBKeyIDArray& out) const;
  void SetExclusions(const CDBKeyIDArray& exclusions);

  // Counts of the implied identifiers and of those not excluded ("SINGLE" once); exclusions no
  // longer implied are dropped first.
  int Found() const;
  int Selected();
  // The selection to hand back: the implied identifiers less the exclusions, by database and key.
  void Result(CDBKeyIDArray& out) const;
  // The same before sorting ("SINGLE" last), for a group file or the criteria.
  void Combined(CDBKeyIDArray& out) const;

 private:
  void SelectedIdentifiers(CDBKeyIDArray& out) const;
  void Combine(const CDBKeyIDArray& completions, CDBKeyIDArray& out, bool applyExclusions) const;
  void ShowCompletions(const CDBKeyIDArray& selection);
  void ShowZones(const CDBKeyIDArray& selection);
  void RebuildZones(bool keepSelection);

  const CDBKeyIDArray* offered_;
  CCompletionRows rows_;
  std::set<int> completions_;
  std::vector<CString> zones_;
  std::set<int> zonesSelected_;
  CDBKeyIDArray exclusions_;
};
