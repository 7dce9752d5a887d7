#pragma once
// The curve's attribute dialog: a shell over the curve fields, with the typed colour and line
// combos and the symbol-shape combo.
#include "controls/colour_combo.h"
#include "dataobjects/curve_dialog_fields.h"
#include "dataobjects/symbol_type_combo.h"
#include "ui/dialog.h"

class CCurveDialog : public CDialog {
 public:
  enum { IDD = 300 };
  explicit CCurveDialog(const helvar::CurveDialogFields& fields, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_fields(fields) {}

  helvar::CurveDialogFields m_fields;
  // Where OK checks and stores the fields; the curve is untouched until it succeeds.
  CCurveObj* m_pCurve = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnHideChange();
  void EnableGroups();

  CCurveTypeComboBox m_lineType;
  CColorComboBox m_lineColor;
  CSymbolTypeComboBox m_symbolType;
  CColorComboBox m_symbolColor;
  CColorComboBox m_deselectColor;
  DECLARE_MESSAGE_MAP()
};
