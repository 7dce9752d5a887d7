#pragma once
// Annotations: groups of positioned texts with a common font, colour and border. The graph
// places them (the texts' logical locations); they draw themselves.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/geometry.h"
#include "core/logfont.h"
#include "core/no_value.h"
#include "dataobjects/data_identity.h"

class CDC;

// The look shared by the texts of one annotation.
struct ANNOTATIONATTRIB {
  LOGFONT lfFont;
  int nScaledFontHeight;  // lfHeight for the last device
  short nSize;            // the border margin
  short nScaledSize;      // nSize for the last device
  COLORREF crText;
  COLORREF crBackground;
  int nPosition;          // where a text's box sits against its location: ANNOTATIONPOSITION
};

// Where a text sits against its location, in the order of the curve text page's buttons.
enum ANNOTATIONPOSITION {
  POSITION_TOP = 0,
  POSITION_UPPER_RIGHT = 1,
  POSITION_RIGHT = 2,
  POSITION_LOWER_RIGHT = 3,
  POSITION_BOTTOM = 4,
  POSITION_LOWER_LEFT = 5,
  POSITION_LEFT = 6,
  POSITION_UPPER_LEFT = 7,
  POSITION_MIDDLE = 8,
};

// One text of an annotation.
class CText : public CObject {
  DECLARE_DYNCREATE(CText)
 public:
  CText() = default;
  CText(const CText&) = default;
  CText& operator=(const CText&) = default;
  ~CText() override = default;

  const CString& GetText() const { return m_csText; }
  void SetText(const CString& text) { m_csText = text; }
  const CString& GetSubsection() const { return m_csSubsection; }
  void SetSubsection(const CString& text) { m_csSubsection = text; }
  // In graph units, or as fractions of the graph's rectangle for graph-wide annotations.
  const DPOINT& GetPosition() const { return m_dptPosition; }
  void SetPosition(const DPOINT& position) { m_dptPosition = position; }
  // In logical units, for the last device.
  const POINT& GetLocation() const { return m_ptLocation; }
  void SetLocation(const POINT& location) { m_ptLocation = location; }
  // The box the text took when last drawn.
  const RECT& GetBounds() const { return m_rcBounds; }
  void SetBounds(const RECT& bounds) { m_rcBounds = bounds; }

  // Takes the annotation's look for a device: measures the text in the scaled font and puts
  // its box (the text with the border margin round it) at its location. factor and index are
  // those the annotation applies it with.
  virtual void SetAttributes(CDC* dc, ANNOTATIONATTRIB* attrib, double factor, int index);
  // Draws the text in its box; with border, the box is framed in the text colour and filled.
  // With inside, a box that would cross its edges is moved into it first (KeptInside).
  void Draw(CDC* dc, const ANNOTATIONATTRIB& attrib, BOOL border, const RECT* inside = nullptr);

 private:
  CString m_csText;
  CString m_csSubsection;
  DPOINT m_dptPosition{0, 0};
  POINT m_ptLocation{0, 0};
  RECT m_rcBounds{0, 0, 0, 0};
};

// The box moved into the area where it would cross an edge: to the other side of its location
// where it fits there (a label left of a point on the axis goes to the point's right), else
// just inside the edge. A box wider or taller than the area keeps that coordinate, and so does
// the box of a location outside the area.
RECT KeptInside(const RECT& box, const POINT& location, const RECT& area);

// An owning array of texts, with the keys of the completion or interval it belongs to.
class CAnnotation : public CObArray, public CDataIdentity {
  DECLARE_DYNCREATE(CAnnotation)
 public:
  CAnnotation();
  // Copies every field and makes copies of the texts.
  CAnnotation(const CAnnotation& other);
  CAnnotation& operator=(const CAnnotation& other);
  ~CAnnotation() override;

  // Null for an index outside the array.
  CText* GetAt(int index) const {
    return index >= 0 && index < GetSize() ? static_cast<CText*>(CObArray::GetAt(index)) : nullptr;
  }
  int Add(CText* text) { return CObArray::Add(text); }
  void InsertAt(int index, CText* text, int count = 1) { CObArray::InsertAt(index, text, count); }
  // Deletes every text.
  void Clean();

  // Smallest, largest and smallest positive text positions per coordinate; DBL_MIN in a
  // coordinate without texts (DBL_MAX for the positive one when no position is positive).
  void RecalcLimits();
  const DPOINT& GetLowestPoint() const { return m_dptMin; }
  const DPOINT& GetHighestPoint() const { return m_dptMax; }
  const DPOINT& GetLowestPositivePoint() const { return m_dptPosMin; }

  void SetAllBackgroundColor(COLORREF color) { m_Attrib.crBackground = color; }
  // Draws every text at its location, for the device the locations were scaled for; nothing
  // while "Show Text" is off. With inside (the plot area), each text is kept within it.
  void DrawAnnotation(CDC* dc, const RECT* inside = nullptr);

  int GetDBKeyType() const { return GetKeyType(); }
  BOOL GetShowText() const { return m_bShowText; }
  void SetShowText(BOOL show) { m_bShowText = show; }
  BOOL GetBorder() const { return m_bBorder; }
  void SetBorder(BOOL border) { m_bBorder = border; }
  const ANNOTATIONATTRIB& GetAttributes() const { return m_Attrib; }
  ANNOTATIONATTRIB& GetAttributes() { return m_Attrib; }
  void SetAttributes(const ANNOTATIONATTRIB& attrib) { m_Attrib = attrib; }

 private:
  void CopyTexts(const CAnnotation& other);

  BOOL m_bShowText = TRUE;
  BOOL m_bBorder = FALSE;
  DPOINT m_dptMin{vorn::kNoValue, vorn::kNoValue};
  DPOINT m_dptMax{vorn::kNoValue, vorn::kNoValue};
  DPOINT m_dptPosMin{vorn::kNoValue, vorn::kNoValue};
  ANNOTATIONATTRIB m_Attrib;
};
