#pragma once
// The PVT options page's rules without windows: how its combo indexes map to the fluid
// description's choices and back, which pages the sheet shows for a set of choices, what the
// saturation statics say, and how the page's values are checked and stored into the sheet's
// working copy; and the commit that copies the working copy into the case.
#include <vector>

#include "core/cstring.h"
#include "model/dataentry/page_commit.h"

class CPVTData;
class CVornCase;

namespace vorn::model {

// Control ids of the options page (the template's names).
inline constexpr int kBubblePointEdit = 1224;
inline constexpr int kProducingGOREdit = 1162;

// ---- Combo indexes and the choices they store.
// "Bo && Rs:": index = OilFVFCor + 2.
int OilChoiceIndex(int oilFVFCor);
int OilFVFCorOfIndex(int index);
// RsPbCor follows OilFVFCor: 0 -> 2, 1 -> 1, 2 -> 3, 3 -> 4, -2 -> -2, -1 -> -1, else 0.
int RsPbCorOf(int oilFVFCor);
// "Bg && Z:": 0 the table (-1), 1 the correlation (4).
int ZFacChoiceIndex(int zFacCor);
int ZFacCorOfIndex(int index);
// "Bw:": 0 the table (-1), 1 the correlation (1).
int WtrFVFChoiceIndex(int wtrFVFCor);
int WtrFVFCorOfIndex(int index);
// "Tpc && Ppc:": 0 specified (5), 1 a gas-gravity correlation (0 to 3, kept), 2 composition (4).
int GasTypeIndex(int gasType);
int GasTypeOfIndex(int index, int currentGasType);

// ---- The pages after the options page.
enum class EPVTPage {
  kGasTable,
  kGasSpecify,
  kGasGravity,
  kGasComposition,
  kOilCorrelation,
  kOilFlashDiff,
  kOilTable,
  kWaterTable,
  kWaterCorrelation,
};
struct CPVTPageChoice {
  EPVTPage page;
  // The oil correlation page shows its separator fields (Vasquez & Beggs).
  bool separator = false;
  friend bool operator==(const CPVTPageChoice&, const CPVTPageChoice&) = default;
};
// Gas, then oil (black oil only), then water. A retrograde gas always has the gas table.
std::vector<CPVTPageChoice> PVTPageSet(int reservoirType, int oilIndex, int bgZIndex, int tpcPpcIndex, int bwIndex);

// ---- The initial conditions.
// The selection of the initial-conditions combo for a stored Spec Oil Cond when the combo
// holds `items` items: a selection the combo no longer has becomes 0, never "none".
int InitialConditionsSelection(int specOilCond, int items);

struct CSaturationTexts {
  CString state;   // static 1171
  CString remark;  // static 1172
  // Dry gas leaves the statics as they are.
  bool unchanged = false;
};
// What the statics say for (Pi, Pb or Pd) and the GORs; a table choice or a missing GOR gives
// no remark. Missing values are the no-value marker or -1.
CSaturationTexts SaturationTexts(int reservoirType, bool oilTable, double pi, double saturationPressure,
                                 double solutionGOR, double producingGOR);

// The solution GOR (Mscf/STB) at a pressure by the oil choice's Rs (its table or correlation);
// no value when it gives none. The bubble point of a given GOR (Pi when
// the GOR is more than the oil can hold at Pi, else rounded to whole psia).
double SolutionGORAt(CPVTData& pvt, int oilFVFCor, double pressure);
double BubblePointForGOR(CPVTData& pvt, int oilFVFCor, double gor, double pi);

// ---- Storing the page into the working copy.
struct CPVTOptionsEntry {
  int oilIndex = 0;
  int bgZIndex = 0;
  int tpcPpcIndex = 0;
  int bwIndex = 0;
  int initialConditions = 0;  // combo 1161's selection; -1 for none
  int calcBo = 0;
  double bubblePoint = 0.0;   // the edit 1224: Pb, or Pd for a retrograde gas
  double producingGOR = 0.0;  // Mscf/STB
  double condensateAPI = 0.0;
  double temperature = 0.0;
  double standardPressure = 0.0;
  double coPerMMpsi = 0.0;
};
// The bubble point must be given for a black oil (when leaving the page) and may not exceed Pi.
CPageCommit CheckOptions(int reservoirType, const CPVTOptionsEntry& entry, double pi, bool leaving);
// Checks, then writes the choices and values in the page's order. Refused: nothing written.
CPageCommit StoreOptions(CPVTData& work, int reservoirType, const CPVTOptionsEntry& entry, double pi, bool leaving);

// Copies the working copy into the case, marks it modified and tells its plots and reports
// (the case as the hints' object).
void CommitPVTData(CVornCase& vornCase, const CPVTData& work);

}  // namespace vorn::model
