#pragma once
// The report objects a case keeps for its report windows. Every refresh of a window makes a
// new writer and lends it to Generate, which hands it to Build for that one call: the object
// keeps nothing of a generation and changes nothing it reports on, so generating it again
// writes the same text.
#include "core/cstring.h"
#include "core/object.h"
#include "core/wintypes.h"
#include "model/case/case_analysis.h"

class CApparentOHIP;
class CBandedReport;
class CVornCase;

class CVornReport : public CObject, public ICaseReport {
  DECLARE_DYNAMIC(CVornReport)
 public:
  // kind: the analysis kind of an analysis report, 0 for the production report, the plot kind
  // of a prediction report.
  CVornReport(CVornCase* vornCase, int kind, CBandedReport* writer);
  CVornReport(const CVornReport&) = delete;
  CVornReport& operator=(const CVornReport&) = delete;
  ~CVornReport() override;

  // The text of the title string; empty for none.
  virtual CString GetTitle() const;
  // Lends the writer to Build for this one call.
  void Generate(CBandedReport* writer);
  // Writes the report's bands through the writer Generate lent.
  virtual void Build() = 0;

  int GetReportKind() const { return m_nKind; }
  CVornCase* GetCase() const { return m_pCase; }

  // Fills the header underline of the pending table header: "R2H<i>" is ten hyphens for the
  // first `used` of `columns` columns, one blank for the rest.
  void SetHeaderUnderline(int used, int columns);

 protected:
  // Null outside Generate.
  CBandedReport* GetWriter() const { return m_pWriter; }
  void SetTitleId(UINT id) { m_nTitleId = id; }
  UINT GetTitleId() const { return m_nTitleId; }

 private:
  CBandedReport* m_pWriter;
  UINT m_nTitleId = 0;
  int m_nKind;
  CVornCase* m_pCase;  // not owned
};

// The report of one analysis. It names its analysis by kind and looks the case's current
// object up whenever it builds, so an analysis the case replaced never leaves it pointing at a
// freed object.
class CAnalysisReport : public CVornReport {
  DECLARE_DYNAMIC(CAnalysisReport)
 public:
  CAnalysisReport(CVornCase* vornCase, int kind) : CVornReport(vornCase, kind, nullptr) {}

  // The case's analysis of the report's kind; null when the case has none of that kind now.
  CApparentOHIP* GetAnalysis() const;

 protected:
  // What Build needs: the writer of this generation and the analysis; nothing is written
  // without either.
  bool CanBuild() const { return GetWriter() != nullptr && GetAnalysis() != nullptr; }
};
