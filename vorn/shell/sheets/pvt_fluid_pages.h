#pragma once
// The "PVT Properties" pages that calculate from inputs: Tpc and Ppc from gas gravity and
// contaminants, from a composition, or as entered; the oil gravities (and separator) of the
// Standing and Vasquez & Beggs correlations; the flash values with the differential table.
// Their rules and stores are model/dataentry/gas_critical_model.h and oil_correlation_model.h.
#include <array>
#include <memory>

#include "controls/typed_static.h"
#include "shell/sheets/pvt_data_pages.h"

class CTpcPpcGasGravityPage : public CPVTSheetPage {
  DECLARE_DYNAMIC(CTpcPpcGasGravityPage)

 public:
  enum { IDD = 190 };
  CTpcPpcGasGravityPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTSheetPage(IDD, work, reservoirType) {}
  BOOL OnSetActive() override;

  CDoubleStatic m_tpcStatic;
  CDoubleStatic m_ppcStatic;
  CDoubleEdit m_gravityEdit;
  CDoubleEdit m_n2Edit;
  CDoubleEdit m_h2sEdit;
  CDoubleEdit m_co2Edit;
  int m_nGasType = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL StoreWork() override;
  void OnChange();
  void OnGasType();
  DECLARE_MESSAGE_MAP()

 private:
  void Refresh();
  void Recalculate();
  bool m_bInitialized = false;
};

class CTpcPpcCompositionPage : public CPVTSheetPage {
  DECLARE_DYNAMIC(CTpcPpcCompositionPage)

 public:
  enum { IDD = 191 };
  CTpcPpcCompositionPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTSheetPage(IDD, work, reservoirType) {}
  BOOL OnSetActive() override;

  std::array<CDoubleEdit, 15> m_componentEdits;
  CDoubleStatic m_tpcStatic;
  CDoubleStatic m_ppcStatic;
  CDoubleStatic m_totalStatic;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL StoreWork() override;
  void OnChange();
  void OnComponentChange(UINT) { OnChange(); }
  DECLARE_MESSAGE_MAP()

 private:
  void Refresh();
  std::array<double, 15> Typed();
  bool m_bInitialized = false;
};

class CTpcPpcSpecifyPage : public CPVTSheetPage {
  DECLARE_DYNAMIC(CTpcPpcSpecifyPage)

 public:
  enum { IDD = 192 };
  CTpcPpcSpecifyPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTSheetPage(IDD, work, reservoirType) {}
  BOOL OnSetActive() override;

  CDoubleEdit m_tpcEdit;
  CDoubleEdit m_ppcEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL StoreWork() override;
};

class CStandingVasquezBeggsPage : public CPVTSheetPage {
  DECLARE_DYNAMIC(CStandingVasquezBeggsPage)

 public:
  enum { IDD = 189 };
  CStandingVasquezBeggsPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTSheetPage(IDD, work, reservoirType) {}
  BOOL OnSetActive() override;

  CDoubleEdit m_sepTempEdit;
  CDoubleEdit m_sepPresEdit;
  CDoubleEdit m_oilGravityEdit;
  CDoubleEdit m_gasGravityEdit;
  // Vasquez & Beggs: the separator fields are shown and stored.
  int m_bSeparator = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL StoreWork() override;
  DECLARE_MESSAGE_MAP()

 private:
  void Refresh();
};

class CBoFlashDiffCorrelationPage : public CPVTGridPage {
  DECLARE_DYNAMIC(CBoFlashDiffCorrelationPage)

 public:
  enum { IDD = 188 };
  CBoFlashDiffCorrelationPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTGridPage(IDD, work, reservoirType) {}
  CPVTTableGrid* Grid() override { return m_pGrid.get(); }

  CDoubleEdit m_rsfEdit;
  CDoubleEdit m_bofEdit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL StoreWork() override;
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CPVTTableGrid> m_pGrid;
};
