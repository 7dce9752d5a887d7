#pragma once
// New annotations in the user's default style, from the application profile section
// "Annotation Defualts" (spelled as the annotation attribute page writes it), and single texts.
#include "core/geometry.h"

class CGraphAnnotation;
class CGraphObject;
class CText;

inline constexpr const char* kAnnotationDefaultsSection = "Annotation Defualts";
// The screen resolution a point size is converted at (pixels per inch).
inline constexpr int kScreenPixelsPerInch = 96;

// A new annotation on the graph's Y axis; the caller owns it.
CGraphAnnotation* CreateDefaultAnnotation(CGraphObject* graph);
// A new text at the point; the caller owns it.
CText* CreateTextAnnotation(const char* text, const DPOINT& point);
