#pragma once
// What a case keeps of the analyses and reports it has shown: the objects themselves belong to
// the analyses and reports, which are built above the case model. The case only owns them,
// asks an analysis to save and read its sensitivity settings, and deletes them with itself.
#include <functional>
#include <memory>

#include "model/prediction/sensitivity_data.h"

class CArchiveEx;
class CVornCase;

// The part of an analysis object that the case and its file section see.
class ICaseAnalysis {
 public:
  virtual ~ICaseAnalysis() = default;
  // The sensitivity settings, written or read in the archive's direction; they follow the
  // analysis' flag in the case's "Sensitivity" section.
  virtual void SerializeSensitivity(CArchiveEx& archive) = 0;
  // Whether the case saves the settings (an analysis only looked at keeps its defaults unsaved).
  virtual bool HasSensitivityToSave() const { return true; }
  // After the case's aquifer model changed: the study is switched off, then given the
  // defaults of the new model (an analysis that cannot make them keeps its values).
  virtual void DeactivateSensitivity() {}
  virtual void ResetSensitivityDefaults() {}
};

// A report object a case keeps for its report window.
class ICaseReport {
 public:
  virtual ~ICaseReport() = default;
};

// Creates the analysis object of a kind for a case. The analyses register theirs; until they
// do, a file's sensitivity settings are kept by CStoredSensitivity, so that they are saved
// again unchanged.
using CaseAnalysisFactory = std::function<std::unique_ptr<ICaseAnalysis>(CVornCase& owner, int kind)>;
void SetCaseAnalysisFactory(CaseAnalysisFactory factory);
std::unique_ptr<ICaseAnalysis> CreateCaseAnalysis(CVornCase& owner, int kind);

// Sensitivity settings read from a file for an analysis that has no object of its own yet.
class CStoredSensitivity final : public ICaseAnalysis {
 public:
  void SerializeSensitivity(CArchiveEx& archive) override { m_Sensitivity.Serialize(archive); }
  void DeactivateSensitivity() override { m_Sensitivity.SetActive(0); }
  CSensitivityData& GetSensitivityData() { return m_Sensitivity; }

 private:
  CSensitivityData m_Sensitivity;
};
