#include "plots/annotation_style.h"

#include "controls/double.h"
#include "core/profile.h"
#include "gdi/gditypes.h"
#include "graph/graph_annotation.h"
#include "model/plotdata/default_annotation.h"

namespace vorn::plots {

CTextStyle TextStyleOf(const CGraphAnnotation& annotation) {
  return {annotation.GetShowText() ? 0 : 1, annotation.GetBorder() ? 1 : 0, annotation.GetAttributes().nPosition};
}

void ApplyTextStyle(CGraphAnnotation& annotation, const CTextStyle& style) {
  annotation.SetShowText(style.hideText ? FALSE : TRUE);
  annotation.SetBorder(style.textBox ? TRUE : FALSE);
  annotation.GetAttributes().nPosition = style.position;
}

int HeightToPoints(int height) { return -MulDiv(height, 72, kScreenPixelsPerInch); }

void StoreAnnotationDefaults(const CTextStyle& style, const CGraphAnnotation& annotation) {
  const ANNOTATIONATTRIB& attrib = annotation.GetAttributes();
  WriteProfileInt(kAnnotationDefaultsSection, "Show Text", style.hideText ? 0 : 1);
  WriteProfileInt(kAnnotationDefaultsSection, "Border", style.textBox);
  WriteProfileInt(kAnnotationDefaultsSection, "Position", style.position);
  WriteProfileString(kAnnotationDefaultsSection, "Font Name", attrib.lfFont.lfFaceName);
  WriteProfileInt(kAnnotationDefaultsSection, "Point Size", HeightToPoints(attrib.lfFont.lfHeight));
  WriteProfileInt(kAnnotationDefaultsSection, "Weight", attrib.lfFont.lfWeight);
  WriteProfileString(kAnnotationDefaultsSection, "Color", CDouble::Format(static_cast<double>(attrib.crText)));
}

}  // namespace vorn::plots
