// The default annotation style of the profile.
#include "model/plotdata/default_annotation.h"

#include <cstring>
#include <limits>

#include "controls/double.h"
#include "core/profile.h"
#include "gdi/gditypes.h"
#include "graph/graph_annotation.h"

namespace {

int ProfileInt(const char* key, int defaultValue) {
  return static_cast<int>(GetProfileInt(kAnnotationDefaultsSection, key, defaultValue));
}

// A colour stored as number text ("0.0" when never written); an unreadable text or a number
// that is no colour gives black.
COLORREF ProfileColour(const char* key) {
  const CString text = GetProfileString(kAnnotationDefaultsSection, key, "0.0");
  double value = 0.0;
  if (text.IsEmpty() || !CDouble::ValidateAndGet(text, value)) return 0;
  if (!(value >= 0.0 && value <= static_cast<double>(std::numeric_limits<COLORREF>::max()))) return 0;
  return static_cast<COLORREF>(value);
}

}  // namespace

CGraphAnnotation* CreateDefaultAnnotation(CGraphObject* graph) {
  auto* annotation = new CGraphAnnotation(graph, 1);
  annotation->SetBorder(ProfileInt("Border", 0));
  annotation->SetShowText(ProfileInt("Show Text", 1));
  ANNOTATIONATTRIB& attrib = annotation->GetAttributes();
  attrib.nPosition = ProfileInt("Position", 0);
  // Shown in the legend, on the Y axis, with a border margin of one unit.
  annotation->m_bHideFromLegend = 0;
  annotation->m_nYAxis = 1;
  attrib.nSize = 1;

  const CString face = GetProfileString(kAnnotationDefaultsSection, "Font Name", "Arial");
  std::strncpy(attrib.lfFont.lfFaceName, face, LF_FACESIZE - 1);
  attrib.lfFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  attrib.lfFont.lfHeight = -MulDiv(ProfileInt("Point Size", 14), kScreenPixelsPerInch, 72);
  attrib.lfFont.lfWeight = ProfileInt("Weight", 400);
  attrib.crText = ProfileColour("Color");
  return annotation;
}

CText* CreateTextAnnotation(const char* text, const DPOINT& point) {
  auto* note = new CText();
  note->SetText(text != nullptr ? text : "");
  note->SetPosition(point);
  return note;
}
