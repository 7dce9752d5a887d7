#pragma once
// Annotations bound to a graph, placed for a device, and the owning array a graph keeps them
// in and draws them from.
#include "core/collections.h"
#include "dataobjects/annotation.h"

class CDC;
class CGraphObject;
class CWnd;

class CGraphAnnotation : public CAnnotation {
 public:
  CGraphAnnotation(CGraphObject* graph, int yAxis);
  CGraphAnnotation(const CGraphAnnotation&) = default;
  // Copies the own fields (the graph too) and the whole annotation, its texts as copies.
  CGraphAnnotation& operator=(const CGraphAnnotation& other);
  ~CGraphAnnotation() override = default;

  // The texts' locations for the device: from graph units, or (relative) from fractions of
  // the draw rectangle (of the plot box when printing).
  void ScaleAnnotation(CDC* dc, int relative, int unused);
  // The user drags one of the texts from point, inside the draw rectangle (relative) or the
  // plot box; a moved text keeps its new place as its position. TRUE when it moved.
  int TrackText(CWnd* wnd, CText* text, CPoint point, int relative);

  CGraphObject* m_pGraph;  // not owned
  int m_nYAxis;            // 1 the Y axis, 2 the alternate Y axis
  int m_nXAxis;            // 0 the X axis, 3 the alternate X axis
  int m_bHideFromLegend;
  int m_nExtra;
};

// Owns its annotations: Clean and the destructor delete them. An index outside the array
// raises CInvalidArgException.
class CAnnotationArray : public CObArray {
 public:
  CAnnotationArray() = default;
  CAnnotationArray(const CAnnotationArray&) = delete;
  CAnnotationArray& operator=(const CAnnotationArray&) = delete;
  ~CAnnotationArray() override;

  CGraphAnnotation* GetAt(int index) const { return static_cast<CGraphAnnotation*>(CObArray::GetAt(index)); }
  void SetAt(int index, CGraphAnnotation* annotation) { CObArray::SetAt(index, annotation); }
  CObject*& ElementAt(int index) { return CObArray::ElementAt(index); }
  void SetAtGrow(int index, CGraphAnnotation* annotation) { CObArray::SetAtGrow(index, annotation); }
  int Add(CGraphAnnotation* annotation) { return CObArray::Add(annotation); }
  void InsertAt(int index, CGraphAnnotation* annotation, int count = 1) {
    CObArray::InsertAt(index, annotation, count);
  }
  // Inserts the other array's pointers; both then hold the same annotations.
  void InsertAt(int index, CAnnotationArray* other) { CObArray::InsertAt(index, other); }
  // Appends a copy of every annotation of other, bound to graph.
  void CopyAnnotationArray(const CAnnotationArray& other, CGraphObject* graph);
  // Draws every annotation, clipped to its graph's plot box (plot nonzero) or draw rectangle.
  void DrawAnnotations(CDC* dc, int plot);
  void Clean();
};
