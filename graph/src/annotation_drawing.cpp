// Annotations placed for a device and drawn clipped to their graph, and the graph's title
// lines.
#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "scaled_font.h"

void CGraphAnnotation::ScaleAnnotation(CDC* dc, int relative, int /*unused*/) {
  double xFactor = 1.0, yFactor = 1.0;
  m_pGraph->GetFactors(&xFactor, &yFactor);
  RECT d;
  m_pGraph->GetDrawRect(&d);
  ANNOTATIONATTRIB& attrib = GetAttributes();
  attrib.nScaledFontHeight = static_cast<int>(attrib.lfFont.lfHeight * xFactor);
  attrib.nScaledSize = static_cast<short>(attrib.nSize * xFactor);
  // Printed, fractions are of the plot box; on the screen of the draw rectangle's size,
  // measured from the origin.
  const bool onPaper = dc->IsPrinting() || m_pGraph->m_PrintingMode;
  RECT plot;
  m_pGraph->GetPlotRect(&plot);
  for (int i = 0; i < GetSize(); ++i) {
    CText* text = GetAt(i);
    if (!text) continue;
    const DPOINT& p = text->GetPosition();
    POINT at;
    if (relative && onPaper) {
      at = POINT{plot.left + static_cast<int>((plot.right - plot.left) * p.x),
                 plot.top + static_cast<int>((plot.bottom - plot.top) * p.y)};
    } else if (relative) {
      at = POINT{static_cast<int>((d.right - d.left) * p.x), static_cast<int>((d.bottom - d.top) * p.y)};
    } else {
      m_pGraph->GPtoLP(m_nYAxis, &p, &at, 0);
    }
    text->SetLocation(at);
    ANNOTATIONATTRIB copy = attrib;
    text->SetAttributes(dc, &copy, xFactor, i);
    attrib = copy;
  }
}

void CAnnotationArray::DrawAnnotations(CDC* dc, int plot) {
  for (int i = 0; i < GetSize(); ++i) {
    CGraphAnnotation* annotation = GetAt(i);
    if (!annotation) continue;
    const int saved = dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    if (annotation->m_pGraph) {
      dc->SelectClipRgn(plot ? annotation->m_pGraph->GetGraphRegion() : annotation->m_pGraph->GetDrawRegion());
    }
    // Point labels stay in the plot area, where they are not cut at its edge (the y axis).
    RECT area{};
    if (plot && annotation->m_pGraph) annotation->m_pGraph->GetPlotRect(&area);
    annotation->DrawAnnotation(dc, plot && annotation->m_pGraph ? &area : nullptr);
    dc->RestoreDC(saved);
  }
}

void CGraphObject::AnnotateTitle(CDC* dc, _TEXT* text, DWORD /*colour*/) {
  if (!text->Show) return;
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->SelectClipRgn(GetDrawRegion());
  {
    // The factors of a scratch geometry: painting leaves the layout as it is.
    LOGFONT font = text->Font;
    _GEOMETRY scratch = m_Geometry;
    SetSomeLogFontParams(&font, &scratch, dc);
    const torvix::ScopedFont selected(dc, font);
    dc->SetTextColor(text->Color);
    CString shown;
    ExpandText(&text->Wording, &shown);
    dc->TextOut(text->LocLeft, text->LocTop, shown);
  }
  dc->RestoreDC(saved);
}
