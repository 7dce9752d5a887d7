#pragma once
// What a plot builder hands to a plot view: a title, curves, annotations, the settings of up
// to three axes and, for the analysis, sensitivity and prediction plots, the object the view
// also needs and the result lines shown beside the plot. Builders fill it; they never draw.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"
#include "core/wintypes.h"

class CCurveObj;
class CGraphAnnotation;
class CGraphObject;
class CPredictionData;
class CVornCase;
class ICaseAnalysis;

// Which analysis a plot shows: the case (by its id) and the kind. The case keeps the analysis
// object and may replace it on a later build, so the object is looked up whenever it is asked
// for and never kept by pointer.
class CAnalysisReference {
 public:
  // No analysis.
  CAnalysisReference() = default;
  CAnalysisReference(std::nullptr_t) {}
  CAnalysisReference(const CVornCase& vornCase, int kind);

  // The case's analysis of the kind, or null when the case or its analysis is gone.
  ICaseAnalysis* Find() const;
  // The living case, or null.
  CVornCase* GetCase() const;
  int GetKind() const { return m_nKind; }

 private:
  DWORD m_dwCaseId = 0;
  int m_nKind = 0;
};

// The scale of one axis.
class CPlotAxisData {
 public:
  static constexpr int kNumeric = 1;
  static constexpr int kDates = 2;

  virtual ~CPlotAxisData() = default;

  // Type numeric or dates (Julian values); fixed nonzero makes the axis run exactly from
  // minimum to maximum.
  void SetScale(int type, int fixed, double minimum, double maximum);

  CString m_csTitle;
  // 0 X, 1 Y, 2 second Y; set each time the plot data hands the axis out.
  int m_nAxis = -1;
  int m_nType = kNumeric;
  int m_nFixed = 0;
  double m_dMinimum = -1.0;
  double m_dMaximum = -1.0;
  // Divisions of the graph; the case's builders leave them as they are.
  double m_dDivision = 5.0;
  int m_nDivisions = 5;
};

class CPlotData : public CObject {
 public:
  explicit CPlotData(CGraphObject* graph);
  CPlotData(const CPlotData&) = delete;
  CPlotData& operator=(const CPlotData&) = delete;
  // Deletes the axis settings; the curves (and, where the class says so, the annotations)
  // only when the contents are owned.
  ~CPlotData() override;

  // The string's text with every "%1" replaced by "Plot"; an unknown id gives an empty title.
  void SetTitle(UINT stringId);
  void SetTitle(const CString& title) { m_csTitle = title; }
  const CString& GetTitle() const { return m_csTitle; }

  void AddCurve(CCurveObj* curve) { m_Curves.push_back(curve); }
  // Null for an index outside the array.
  CCurveObj* GetCurve(int i) const;
  int GetCurveCount() const { return static_cast<int>(m_Curves.size()); }
  // Empties the array; the curves stay with whoever holds them.
  void RemoveAllCurves() { m_Curves.clear(); }

  void AddAnnotation(CGraphAnnotation* annotation) { m_Annotations.push_back(annotation); }
  CGraphAnnotation* GetAnnotation(int i) const;
  int GetAnnotationCount() const { return static_cast<int>(m_Annotations.size()); }

  // Made on first use; the same object every time after.
  CPlotAxisData* GetXAxis() { return Axis(m_pXAxis, 0); }
  CPlotAxisData* GetYAxis() { return Axis(m_pYAxis, 1); }
  CPlotAxisData* GetY2Axis() { return Axis(m_pY2Axis, 2); }

  CGraphObject* GetGraph() const { return m_pGraph; }

  // Set by the view that keeps the data: the curves (and annotations, see above) are then
  // this object's to delete.
  int GetOwnsContents() const { return m_nOwnsContents; }
  void SetOwnsContents(int owns) { m_nOwnsContents = owns; }

 protected:
  // The destructors of the classes whose owned contents include the annotations call it.
  void DeleteOwnedAnnotations();

 private:
  CPlotAxisData* Axis(std::unique_ptr<CPlotAxisData>& slot, int index);

  CString m_csTitle;
  std::unique_ptr<CPlotAxisData> m_pXAxis;
  std::unique_ptr<CPlotAxisData> m_pYAxis;
  std::unique_ptr<CPlotAxisData> m_pY2Axis;
  CGraphObject* m_pGraph;  // not owned
  std::vector<CCurveObj*> m_Curves;
  std::vector<CGraphAnnotation*> m_Annotations;
  int m_nOwnsContents = 0;
};

// An analysis plot: the analysis it shows (looked up through its case) and its result lines.
class CApparentOHIPPlotData : public CPlotData {
 public:
  using CPlotData::CPlotData;
  ~CApparentOHIPPlotData() override;

  // Attaches the analysis and adds its curve and annotation.
  void SetAnalysisData(const CAnalysisReference& analysis, CCurveObj* curve, CGraphAnnotation* annotation);
  // The case's analysis now, or null (the analyses' GetPlotAnalysis gives it as its class).
  ICaseAnalysis* GetAnalysis() const { return m_Analysis.Find(); }
  const CAnalysisReference& GetAnalysisReference() const { return m_Analysis; }
  CStringArray& GetResultLines() { return m_ResultLines; }

 private:
  CAnalysisReference m_Analysis;
  CStringArray m_ResultLines;
};

// A sensitivity plot: the analysis whose sensitivity it shows (looked up through its case)
// and result lines.
class CSensitivityPlotData : public CPlotData {
 public:
  using CPlotData::CPlotData;

  // Attaches the analysis and adds its curve (none when null).
  void SetAnalysis(const CAnalysisReference& analysis, CCurveObj* curve);
  ICaseAnalysis* GetAnalysis() const { return m_Analysis.Find(); }
  const CAnalysisReference& GetAnalysisReference() const { return m_Analysis; }
  CStringArray& GetResultLines() { return m_ResultLines; }

 private:
  CAnalysisReference m_Analysis;
  CStringArray m_ResultLines;
};

// A review or prediction plot: the case's prediction settings (not owned) and result lines.
class CPredictionPlotData : public CPlotData {
 public:
  using CPlotData::CPlotData;
  ~CPredictionPlotData() override;

  // Attaches the settings and adds the curve and the annotation.
  void AddPredictionCurve(CPredictionData* prediction, CCurveObj* curve, CGraphAnnotation* annotation);
  void SetPredictionData(CPredictionData* prediction) { m_pPredictionData = prediction; }
  CPredictionData* GetPredictionData() const { return m_pPredictionData; }
  CStringArray& GetResultLines() { return m_ResultLines; }

 private:
  CPredictionData* m_pPredictionData = nullptr;
  CStringArray m_ResultLines;
};
