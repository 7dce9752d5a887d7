#pragma once
// The analysis pages of the "Review / Predict Performance" sheet: aquifer data, gas-cap
// production, WOR, pressure, DHPVI and sweep. Each holds its values (model/dataentry/
// prediction_pages_model.h) from the opener until the sheet commits them all at once.
#include "model/commands/analysis_options_shell.h"
#include "model/dataentry/multicolumn_data.h"
#include "model/dataentry/prediction_pages_model.h"
#include "shell/sheets/multicolumn_grid.h"
#include "ui/propsheet.h"

class CVornCase;

// What the sheet asks of each of its pages at OK and Apply.
class IPredictionSheetPage {
 public:
  virtual ~IPredictionSheetPage() = default;
  // The controls into the page's values when it has a window; FALSE when the exchange refused.
  virtual BOOL ReadPage() = 0;
  virtual const vorn::model::IPredictionPageEdit& Edit() const = 0;
};

// A page of plain values exchanged with its controls.
template <class Values>
class TPredictionValuesPage : public CPropertyPage, public IPredictionSheetPage {
 public:
  TPredictionValuesPage(UINT templateId, CVornCase* pCase) : CPropertyPage(templateId), m_pCase(pCase) {}
  BOOL ReadPage() override { return !m_hWnd || UpdateData(TRUE); }
  const vorn::model::IPredictionPageEdit& Edit() const override { return m_values; }
  Values& GetValues() { return m_values; }
  // Changes are committed by the sheet, not page by page.
  BOOL OnApply() override { return TRUE; }

 protected:
  void OnModified() { SetModified(TRUE); }
  Values m_values;
  CVornCase* m_pCase;
};

class CPredictionAquiferDataPage : public TPredictionValuesPage<vorn::model::CAquiferChoiceEdit> {
 public:
  enum { IDD = 209 };
  explicit CPredictionAquiferDataPage(CVornCase* pCase = nullptr) : TPredictionValuesPage(IDD, pCase) {}
  // The constants' table, as the opener fills it.
  void SetConstants(const vorn::model::CPredictionOptionsInputs& inputs) { m_inputs = inputs; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnChoice();
  DECLARE_MESSAGE_MAP()

 private:
  vorn::model::CPredictionOptionsInputs m_inputs;
};

class CPredictionWORPage : public TPredictionValuesPage<vorn::model::CWOREdit> {
 public:
  enum { IDD = 213 };
  explicit CPredictionWORPage(CVornCase* pCase = nullptr) : TPredictionValuesPage(IDD, pCase) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEdited();
  DECLARE_MESSAGE_MAP()
};

class CPredictionRPVsRPage : public TPredictionValuesPage<vorn::model::CRecoveryVsPressureEdit> {
 public:
  enum { IDD = 214 };
  explicit CPredictionRPVsRPage(CVornCase* pCase = nullptr) : TPredictionValuesPage(IDD, pCase) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnEdited();
  void OnRegression();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyEnabling();
};

class CPredictionRVsIIPage : public TPredictionValuesPage<vorn::model::CRecoveryVsInfluxEdit> {
 public:
  enum { IDD = 215 };
  explicit CPredictionRVsIIPage(CVornCase* pCase = nullptr) : TPredictionValuesPage(IDD, pCase) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnEdited();
  DECLARE_MESSAGE_MAP()
};

class CPredictionAGCSVsTPage : public TPredictionValuesPage<vorn::model::CSweepEdit> {
 public:
  enum { IDD = 216 };
  explicit CPredictionAGCSVsTPage(CVornCase* pCase = nullptr) : TPredictionValuesPage(IDD, pCase) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnEdited();
  DECLARE_MESSAGE_MAP()
};

class CPredictionGasCapProdPage : public CPropertyPage, public IPredictionSheetPage, public vorn::model::IDataEvent {
 public:
  enum { IDD = 211 };
  static constexpr int kGridId = 1322;
  explicit CPredictionGasCapProdPage(CVornCase* pCase = nullptr);

  BOOL ReadPage() override;
  const vorn::model::IPredictionPageEdit& Edit() const override { return m_schedule; }
  BOOL OnApply() override { return TRUE; }
  void OnDataChanged() override;
  CMulticolumnGrid& Grid() { return m_grid; }
  const CGCPSeries& Schedule() const { return m_schedule.series; }

 protected:
  BOOL OnInitDialog() override;
  void OnReset();
  void OnComplete();
  void OnInsertRow() { m_grid.InsertChosenRows(); }
  void OnAppendRow() { m_grid.AppendTableRow(); }
  void OnDeleteRow() { m_grid.DeleteChosenRows(); }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowSummary();
  void Redraw();

  CVornCase* m_pCase;
  vorn::model::CGasCapEdit m_schedule;
  CMulticolumnGrid m_grid;
};
