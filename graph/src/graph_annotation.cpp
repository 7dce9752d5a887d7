// Annotations bound to a graph and the array that owns them.
#include "graph/graph_annotation.h"

CGraphAnnotation::CGraphAnnotation(CGraphObject* graph, int yAxis)
    : m_pGraph(graph), m_nYAxis(yAxis), m_nXAxis(0), m_bHideFromLegend(0), m_nExtra(0) {}

CGraphAnnotation& CGraphAnnotation::operator=(const CGraphAnnotation& other) {
  if (this == &other) return *this;
  m_pGraph = other.m_pGraph;
  m_nYAxis = other.m_nYAxis;
  m_nXAxis = other.m_nXAxis;
  m_bHideFromLegend = other.m_bHideFromLegend;
  m_nExtra = other.m_nExtra;
  CAnnotation::operator=(other);
  return *this;
}

CAnnotationArray::~CAnnotationArray() { Clean(); }

void CAnnotationArray::CopyAnnotationArray(const CAnnotationArray& other, CGraphObject* graph) {
  for (int i = 0; i < other.GetSize(); ++i) {
    auto* copy = new CGraphAnnotation(graph, 1);
    *copy = *other.GetAt(i);
    copy->m_pGraph = graph;
    Add(copy);
  }
}

void CAnnotationArray::Clean() {
  for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}
