#pragma once
// The graph's attribute dialogs: thin window shells over the exchange and checks of
// axis_dialog_fields.h and text_dialog_fields.h. Their templates are this library's own
// resources; the graph's launchers make the library the current resource module while one
// runs. Font and colour choices go through a chooser that tests can replace.
#include "core/logfont.h"
#include "graph/axis_dialog_fields.h"
#include "graph/graph_types.h"
#include "graph/text_dialog_fields.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CDC;

// Where the dialogs' font and colour choices come from. The toolkit's own dialogs answer
// unless a chooser is set.
class IGraphChooser {
 public:
  virtual ~IGraphChooser() = default;
  // font as the chooser edits it (see FontForChooser); TRUE when the user chose one.
  virtual BOOL ChooseFont(CWnd* parent, LOGFONT& font, COLORREF& colour, DWORD flags) = 0;
  virtual BOOL ChooseColor(CWnd* parent, COLORREF& colour) = 0;
};
// Sets the chooser (nullptr: the toolkit's) and returns the one before.
IGraphChooser* SetGraphChooser(IGraphChooser* chooser);

// The colour dialog: the initial colour in, the chosen one out.
class CGraphColorDialog {
 public:
  explicit CGraphColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr)
      : m_color(initial), m_pParent(parent) {
    (void)flags;
  }
  INT_PTR DoModal();
  COLORREF GetColor() const { return m_color; }

 private:
  COLORREF m_color;
  CWnd* m_pParent;
};

// The font dialog, centred on its parent: the font (height as the chooser takes it), the
// flags, and the colour with effects.
class CFontDlg {
 public:
  CFontDlg(const LOGFONT* font = nullptr, DWORD flags = torvix::kFontWithColour, CDC* printer = nullptr,
           CWnd* parent = nullptr);
  virtual ~CFontDlg() = default;
  INT_PTR DoModal();
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF colour) { m_color = colour; }
  const LOGFONT& GetLogFont() const { return m_lf; }

 private:
  LOGFONT m_lf{};
  DWORD m_flags;
  COLORREF m_color = 0;
  CWnd* m_pParent;
};

// The Font... button of every dialog: on OK the font (height restored) and, with a colour,
// the colour replace the item's. TRUE when they did.
BOOL ChooseItemFont(CWnd* parent, LOGFONT& font, COLORREF& colour, DWORD flags);

// The axis colour sample: a button drawn as a swatch of the colour, one pixel in.
class CAxisColorSample : public CButton {
 public:
  COLORREF m_color = 0;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class CAxisDialog : public CDialog {
 public:
  enum { IDD = 116 };
  CAxisDialog(int axis, const _AXIS* source, CWnd* parent = nullptr);
  ~CAxisDialog() override = default;

  double m_dMin = 0;
  double m_dMax = 0;
  int m_nOrientation = 0;
  int m_nAxis;
  _AXIS m_Axis;  // the copy the launcher writes back on OK
  torvix::AxisDialogFields m_fields;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangeType();
  void OnSelchangeScaling();
  void OnColor();
  void OnFont();
  void OnSelchangeDateNotation() {}
  void ApplyControlStates();

  CAxisColorSample m_sample;
  DECLARE_MESSAGE_MAP()
};

class CAxisTitleDialog : public CDialog {
 public:
  enum { IDD = 119 };
  CAxisTitleDialog(int axis, const _AXIS* source, CWnd* parent = nullptr);
  ~CAxisTitleDialog() override = default;

  CString m_csTitle;
  int m_nOrientation = 0;
  int m_bHide = 0;
  int m_nAxis;
  _AXIS m_Axis;
  BOOL m_bHideControlCodes = FALSE;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnFont();
  void OnChangeTitle() {}
  DECLARE_MESSAGE_MAP()
};

class CTitleDialog : public CDialog {
 public:
  enum { IDD = 120 };
  explicit CTitleDialog(const _TEXT* titles, CWnd* parent = nullptr);
  ~CTitleDialog() override = default;

  CString m_csLine[kTitleLines];
  int m_bHide[kTitleLines] = {0, 0, 0};
  _TEXT m_Title[kTitleLines];
  BOOL m_bEnable[kTitleLines] = {TRUE, TRUE, TRUE};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnFont(int line);
  void OnFont1() { OnFont(0); }
  void OnFont2() { OnFont(1); }
  void OnFont3() { OnFont(2); }
  DECLARE_MESSAGE_MAP()
};

class CLegendDlg : public CDialog {
 public:
  enum { IDD = 124 };
  CLegendDlg(const LOGFONT* font, BOOL floating, BOOL hide, int display, BOOL showAnnotations, COLORREF colour,
             CWnd* parent = nullptr);
  ~CLegendDlg() override = default;

  torvix::LegendFields m_fields;
  BOOL m_bDisplayEnabled = TRUE;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnFont();

  CButton m_okButton;
  CButton m_cancelButton;
  CButton m_fontButton;
  DECLARE_MESSAGE_MAP()
};

class CResultsDlg : public CDialog {
 public:
  enum { IDD = 125 };
  CResultsDlg(const LOGFONT* font, BOOL hide, CWnd* parent = nullptr);
  ~CResultsDlg() override = default;

  torvix::ResultsFields m_fields;
  COLORREF m_color = 0;  // the font dialog's colour, which nothing reads

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnFont();

  CButton m_fontButton;
  DECLARE_MESSAGE_MAP()
};
