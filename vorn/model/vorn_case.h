#pragma once
// CVornCase, one material-balance case of a project: for now its name, the case data it owns
// (aquifer, rock data, well data, maximum rates, production history, prediction settings) and
// its 166 outline items. The rest of the case (pressure history, PVT data, initial values and
// options, its file section) is added beside these members.
#include "archive/object_ex.h"
#include "core/collections.h"
#include "core/cstring.h"
#include "model/aquifer_data.h"
#include "model/branch.h"
#include "model/maximum_rates.h"
#include "model/prediction_data.h"
#include "model/pressure.h"
#include "model/production.h"
#include "model/pvt_data.h"
#include "model/well_data.h"
#include "rockdata/reservoir_data.h"

class CVornCase : public CObjectEx {
  DECLARE_DYNCREATE(CVornCase)
 public:
  // The case made to be read from a file: named "Base Case", without outline items.
  CVornCase();
  // A new case with its outline items.
  explicit CVornCase(const CString& name);
  CVornCase(const CVornCase&) = delete;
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

  CAquiferData& GetAquiferData() { return m_AquiferData; }
  const CAquiferData& GetAquiferData() const { return m_AquiferData; }
  CReservoirData& GetReservoirData() { return m_ReservoirData; }
  const CReservoirData& GetReservoirData() const { return m_ReservoirData; }
  CWellData& GetWellData() { return m_WellData; }
  const CWellData& GetWellData() const { return m_WellData; }
  CMaximumRates& GetMaximumRates() { return m_MaximumRates; }
  const CMaximumRates& GetMaximumRates() const { return m_MaximumRates; }
  CProductionArray& GetProductionArray() { return m_ProductionArray; }
  const CProductionArray& GetProductionArray() const { return m_ProductionArray; }
  CPressureArray& GetPressureArray() { return m_PressureArray; }
  const CPressureArray& GetPressureArray() const { return m_PressureArray; }
  // Linked to this case.
  CPVTData& GetPVTData() { return m_PVTData; }
  const CPVTData& GetPVTData() const { return m_PVTData; }
  // The gas-cap ratio m ("M Ratio"); -1 when not entered.
  double GetMRatio() const { return m_dMRatio; }
  void SetMRatio(double m) { m_dMRatio = m; }
  CPredictionData& GetPredictionData() { return m_PredictionData; }
  const CPredictionData& GetPredictionData() const { return m_PredictionData; }
  CBranchArray& GetBranchArray() { return m_Branches; }
  const CBranchArray& GetBranchArray() const { return m_Branches; }

  // Brings the outline to exactly its 166 items (creating missing ones, dropping extra ones),
  // links the root to the case and every other item to its parent row, and applies the table;
  // items read from a file keep their expanded state.
  void CreateOutlineBranches();
  // Every item not shown.
  void ResetOutline();
  // Appends the items that are not shown yet and apply to the project and this case.
  void GetOutlineBranches(CObArray& out) const;

  // Brackets a calculation: the rock data fixes its table and the production history caches
  // its cumulative curves.
  void StartCalculation();
  void EndCalculation();

 private:
  DWORD m_dwCaseId;
  double m_dMRatio = -1.0;
  CString m_csName;
  CAquiferData m_AquiferData;
  CReservoirData m_ReservoirData;
  CPVTData m_PVTData;
  CWellData m_WellData;
  CMaximumRates m_MaximumRates;
  CPressureArray m_PressureArray;
  CProductionArray m_ProductionArray;
  CPredictionData m_PredictionData;
  CBranchArray m_Branches;
};
