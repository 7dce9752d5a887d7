#pragma once
// How the link opens its selection dialogs: through replaceable entry points that the window
// part installs when it is loaded, so that the link's core links no window library. Without
// them a dialog counts as cancelled. Tests install recording stand-ins.
#include <functional>
#include <memory>

#include "core/collections.h"
#include "core/cstring.h"

class CDatabaseLink;
class CDBKeyIDArray;
class CIdentifierDescription;
class CWnd;
class IStatusBox;

// What the identifier selection dialog is given: the link's identifiers to pick from, the
// caller's selection (filled by the dialog), the identifier description and the link. With
// interval tables the dialog offers completions and intervals, otherwise completions.
struct CIdentifierSelection {
  CDatabaseLink* link = nullptr;
  BOOL intervals = FALSE;
  CDBKeyIDArray* identifiers = nullptr;
  CDBKeyIDArray* selection = nullptr;
  const CIdentifierDescription* description = nullptr;
};
// Runs the dialog modally: IDOK when the user confirmed.
using IdentifierSelectionDialog = std::function<int(CIdentifierSelection& request)>;

// Runs the connection information dialog of the link modally.
using ConnectionInfoDialog = std::function<void(CDatabaseLink& link, CWnd* parent)>;

// The well selection criteria dialog as the link drives it.
class IWellSelectionCriteria {
 public:
  // The actions (what the criteria do to the selection) and the filter options (which
  // identifiers of a found completion count).
  enum { kReplace = 1043, kAppend = 1042, kFilter = 1028 };
  enum { kCompletionsOnly = 1046, kIntervalsOnly = 1047, kCompletionsAndIntervals = 1048 };

  virtual ~IWellSelectionCriteria() = default;
  virtual void SetAction(int action) = 0;
  virtual int GetAction() const = 0;
  virtual void SetFilterOption(int option) = 0;
  virtual int GetFilterOption() const = 0;
  // IDOK or IDCANCEL.
  virtual int DoModal() = 0;
  // The condition on the well information the criteria make: configured column names and "?"
  // markers, one per value of `values`; the zone codes chosen.
  virtual CString BuildSelectionWhereClause(const CStringArray& filterCodes, const CString& filterColumn,
                                            CStringArray& values, CStringArray& zoneCodes) = 0;
  // The criteria rows as the user left them.
  virtual const CStringArray& GetCriteria() const = 0;
  // A progress box under the dialog's parent; null when there is none.
  virtual std::unique_ptr<IStatusBox> OpenProgressBox(const CString& title) = 0;
};
// Makes the dialog for the link with the stored criteria rows, under the parent (may be null).
using WellSelectionCriteriaDialog =
    std::function<std::unique_ptr<IWellSelectionCriteria>(CDatabaseLink& link, const CStringArray& criteria, CWnd* parent)>;

// What the group-file dialog is asked and answers: the open or save form, the folder it opens
// in, the path chosen and the description (given for saving; typed, or the chosen file's).
struct CGroupFileRequest {
  BOOL open = TRUE;
  CString folder;
  CString path;
  CString description;
};
// Runs the dialog modally: IDOK when a file was chosen.
using GroupFileDialog = std::function<int(CGroupFileRequest& request)>;

// Each installs its entry point and returns the one it replaces; an empty function removes it.
IdentifierSelectionDialog SetIdentifierSelectionDialog(IdentifierSelectionDialog dialog);
ConnectionInfoDialog SetConnectionInfoDialog(ConnectionInfoDialog dialog);
WellSelectionCriteriaDialog SetWellSelectionCriteriaDialog(WellSelectionCriteriaDialog dialog);
GroupFileDialog SetGroupFileDialog(GroupFileDialog dialog);

// The installed entry points (empty when none).
IdentifierSelectionDialog GetIdentifierSelectionDialog();
ConnectionInfoDialog GetConnectionInfoDialog();
WellSelectionCriteriaDialog GetWellSelectionCriteriaDialog();
GroupFileDialog GetGroupFileDialog();
