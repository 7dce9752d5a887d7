#pragma once
// CVornDoc, the project document: the project's attributes (reservoir type, gas cap, volume
// and time type, start date, engineer, reservoir), its log, its three outline items and its
// cases, the unit labels and texts the case data shows, and the project file. The windows
// that show it are IProjectView; the dialogs and windows it opens belong to the shell
// (project_views.h).
#include <memory>
#include <string>
#include <vector>

#include "core/archive.h"
#include "core/cstring.h"
#include "dates/date.h"
#include "model/case/branch.h"
#include "model/case/outline_types.h"
#include "model/case/project_views.h"

class CArchiveEx;
class CFile;
class CVornCase;

// The cases of a project, owned.
class CVornCaseArray : public CObExArray {
 public:
  // The case at i, or null outside the array.
  CVornCase* GetAt(int i) const;
  // The section "CVornCase Array"; a damaged one leaves the cases as they were.
  using CObExArray::Serialize;
  void Serialize(CArchiveEx& archive);
};

class CVornDoc {
 public:
  // Reservoir types.
  static constexpr int kDryGas = 0;
  static constexpr int kWetGas = 1;
  static constexpr int kRetrogradeGas = 2;
  static constexpr int kBlackOil = 3;
  // Volume types: 0 large units (MMSTB & Bscf), 1 small units (MSTB & MMscf).
  // Time types: 0 calendar dates counted from the start date, 1 elapsed days.
  static constexpr int kDates = 0;
  static constexpr int kElapsedDays = 1;
  // Volume kinds of GetVolumeUnit and GetRateUnit.
  static constexpr int kGasVolume = 0;
  static constexpr int kOilVolume = 1;
  static constexpr int kReservoirVolume = 2;
  // The version of the program that writes the file: the version every load gate compares with.
  static constexpr double kApplicationVersion = 2.16;
  // Item ids of the project's outline items.
  static constexpr DWORD kProjectItemId = 168;
  static constexpr DWORD kOptionsItemId = 1000;
  static constexpr DWORD kLogItemId = 1001;
  // Commands.
  static constexpr UINT kCloseCommand = 57602;
  static constexpr UINT kCloseAllCommand = 57655;
  static constexpr UINT kHelpCommand = 32910;

  CVornDoc();
  CVornDoc(const CVornDoc&) = delete;
  CVornDoc& operator=(const CVornDoc&) = delete;
  virtual ~CVornDoc();

  // ---- Attributes.
  int GetReservoirType() const { return m_nReservoirType; }
  void SetReservoirType(int type) { m_nReservoirType = type; }
  int GetGasCap() const { return m_nGasCap; }
  void SetGasCap(int gasCap) { m_nGasCap = gasCap; }
  int GetVolumeType() const { return m_nVolumeType; }
  void SetVolumeType(int type) { m_nVolumeType = type; }
  int GetTimeType() const { return m_nTimeType; }
  void SetTimeType(int type) { m_nTimeType = type; }
  CDate* GetStartDate() { return &m_StartDate; }
  const CDate* GetStartDate() const { return &m_StartDate; }
  BOOL SetStartDate(const CDate& date);
  const CString& GetEngineer() const { return m_csEngineer; }
  void SetEngineer(const CString& engineer) { m_csEngineer = engineer; }
  const CString& GetReservoirName() const { return m_csReservoir; }
  void SetReservoirName(const CString& name) { m_csReservoir = name; }
  // Lines separated by CR LF.
  const CString& GetLog() const { return m_csLog; }
  void SetLog(const CString& log) { m_csLog = log; }
  const CString& GetTitle() const { return m_csTitle; }
  void SetTitle(const CString& title) { m_csTitle = title; }
  const CString& GetPathName() const { return m_csPathName; }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  // ---- Units and texts. With flag nonzero the text is in parentheses.
  // The volume unit of a kind (gas, oil, reservoir volume) for the volume type.
  CString GetVolumeUnit(int kind, int flag) const;
  // The unit one step smaller than the volume unit, per day.
  CString GetRateUnit(int kind, int flag) const;
  // "Dry Gas" ... "Black Oil with Gas Cap" / "Black Oil No Gas Cap".
  CString GetReservoirTypeName() const;

  // ---- Cases.
  int GetCaseCount() const { return m_Cases.GetSize(); }
  // The case at i, or null.
  CVornCase* GetCase(int i) const { return m_Cases.GetAt(i); }
  // Takes the case over, at the end of the project.
  void AddCase(CVornCase* vornCase);
  // Deletes a case of the project; FALSE for any other.
  BOOL DeleteCase(CVornCase* vornCase);
  // Whether p is one of the project's cases.
  BOOL IsCaseInProject(const void* p) const;
  // Null without an outline view; else the case of the outline's selected item (the only
  // case when the project has exactly one).
  CVornCase* GetCurrentCase() const;
  // The case the last activated view works on.
  void SetCurrentCase(CVornCase* vornCase) { m_pCurrentCase = vornCase; }
  CVornCase* GetActiveViewCase() const { return m_pCurrentCase; }

  // ---- Outline.
  CBranchArray& GetBranchArray() { return m_Branches; }
  const CBranchArray& GetBranchArray() const { return m_Branches; }
  // The three project items, each below its parent row.
  void CreateOutlineBranches();
  // After loading: the project items brought to their three rows, linked and given their
  // texts, ids and images again.
  void RelinkBranches();
  // Sends hint 8 with the project and case items not shown yet that apply; nothing when none.
  void UpdateOutline();
  // Sends hint 7, then marks every project and case item as not shown.
  void ResetOutline();
  // The outline view showing the project, or null. Tests and the shell may name one directly.
  IProjectOutline* GetOutline() const;
  void SetOutline(IProjectOutline* outline) { m_pOutline = outline; }
  // The first view that is the outline view, or null.
  IProjectView* GetTreeView() const;

