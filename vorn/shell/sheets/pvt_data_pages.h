#pragma once
// The pages of the "PVT Properties" sheet after its options page, over the sheet's working
// fluid description: the base every such page has (stored when left; the options page stores
// them all before it commits), the table pages (gas, oil, water) and the water correlation
// page. Their rules and stores are model/dataentry/pvt_table_model.h.
#include <memory>

#include "controls/typed_edit.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/pvt_grids.h"
#include "ui/propsheet.h"

class CPVTData;

class CPVTSheetPage : public CPropertyPage {
  DECLARE_DYNAMIC(CPVTSheetPage)

 public:
  CPVTSheetPage(UINT idd, CPVTData* work, int reservoirType) : CPropertyPage(idd), m_pWork(work), m_nReservoirType(reservoirType) {}
  // Reads the controls and stores the page into the working copy; FALSE after the message of
  // a refusal (the page stays and the sheet's OK fails).
  BOOL StoreFromControls() { return UpdateData(TRUE) && StoreWork(); }
  BOOL OnKillActive() override { return StoreFromControls(); }

 protected:
  virtual BOOL StoreWork() = 0;
  void OnModified() { MarkEdited(); }
  // Modified only when a text differs from what the page was filled with (KeepFilled, at the
  // end of its initialisation).
  void MarkEdited() {
    if (m_filled.Changed(*this)) SetModified(TRUE);
  }
  void KeepFilled() {
    m_filled.Keep(*this);
    SetModified(FALSE);
  }

  CPVTData* m_pWork;
  int m_nReservoirType;
  vorn::shell::CFilledTexts m_filled;
};

// A page with one table grid and its Insert, Append and Delete Row buttons.
class CPVTGridPage : public CPVTSheetPage {
  DECLARE_DYNAMIC(CPVTGridPage)

 public:
  using CPVTSheetPage::CPVTSheetPage;
  virtual CPVTTableGrid* Grid() = 0;

 protected:
  BOOL StoreWork() override { return Grid() ? Grid()->Store() : TRUE; }
  void OnInsertRow();
  void OnAppendRow();
  void OnDeleteRow();
  DECLARE_MESSAGE_MAP()
};

class CPVTGasDataPage : public CPVTGridPage {
  DECLARE_DYNAMIC(CPVTGasDataPage)

 public:
  enum { IDD = 143 };
  CPVTGasDataPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTGridPage(IDD, work, reservoirType) {}
  CPVTTableGrid* Grid() override { return m_pGrid.get(); }
  BOOL OnSetActive() override;

 protected:
  BOOL OnInitDialog() override;
  void OnInputChoice();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CPVTGasGrid> m_pGrid;
};

class CPVTOilDataPage : public CPVTGridPage {
  DECLARE_DYNAMIC(CPVTOilDataPage)

 public:
  enum { IDD = 157 };
  CPVTOilDataPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTGridPage(IDD, work, reservoirType) {}
  CPVTTableGrid* Grid() override;

 protected:
  BOOL OnInitDialog() override;
};

class CPVTWaterDataPage : public CPVTGridPage {
  DECLARE_DYNAMIC(CPVTWaterDataPage)

 public:
  enum { IDD = 159 };
  CPVTWaterDataPage(CPVTData* work = nullptr, int reservoirType = 0) : CPVTGridPage(IDD, work, reservoirType) {}
  CPVTTableGrid* Grid() override;

 protected:
  BOOL OnInitDialog() override;
};

class CPVTWaterNumberePage : public CPVTSheetPage {
  DECLARE_DYNAMIC(CPVTWaterNumberePage)

 public:
  enum { IDD = 174 };
  CPVTWaterNumberePage(CPVTData* work = nullptr, int reservoirType = 0);
  BOOL OnSetActive() override;

  CDoubleEdit m_salinityEdit;
  int m_nGasSaturated = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL StoreWork() override;
  void Refresh();
  DECLARE_MESSAGE_MAP()
};
