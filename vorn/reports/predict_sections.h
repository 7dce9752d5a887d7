#pragma once
// The sections of the prediction report: each writes one table (or one block) of template 210
// over the case's step table, with one call, and keeps nothing between calls. They share the
// case, the writer and what they read of the project through CPredictSection.
#include "core/cstring.h"

class CBandedReport;
class CPredictionData;
class CStepTable;
class CVornCase;

namespace vorn::reports {

class CPredictSection {
 public:
  CPredictSection(CVornCase* vornCase, CBandedReport* writer) : m_pCase(vornCase), m_pWriter(writer) {}
  virtual ~CPredictSection() = default;
  CPredictSection(const CPredictSection&) = delete;
  CPredictSection& operator=(const CPredictSection&) = delete;

  // Nothing without a case or a writer.
  void Write() {
    if (m_pCase != nullptr && m_pWriter != nullptr) WriteSection();
  }

 protected:
  virtual void WriteSection() = 0;

  CVornCase& Case() const { return *m_pCase; }
  CBandedReport& Writer() const { return *m_pWriter; }
  const CStepTable& Steps() const;
  const CPredictionData& Prediction() const;
  int ReservoirType() const;
  bool BlackOil() const;
  bool GasCap() const;
  bool AquiferActive() const;
  // Volume units (CVornDoc::kGasVolume, ...), plain or in parentheses, and rate units.
  static CString Volume(int kind, bool parentheses);
  static CString Rate(int kind);

 private:
  CVornCase* m_pCase;        // not owned
  CBandedReport* m_pWriter;  // not owned
};

#define VORN_PREDICT_SECTION(Name)                                                        \
  class Name : public CPredictSection {                                                   \
   public:                                                                                \
    using CPredictSection::CPredictSection;                                               \
                                                                                          \
   protected:                                                                             \
    void WriteSection() override;                                                         \
  };

// Rates, ratios and cumulatives against time.
VORN_PREDICT_SECTION(CRatesRatiosSection1)
VORN_PREDICT_SECTION(CRatesRatiosSection2)
VORN_PREDICT_SECTION(CCumulativeProductionInjSection)
// Pressure against time: the aquifer constants, observed and calculated pressures, PVT,
// cumulatives and the material-balance terms.
VORN_PREDICT_SECTION(CConstantsSection)
VORN_PREDICT_SECTION(CActualPressureSection)
VORN_PREDICT_SECTION(CPressureSection)
VORN_PREDICT_SECTION(CPVTSection)
VORN_PREDICT_SECTION(CCumSection)
VORN_PREDICT_SECTION(CFSection)
// Voidage and influx, as rates and as cumulatives.
VORN_PREDICT_SECTION(CVoidageRateSection)
VORN_PREDICT_SECTION(CInfluxInjectionRateSection)
VORN_PREDICT_SECTION(CCumulativeVoidageSection)
VORN_PREDICT_SECTION(CCumulativeInfluxInjectionSection)
// Drive indices, cumulative and incremental, with their numerators.
VORN_PREDICT_SECTION(CCumulativeDriveIndexSection)
VORN_PREDICT_SECTION(CCDIEquationResultsSection)
VORN_PREDICT_SECTION(CIncrementalDriveIndexSection)
VORN_PREDICT_SECTION(CIDIEquationResultsSection)
// Sweeps, fluid volumes and recovery.
VORN_PREDICT_SECTION(CAquiferSweepSection)
VORN_PREDICT_SECTION(CReservoirFluidVolumeSection)
VORN_PREDICT_SECTION(CRPRecoverySection)
VORN_PREDICT_SECTION(CWORRecoverySection)
VORN_PREDICT_SECTION(CRecoveryIISection)

#undef VORN_PREDICT_SECTION

}  // namespace vorn::reports
