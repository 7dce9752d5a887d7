#pragma once
// The "Results Summary" that opens every analysis report: what was plotted against what, how
// many points the fit left out, the slope and the regression error, and the hydrocarbons in
// place the line gives.
//
// A section shows the line its report hands it (CReportLine): by default the analysis' own,
// but a report whose in-place value sits elsewhere (a line through the origin keeps it in the
// slope, Roach and Sills in 1 / slope) hands over the values to show instead of changing the
// analysis. A line that was never fitted or whose fit failed shows "??" in every results row,
// and so does every value derived from it.
#include "core/cstring.h"
#include "core/wintypes.h"
#include "model/common/numerics.h"

class CApparentOHIP;
class CBandedReport;
class CVornCase;

namespace vorn::analyses {

struct CReportLine {
  double slope = vorn::model::kNoValue;
  double intercept = vorn::model::kNoValue;
  double error = vorn::model::kNoValue;
};

// The analysis' fitted line.
CReportLine LineOf(const CApparentOHIP& analysis);
// The number of steps that are not eligible or not selected, the first included.
int PointsExcluded(const CApparentOHIP& analysis);

// Begins band "Results" of the template and fills the lines every summary shows: the axes, the
// points excluded, the slope line (1 / slope per volume unit, or blank) and the error.
struct CSummaryForm {
  UINT templateId;
  bool slopeRow;
  int volumeKind;  // of the slope line's unit
  int errorDecimals;
};
void BeginResultsSummary(CBandedReport& writer, const CApparentOHIP& analysis, const CReportLine& line,
                         const CSummaryForm& form);

}  // namespace vorn::analyses

// Gas results: OGIP, and for a wet or retrograde gas the residue gas and the condensate in
// place; the Roach analysis adds its compressibility, the p/z analysis under Pi option 2 shows
// the initial pressure it found instead of an OGIP.
class CApparentOGIPResultsReportSection {
 public:
  // slopeRow nonzero shows the slope line (1 / slope, per gas unit).
  CApparentOGIPResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer, int slopeRow);
  virtual ~CApparentOGIPResultsReportSection() = default;

  void SetLine(const vorn::analyses::CReportLine& line) { m_Line = line; }
  const vorn::analyses::CReportLine& GetLine() const { return m_Line; }

  // The slope of the Roach analysis, the intercept of every other kind.
  virtual double GetOGIP() const;
  // The residue gas and the condensate in place of that total gas, by the case's PVT data.
  virtual double GetOGIPResidue() const;
  virtual double GetOCIP() const;

  // Nothing without a case, an analysis or a writer.
  void Write();

 protected:
  CVornCase* GetCase() const { return m_pCase; }
  CApparentOHIP* GetAnalysis() const { return m_pAnalysis; }

 private:
  void WriteInPlace() const;

  CVornCase* m_pCase;          // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
  int m_nSlopeRow;
  vorn::analyses::CReportLine m_Line;
};

// The gas results of the p/z analysis: the OGIP is where the line reaches p/z = 0.
class COGIPPoverZResultsSection : public CApparentOGIPResultsReportSection {
 public:
  COGIPPoverZResultsSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer)
      : CApparentOGIPResultsReportSection(vornCase, analysis, writer, 0) {}

  // -intercept / slope.
  double GetOGIP() const override;
};

// Oil results: OOIP and, with a gas cap, the gas-cap gas; the Sills analysis adds its
// compressibility.
class CApparentOOIPResultsReportSection {
 public:
  CApparentOOIPResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer, int slopeRow);
  virtual ~CApparentOOIPResultsReportSection() = default;

  void SetLine(const vorn::analyses::CReportLine& line) { m_Line = line; }
  const vorn::analyses::CReportLine& GetLine() const { return m_Line; }

  // Nothing without a case, an analysis or a writer.
  virtual void Write();

 protected:
  // The OGIP line: the gas cap's gas for an OOIP of the intercept (kinds 28 and 29: the
  // intercept itself, their G), blank without a gas cap.
  virtual void WriteOGIPRows();
  // The OOIP line: the slope of kinds 28, 29 and 30, the intercept of the others.
  virtual void WriteOOIPRows();
  // The band's first lines: the axes, the points excluded, the slope line when asked for.
  void WriteSummary(bool slopeRow, int errorDecimals);
  bool CanWrite() const { return m_pCase != nullptr && m_pAnalysis != nullptr && m_pWriter != nullptr; }

  CVornCase* m_pCase;          // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
  int m_nSlopeRow;
  vorn::analyses::CReportLine m_Line;
};

// Oil results of the analyses that find OOIP and OGIP together and hand both over; the m ratio
// is the one those two give at Pi.
class CApparentOHIPResultsReportSection : public CApparentOOIPResultsReportSection {
 public:
  CApparentOHIPResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis, double ooip, double ogip,
                                    CBandedReport* writer);

  void Write() override;

 protected:
  void WriteOGIPRows() override;
  void WriteOOIPRows() override;

 private:
  double m_dOOIP;
  double m_dOGIP;
};
