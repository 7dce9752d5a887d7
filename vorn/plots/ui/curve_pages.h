#pragma once
// The pages of the curve property sheet: "Symbols" (the curve's line and symbols with a live
// sample), "Text" (the curve's labels: shown, boxed, placed, their font) and "Data" (the
// curve's points). Shells over the display-free style, text and point rules of vorn/plots.
#include "controls/colour_combo.h"
#include "dataobjects/symbol_type_combo.h"
#include "grid/gxwnd.h"
#include <vector>

#include "plots/annotation_style.h"
#include "plots/curve_points.h"
#include "plots/curve_style.h"
#include "ui/controls.h"
#include "ui/propsheet.h"

class CCurveObj;
class CGraphAnnotation;
class CGraphViewEx;

// The sample control: paints the style its page holds.
class CCurveSampleWnd : public CWnd {
 public:
  vorn::plots::CCurveStyle m_style;

 protected:
  void OnPaint();
  DECLARE_MESSAGE_MAP()
};

class CCurveAttributePage : public CPropertyPage {
  DECLARE_DYNCREATE(CCurveAttributePage)

 public:
  enum { IDD = 193 };
  CCurveAttributePage();
  // The defaults flag: Apply also stores the style as the "Curve Defaults" of new curves.
  CCurveAttributePage(CGraphViewEx* view, CCurveObj* curve, BOOL defaults);

  BOOL OnApply() override;
  // The style the controls show now.
  vorn::plots::CCurveStyle ChosenStyle() const;

  int m_bHideLine = 0;
  int m_bHideSymbols = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnHideChanged();
  void OnSelectionChanged();
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void EnableGroups();
  void RepaintSample();
  DECLARE_MESSAGE_MAP()

  CCurveTypeComboBox m_lineType;
  CSymbolTypeComboBox m_symbolType;
  CColorComboBox m_deselectedColour;
  CColorComboBox m_symbolColour;
  CColorComboBox m_lineColour;
  CSliderCtrl m_symbolSize;
  CSliderCtrl m_lineWidth;
  CCurveSampleWnd m_sample;
  CCurveObj* m_pCurve = nullptr;
  CGraphViewEx* m_pView = nullptr;
  BOOL m_bDefaults = FALSE;
};

class CCurveTextPage : public CPropertyPage {
  DECLARE_DYNCREATE(CCurveTextPage)

 public:
  enum { IDD = 195 };
  CCurveTextPage();
  CCurveTextPage(CGraphViewEx* view, CGraphAnnotation* annotation, int unused);

  BOOL OnApply() override;

  vorn::plots::CTextStyle m_style;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnChanged();
  void OnFont();
  DECLARE_MESSAGE_MAP()

  CGraphViewEx* m_pView = nullptr;
  CGraphAnnotation* m_pAnnotation = nullptr;
};

class CCurveDataPage : public CPropertyPage {
  DECLARE_DYNCREATE(CCurveDataPage)

 public:
  enum { IDD = 194 };
  CCurveDataPage();
  explicit CCurveDataPage(CCurveObj* curve);

  BOOL OnApply() override;
  CGXGridWnd& GetGrid() { return m_grid; }

 protected:
  BOOL OnInitDialog() override;

  CGXGridWnd m_grid;
  CCurveObj* m_pCurve = nullptr;
  // What the grid showed of the points, so that untouched cells keep their exact values.
  std::vector<vorn::plots::CPointTexts> m_shown;
};