  // ---- Start date.
  // FALSE, with message 2360, when a case has a second pressure or production entry dated
  // before the new start date.
  BOOL ValidateStartDate(const CDate& date) const;
  // Adds the days to every time each case keeps in days from the start but its histories'
  // first entries (which stand at the start): the pressure and production histories, the
  // well-count and FBHP schedules, the prediction's start and end, the maximum rates and the
  // gas-cap schedule.
  void ShiftEnteredTimes(double days);
  // A new start date for a project of dates: checked against the histories (FALSE, nothing
  // changed, when refused), set, and every entry shifted so that it keeps its calendar day.
  BOOL MoveStartDate(const CDate& date);

  // ---- Views.
  void AddView(IProjectView* view);
  void RemoveView(IProjectView* view);
  const std::vector<IProjectView*>& GetViews() const { return m_Views; }
  void UpdateAllViews(const CProjectUpdate& update) const;
  void UpdateAllViews(int hint, CObject* object = nullptr) const;

  // ---- Windows that no longer fit changed project or case data.
  BOOL HasPredictionPlotView() const;
  BOOL HasApparentOHIPPlotView() const;
  BOOL HasAnalysisWindows() const;
  // With a case: only the windows that show that case (or no case of their own).
  BOOL HasAquiferDependentWindows(const CVornCase* vornCase = nullptr) const;
  void CloseGasCapDependentWindows();
  void CloseFluidInPlaceDependentWindows();
  // The windows of that case (and those that name no case) whose analysis no longer applies
  // to its aquifer; the windows of other cases stay.
  void CloseAquiferDependentWindows(const CVornCase* vornCase, const CString& message);

  // ---- Document operations.
  // A new project: the outline items, a "Base Case" and the wizard; FALSE when cancelled.
  BOOL OnNewDocument();
  // Reads the project into a new document and takes it over only when the whole file was
  // read; FALSE, with the project unchanged, otherwise. An open says once what the file held
  // beyond the counts of its lists, which the next save would not keep.
  BOOL OnOpenDocument(const char* path);
  // Hint 6, then the project into a new version of the file that replaces the old one only
  // when the whole project was written and reads back as written; FALSE, the old file
  // untouched and the reason shown, otherwise.
  BOOL OnSaveDocument(const char* path);
  // The whole file: header, "Project", the outline items and the cases.
  void Serialize(CArchive& archive);
  // Empties the project: no cases, items or log, the attributes of a new project.
  void DeleteContents();

  // ---- Commands.
  void ShowLog();
  void EditProjectOptions();
  // Asks to save; FALSE on cancel, else closes the project.
  BOOL CloseProject();
  BOOL OnCommand(UINT command);
  BOOL IsCommandEnabled(UINT command) const;

 private:
  // The project file in the archive's direction; with errors not reported, false when the load
  // went wrong.
  bool SerializeReporting(CArchive& archive, BOOL reportErrors);
  void SerializeProject(CArchiveEx& archive);
  // Whether the file just written holds the bytes and opens again without a failure.
  static bool ReadsBackAsWritten(CFile& file, const std::string& bytes);
  // Takes over the contents of a document that was read completely.
  void TakeContents(CVornDoc& loaded);
  // Views of one class; a snapshot, since closing a view changes the list.
  std::vector<IProjectView*> ViewsOfKind(IProjectView::Kind kind) const;
  bool HasView(const IProjectView* view) const;

  CVornCaseArray m_Cases;
  CBranchArray m_Branches;
  int m_nGasCap = 0;
  int m_nReservoirType = kDryGas;
  int m_nVolumeType = 0;
  int m_nTimeType = kDates;
  CDate m_StartDate{1};
  CString m_csEngineer;
  CString m_csReservoir;
  CVornCase* m_pCurrentCase = nullptr;
  CString m_csLog;
  CString m_csTitle;
  CString m_csPathName;
  BOOL m_bModified = FALSE;
  IProjectOutline* m_pOutline = nullptr;
  std::vector<IProjectView*> m_Views;
  // What the last load of this document found beyond the counts of its lists.
  std::vector<CString> m_UnreadEntries;
};

// The open project, or null. Until the application finds it through its document template,
// whoever opens a project names it here (and null when it closes).
CVornDoc* GetProjectDoc();
void SetProjectDoc(CVornDoc* doc);
// The open project's current case, or null.
CVornCase* GetCurrentCase();
// Whether p is a case of the open project.
BOOL IsCaseInProject(const void* p);
// The open project's outline view, or null.
IProjectView* GetProjectTreeView();

// Replaces s by "(s)".
void AddParentheses(CString& s);

// What the case data asks of the open project, with the values of a new project when none is
// open: a time origin of 0 (elapsed days), dry gas, no gas cap, large units.
namespace vorn::model {
bool ProjectUsesDates();
double ProjectTimeOrigin();
int ProjectReservoirType();
int ProjectGasCap();
CString ProjectVolumeUnit(int kind, int flag);

// Names another document as the open project while it lives, and the previous one again after.
class CScopedProjectDoc {
 public:
  explicit CScopedProjectDoc(CVornDoc* doc) : m_pPrevious(GetProjectDoc()) { SetProjectDoc(doc); }
  ~CScopedProjectDoc() { SetProjectDoc(m_pPrevious); }
  CScopedProjectDoc(const CScopedProjectDoc&) = delete;
  CScopedProjectDoc& operator=(const CScopedProjectDoc&) = delete;

 private:
  CVornDoc* m_pPrevious;
};
}  // namespace vorn::model
