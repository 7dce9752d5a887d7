#pragma once
// What the curve text page edits of an annotation (whether its texts show, their box, where
// a text sits against its point), and how its Apply stores the annotation's look as the
// profile's "Annotation Defualts" that new annotations take.
class CGraphAnnotation;

namespace vorn::plots {

// The position buttons in order: "Top", "Upper Right", "Right", "Lower Right", "Bottom",
// "Lower Left", "Left", "Upper Left", "Middle".
inline constexpr int kTextPositionCount = 9;

struct CTextStyle {
  int hideText = 0;
  int textBox = 0;
  int position = 0;
};

CTextStyle TextStyleOf(const CGraphAnnotation& annotation);
void ApplyTextStyle(CGraphAnnotation& annotation, const CTextStyle& style);
// A font height of the screen (negative: the character height) in points.
int HeightToPoints(int height);
// The seven keys of "Annotation Defualts", in order, from the page's choices and the
// annotation's font and colour.
void StoreAnnotationDefaults(const CTextStyle& style, const CGraphAnnotation& annotation);

}  // namespace vorn::plots
