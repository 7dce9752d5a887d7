#pragma once
// Well selection criteria without a display: the criteria list as the dialog shows it (rows
// "name=value" grouped by cross reference under a heading, groups parted by a separator), the
// condition the criteria make, and the criteria as the link drives them.
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"
#include "general/status_box.h"
#include "link/selection_dialogs.h"

class CDatabaseLink;
class CXRefTableInfoArray;

// The two framing lines of the criteria list; never criteria.
extern const char* const kCriteriaHeading;
extern const char* const kCriteriaSeparator;

bool IsCriteriaFrame(const CString& row);
// The name (before the first "=", "=" before it skipped) and the value (after it) of a row.
void SplitCriterion(const CString& row, CString& name, CString& value);

class CCriteriaList {
 public:
  // The stored criterion rows, framed and grouped as they come.
  void Load(const CStringArray& criteria);
  // Adds name=value for each value: a new group at the end, or at the start of the group that
  // has that name (matched exactly). A row already listed is not added again.
  void Select(const CString& name, const std::vector<CString>& values);
  // Deletes the rows at the indexes and tidies the frame: a heading first, one separator
  // where the name changes, none at the end, nothing when no criterion is left.
  void Remove(const std::vector<int>& indexes);
  void RemoveAll() { rows_.clear(); }
  const std::vector<CString>& Rows() const { return rows_; }
  // The criterion rows, in list order.
  CStringArray Criteria() const;

 private:
  void Frame(std::vector<CString> criteria);
  std::vector<CString> rows_;
};

// The cross references criteria can name: the configured ones whose names are offered (other
// than the status and type codes), then "Well Name".
std::vector<CString> CriteriaCrossReferences(CDatabaseLink& link);
// The values a cross reference offers, as the list shows them: the code, " - " and its name, or
// the code alone. A lost connection is offered one reconnection and one retry.
std::vector<CString> CriteriaValueRows(CDatabaseLink& link, const CString& xrefName);

// The value a criterion is compared with: the whole text for the well name; otherwise the code,
// the text before the display separator " - " (a code such as "SHUT-IN" stays whole).
CString GetCriteriaSQLValue(const CString& value, const CString& column);

// What the condition is built from besides the criteria.
struct CSelectionClauseSettings {
  const CXRefTableInfoArray* xrefs = nullptr;
  // The table the condition selects from: a column may be qualified by it ("well_info.x").
  CString wellInfoTable;
  CString intervalInfoTable;
  bool intervalTables = false;
  // The identifier rule asks for local names and the well information has them.
  bool localNames = false;
  // Every zone code of the installation (taken when intervals are wanted and no zone chosen).
  CStringArray allZoneCodes;
  int filterOption = IWellSelectionCriteria::kCompletionsOnly;
};
CSelectionClauseSettings SelectionClauseSettings(CDatabaseLink& link, int filterOption);

// Whether a cross reference's column can stand in the condition: a plain name, or one
// qualified by the well information table; a column naming the interval information table
// holds zones and goes elsewhere.
bool IsCriteriaColumn(const CString& column, const CString& wellInfoTable, const CString& intervalInfoTable);
// The first cross reference of the configuration whose column cannot stand in the condition,
// with the reason; FALSE when every one can. The link refuses such a configuration as it
// connects, so no criterion is ever left out of the condition unseen.
bool FindUnusableCriteriaColumn(CDatabaseLink& link, CString& why);

// The condition on the well information: configured column names (plain or qualified by the
// well information table; a criterion of another, or of no configured cross reference, adds
// nothing) with one "?" marker
// per value in `bound`. Zone criteria go to `intervalValues`. Empty when there are no criteria.
CString BuildSelectionWhereClause(const CSelectionClauseSettings& settings, const CStringArray& names,
                                  const CStringArray& values, const CStringArray& filterCodes,
                                  const CString& filterColumn, CStringArray& bound, CStringArray& intervalValues);

// The criteria, action and filter option as the link drives them; the dialog adds the window.
class CWellSelectionCriteriaModel : public IWellSelectionCriteria {
 public:
  CWellSelectionCriteriaModel(CDatabaseLink& link, const CStringArray& criteria);

  void SetAction(int action) override { m_nCriteriaAction = action; }
  int GetAction() const override { return m_nCriteriaAction; }
  void SetFilterOption(int option) override { m_nFilterOption = option; }
  int GetFilterOption() const override { return m_nFilterOption; }
  CString BuildSelectionWhereClause(const CStringArray& filterCodes, const CString& filterColumn, CStringArray& values,
                                    CStringArray& zoneCodes) override;
  const CStringArray& GetCriteria() const override { return m_Criteria; }
  std::unique_ptr<IStatusBox> OpenProgressBox(const CString&) override { return nullptr; }

  // Takes the list's criteria as the user's choice: the rows, their names and values.
  void Accept(const CCriteriaList& list);

  CDatabaseLink& m_Link;
  CStringArray m_Criteria;
  CStringArray m_XRefNames;
  CStringArray m_XRefValues;
  int m_nCriteriaAction = kReplace;
  int m_nFilterOption = kCompletionsOnly;
};
