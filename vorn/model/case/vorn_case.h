#pragma once
// CVornCase, one material-balance case of a project: its name and description, its initial
// values and options, the data it owns (aquifer, rock data, PVT data, well data, maximum rates,
// pressure and production history, prediction settings), its 166 outline items, and the
// analysis and report objects it keeps once they were made. Its file section is the "Case"
// record and every section of its data, in file order.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "archive/object_ex.h"
#include "core/collections.h"
#include "core/cstring.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/branch.h"
#include "model/case/case_analysis.h"
#include "model/common/analysis_kind.h"
#include "model/common/keyed_fields.h"
#include "model/prediction/maximum_rates.h"
#include "model/prediction/prediction_data.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "model/history/well_data.h"
#include "rockdata/reservoir_data.h"

class CArchiveEx;

class CVornCase : public CObjectEx {
  DECLARE_DYNCREATE(CVornCase)
 public:
  // Analysis kinds run from 1 to 30; 20 and 25 use the object of 9 (one CARET analysis, its
  // kind by the project's fluid). The two p/z kinds, 3 and 6, keep one object each.
  static constexpr int kAnalysisKinds = vorn::model::KindId(vorn::model::kLastAnalysisKind);
  // Pi options: the p/z line through Pi/Zi (1) or Pi from the regression (2).
  static constexpr int kPiThroughInitial = 1;
  static constexpr int kPiFromRegression = 2;
  // The section that opens a case's record in the file.
  static constexpr const char* kSection = "Case";

  // The case made to be read from a file: named "Base Case", without outline items.
  CVornCase();
  // A new case with its outline items.
  explicit CVornCase(const CString& name);
  // The duplicate of a case: "Copy of " and its name, its values, aquifer, rock and PVT data and
  // both histories; well data, maximum rates, prediction settings, analyses and reports start
  // anew, and so do the outline items.
  CVornCase(const CVornCase& source);
  CVornCase& operator=(const CVornCase&) = delete;
  ~CVornCase() override;

  // A number that stands for the case in 32-bit item data, never reused while the program
  // runs; its high bit is set, so it differs from the item data of every other outline row.
  DWORD GetCaseId() const { return m_dwCaseId; }
  // The living case of that id, or null.
  static CVornCase* FindById(DWORD id);

  const char* GetName() const { return m_csName; }
  // FALSE, changing nothing, for a null name.
  BOOL SetName(const char* name);
  // Lines separated by CR LF.
  const CString& GetDescription() const { return m_csDescription; }
  void SetDescription(const CString& description) { m_csDescription = description; }

  // Initial oil (N) and gas (G) in place and the gas-cap ratio m; -1 when not entered.
  double GetInitialOOIP() const { return m_dInitialOOIP; }
  void SetInitialOOIP(double n) { m_dInitialOOIP = n; }
  double GetInitialOGIP() const { return m_dInitialOGIP; }
  void SetInitialOGIP(double g) { m_dInitialOGIP = g; }
  double GetMRatio() const { return m_dMRatio; }
  void SetMRatio(double m) { m_dMRatio = m; }
  int GetPiOption() const { return m_nPiOption; }
  void SetPiOption(int option) { m_nPiOption = option; }
  double GetAbandonmentPressure() const { return m_dAbandonmentPressure; }
  void SetAbandonmentPressure(double p) { m_dAbandonmentPressure = p; }
  int GetShowAbandonmentLine() const { return m_nShowAbandonmentLine; }
  void SetShowAbandonmentLine(int show) { m_nShowAbandonmentLine = show; }
  double GetEv() const { return m_dEv; }
  void SetEv(double ev) { m_dEv = ev; }
  double GetSgt() const { return m_dSgt; }
  void SetSgt(double sgt) { m_dSgt = sgt; }
  // "Use OGIPest" and the stored "OGIPest".
  int GetUseOGIPEstimate() const { return m_nUseOGIPEstimate; }
  void SetUseOGIPEstimate(int use) { m_nUseOGIPEstimate = use; }
  double GetStoredOGIPEstimate() const { return m_dOGIPEstimate; }
  void SetStoredOGIPEstimate(double g) { m_dOGIPEstimate = g; }
  int GetShowUncorrectedPZ() const { return m_nShowUncorrectedPZ; }
  void SetShowUncorrectedPZ(int show) { m_nShowUncorrectedPZ = show; }
  // The production-history options page's radio groups: source 0 table values, 1 from the
  // database; selection 0 wells from the map, 1 by name.
  int GetHistorySource() const { return m_nHistorySource; }
  void SetHistorySource(int source) { m_nHistorySource = source; }
  int GetSelectionMethod() const { return m_nSelectionMethod; }
  void SetSelectionMethod(int method) { m_nSelectionMethod = method; }

  // Nonzero when the step table must be built again before the next calculation.
  int GetRecalculationFlag() const { return m_nRecalculate; }
  void SetRecalculationFlag(int flag) { m_nRecalculate = flag; }
  // Nonzero while a sensitivity run has put its own a, rD, zD and J into the aquifer data:
  // the aquifer getters then return the stored values. Not saved.
  int GetSensitivityOverride() const { return m_nSensitivityOverride; }
  void SetSensitivityOverride(int on) { m_nSensitivityOverride = on; }

