#pragma once
// What the project document sees of the windows that show it and of the program around it.
// The shell fills these in; the document keeps its rules (which windows close when, which
// hint goes where) here, where they run without a display.
#include "core/cstring.h"
#include "core/wintypes.h"
#include "model/case/outline_types.h"

class CObject;
class CPredictionData;
class CVornCase;
class CVornDoc;

// The view-update hints of the project and its cases.
enum ProjectHint : int {
  kHintLogText = 2,
  kHintCurrentCase = 5,
  kHintBeforeSave = 6,
  kHintDeleteOutline = 7,
  kHintInsertOutline = 8,
  kHintVolumeType = 9,
  kHintTimeType = 10,
  kHintCasePlots = 11,
  kHintCaseReports = 12,
  kHintCaseModified = 13,
  kHintAnalysisWindows = 14,
};

// What comes with a hint: the case (5, 11, 12, 13, 14), the outline items to insert (8, a
// CObArray of CBranch; the view inserts them and never deletes them), or the log text (2).
struct CProjectUpdate {
  int hint = 0;
  CObject* object = nullptr;
  const CString* text = nullptr;
};

// One view of the project.
class IProjectView {
 public:
  // The classes of view that the document's rules tell apart.
  enum class Kind { outline, log, plot, sensitivityPlot, apparentOHIPPlot, predictionPlot, report, other };
  static constexpr int kNoKind = -1;

  virtual ~IProjectView() = default;
  virtual Kind GetViewKind() const = 0;
  // The plot or analysis kind of a plot view, the kind of a report view's report; kNoKind for
  // views without one.
  virtual int GetAnalysisKind() const { return kNoKind; }
  // The settings a prediction plot view was built from.
  virtual const CPredictionData* GetPredictionSettings() const { return nullptr; }
  // The outline view: its tree, and the case of its selected item (the only case when the
  // project has one).
  virtual IProjectOutline* GetOutline() { return nullptr; }
  virtual CVornCase* GetCaseOfSelectedItem() const { return nullptr; }

  virtual void OnProjectUpdate(const CProjectUpdate& update) = 0;
  // Closing: the frame destroyed at once, or a close message posted to the view or its frame.
  // A destroyed view leaves the document (CVornDoc::RemoveView) before this returns.
  virtual void DestroyFrame() = 0;
  virtual void PostCloseToView() = 0;
  virtual void PostCloseToFrame() = 0;
};

// The program's windows and dialogs that the document opens.
class IProjectShell {
 public:
  virtual ~IProjectShell() = default;
  // The new-project wizard (project options and the first case's page); FALSE when cancelled.
  virtual BOOL RunNewProjectWizard(CVornDoc& doc, CVornCase& firstCase) = 0;
  // The project options sheet; on OK the outline's frame rebuilds its caption.
  virtual void EditProjectOptions(CVornDoc& doc) = 0;
  // Brings the project log window to the top, or opens it.
  virtual void OpenProjectLog() = 0;
  // Asks whether to save a modified project (and saves it); FALSE when the user cancels.
  virtual BOOL SaveModified(CVornDoc& doc) = 0;
  // Closes every window of the project.
  virtual void CloseDocument(CVornDoc& doc) = 0;
  virtual void ShowProjectPicker() = 0;
  // Shows a page of the program's help ("VORNHELP.chm::/Introduction.htm").
  virtual void ShowHelp(const CString& page) = 0;
};

// The shell of the running program, or null (tests, tools).
IProjectShell* GetProjectShell();
void SetProjectShell(IProjectShell* shell);