  CAquiferData& GetAquiferData() { return m_AquiferData; }
  const CAquiferData& GetAquiferData() const { return m_AquiferData; }
  // Whether an aquifer acts with a model of its own (not one of the two Fetkovich models).
  BOOL HasActiveAquiferModel() const;
  CReservoirData& GetReservoirData() { return m_ReservoirData; }
  const CReservoirData& GetReservoirData() const { return m_ReservoirData; }
  // Linked to this case.
  CPVTData& GetPVTData() { return m_PVTData; }
  const CPVTData& GetPVTData() const { return m_PVTData; }
  CWellData& GetWellData() { return m_WellData; }
  const CWellData& GetWellData() const { return m_WellData; }
  CMaximumRates& GetMaximumRates() { return m_MaximumRates; }
  const CMaximumRates& GetMaximumRates() const { return m_MaximumRates; }
  CPressureArray& GetPressureArray() { return m_PressureArray; }
  const CPressureArray& GetPressureArray() const { return m_PressureArray; }
  CProductionArray& GetProductionArray() { return m_ProductionArray; }
  const CProductionArray& GetProductionArray() const { return m_ProductionArray; }
  CPredictionData& GetPredictionData() { return m_PredictionData; }
  const CPredictionData& GetPredictionData() const { return m_PredictionData; }
  CBranchArray& GetBranchArray() { return m_Branches; }
  const CBranchArray& GetBranchArray() const { return m_Branches; }

  // The analysis object of a kind (1 to 30, shared kinds resolved), or null when none was made
  // yet or for another kind.
  ICaseAnalysis* GetAnalysis(int kind) const;
  // Keeps the object for the kind (and the kinds that share it), deleting the one it replaces;
  // an object for a kind outside 1 to 30 is deleted at once.
  void SetAnalysis(int kind, std::unique_ptr<ICaseAnalysis> analysis);
  // Every analysis' sensitivity study switched off; re-defaulted for the aquifer's model.
  void DeactivateSensitivities();
  void ResetSensitivityDefaults();
  // The report object kept under a report id, or null.
  ICaseReport* GetReport(int reportId) const;
  // Keeps the report under its id; ShareReport makes a second id show the same object.
  void SetReport(int reportId, std::unique_ptr<ICaseReport> report);
  void ShareReport(int reportId, int existingReportId);

  // Brings the outline to exactly its 166 items (creating missing ones, dropping extra ones),
  // links the root to the case and every other item to its parent row, and applies the table;
  // items read from a file keep their expanded state.
  void CreateOutlineBranches();
  // Every item not shown.
  void ResetOutline();
  // Appends the items that are not shown yet and apply to the project and this case.
  void GetOutlineBranches(CObArray& out) const;

  // Brackets a calculation: the rock data fixes its table, the production history caches
  // its cumulative curves and the bottom-water influx tables are at hand.
  void StartCalculation();
  void EndCalculation();

  // The case's record and every section of its data, in file order. A case read from a file
  // has its full outline and its recalculation flag set.
  using CObjectEx::Serialize;
  void Serialize(CArchiveEx& archive) override;

 private:
  // The sections "Case", "Sensitivity" and "Production History Options".
  void SerializeCaseSection(CArchiveEx& archive);
  void SerializeSensitivity(CArchiveEx& archive);
  void SerializeProductionHistoryOptions(CArchiveEx& archive);
  // "Pi Option" of a file before it was saved: from the first pressure entry's p/z selection.
  void DerivePiOption();
  void SetCaseDefaults();
  static int AnalysisSlot(int kind);
  static std::span<const vorn::model::CKeyedField<CVornCase>> CaseFields();

  DWORD m_dwCaseId;
  int m_nSensitivityOverride = 0;
  int m_nRecalculate = 0;
  CString m_csName;
  CString m_csDescription;
  int m_nSelectionMethod = 0;
  int m_nHistorySource = 0;
  double m_dAbandonmentPressure = 500.0;
  int m_nShowAbandonmentLine = 1;
  int m_nUseOGIPEstimate = 1;
  int m_nShowUncorrectedPZ = 1;
  double m_dEv = 0.8;
  double m_dSgt = 0.35;
  double m_dOGIPEstimate = 0.0;
  CAquiferData m_AquiferData;
  CReservoirData m_ReservoirData;
  CPVTData m_PVTData;
  CWellData m_WellData;
  CMaximumRates m_MaximumRates;
  CPressureArray m_PressureArray;
  CProductionArray m_ProductionArray;
  CPredictionData m_PredictionData;
  CBranchArray m_Branches;
  double m_dInitialOOIP = -1.0;
  double m_dMRatio = -1.0;
  double m_dInitialOGIP = -1.0;
  int m_nPiOption = kPiThroughInitial;
  // Reports by id; two ids may name one object, which is owned once.
  std::vector<std::unique_ptr<ICaseReport>> m_OwnedReports;
  std::map<int, ICaseReport*> m_Reports;
  // One slot per kind; the shared kinds have no slot of their own.
  std::array<std::unique_ptr<ICaseAnalysis>, kAnalysisKinds + 1> m_Analyses;
};
